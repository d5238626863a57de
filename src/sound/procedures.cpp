/*
 * Runs MCI command strings for the engine. SendMci hands each one to the Mci part with the
 * platform's sound devices, copies the reply into a caller's fixed-length buffer and traces it.
 * The MIDI, wave and CD helpers build on SendMci, and every MIDI command uses the one alias
 * "midifile".
 */
#include <algorithm>

#include "base/text_util.h"
#include "kernel/engine.h"
#include "sound/sound.h"
#include "sound/mci.h"

namespace zurik {

int SendMci(Engine& e, const std::string& command, std::string* buffer) {
  const MciAnswer answer = e.Part<Mci>().Send(e.platform.Sound(), command);
  // An empty buffer gets nothing, since it has no room even for the NUL. Otherwise at most size -
  // 1 reply characters go in: a 16-character buffer takes 15, with the NUL at index 15.
  if (buffer && !buffer->empty()) {
    const size_t n = std::min(answer.reply.size(), buffer->size() - 1);
    buffer->replace(0, n, answer.reply, 0, n);
    (*buffer)[n] = '\0';
  }
  e.platform.TraceMci(command, answer.code, answer.reply);
  return answer.code;
}

std::string CutAtNul(const std::string& buffer) {
  return buffer.substr(0, buffer.find('\0'));
}

int OpenMidi(Engine& e, const std::string& path) {
  // An empty path sends nothing and leaves any piece already open as it is.
  if (path.empty()) return 0;
  SendMci(e, "stop midifile");
  // The alias is shared, so the old piece must be closed before the open under the same alias.
  SendMci(e, "close midifile");
  // The path is quoted, so that blanks in folder names do no harm.
  return SendMci(e, "open \"" + path + "\" type sequencer alias midifile");
}

int PlayMidi(Engine& e) {
  // With MIDI off nothing is sent and 0 comes back.
  if (e.globals.gMidiOn != kTrue) return 0;
  SendMci(e, "stop midifile");
  return SendMci(e, "play midifile");
}

int StopMidi(Engine& e) {
  return SendMci(e, "stop midifile");
}

int CloseMidi(Engine& e) {
  return SendMci(e, "close midifile");
}

bool PlayWave(Engine& e, const std::string& path) {
  const bool playing = e.platform.Sound().Wave().Play(path);
  e.platform.TraceWave("play", path);
  return playing;
}

void StopWave(Engine& e) {
  e.platform.Sound().Wave().Stop();
  e.platform.TraceWave("stop", "");
}

int CountCdTracks(Engine& e) {
  e.globals.gResult = SendMci(e, "status cdaudio number of tracks", &e.globals.gMciBuf);
  if (e.globals.gResult != 0) return 0;
  const std::string reply = TrimSpaces(CutAtNul(e.globals.gMciBuf));
  // Read as a whole number: its leading digits, 0 when there are none.
  int64_t n = 0;
  // The cap ends the loop while n is below 10,000,000, so the cast to int cannot overflow. For
  // example, "12 tracks" reads as 12.
  for (size_t i = 0; i < reply.size() && reply[i] >= '0' && reply[i] <= '9' && n < 1000000; ++i)
    n = n * 10 + (reply[i] - '0');
  return static_cast<int>(n);
}

}  // namespace zurik
