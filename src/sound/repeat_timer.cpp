#include <optional>

#include "base/text_util.h"
#include "kernel/engine.h"
#include "sound/mci.h"
#include "sound/sound.h"

namespace zurik {

namespace {

// The drive's current-track reply as a number from 0 to 255.
std::optional<int> TrackNumber(const std::string& reply) {
  if (reply.empty() || reply.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : reply) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > 255) return std::nullopt;
  return n;
}

void KeepCdOnItsTrack(Engine& e) {
  SendMci(e, "status cdaudio current track", &e.globals.gMciBuf);
  const auto track = TrackNumber(TrimSpaces(CutAtNul(e.globals.gMciBuf)));
  // A reply that is no track number (the disc has gone) leaves the music as it is.
  if (!track) return;
  // A text comparison: the drive says "5" where the scenario may have written "05".
  if (std::to_string(*track) == e.window.mCdTrack) return;
  SendMci(e, "stop cdaudio");
  SendMci(e, "status cdaudio position track " + e.window.mCdTrack, &e.globals.gMciBuf);
  SendMci(e, "seek cdaudio to " + CutAtNul(e.globals.gMciBuf));
  SendMci(e, "play cdaudio");
}

void PlayMidiAgainWhenItEnds(Engine& e) {
  // With no piece open the status request could only answer 263, so it is not sent.
  if (!e.Part<Mci>().IsOpen("midifile")) return;
  std::string mode(16, ' ');
  if (SendMci(e, "status midifile mode", &mode) == kMciInvalidDeviceName) return;
  if (!EqualsNoCase(mode.substr(0, 7), "stopped")) return;
  e.globals.gResult = SendMci(e, "play midifile from 0");
}

}  // namespace

void tmrMidiChk_Timer(Engine& e) {
  if (e.window.mCdOpen == kTrue && !e.window.mCdTrack.empty()) KeepCdOnItsTrack(e);
  if (e.globals.gMidiOn == kTrue) PlayMidiAgainWhenItEnds(e);
}

bool MusicWatchIdle(const Engine& e) {
  const bool cdWanted = e.window.mCdOpen == kTrue && !e.window.mCdTrack.empty();
  const bool midiWatched = e.globals.gMidiOn == kTrue && e.Part<Mci>().IsOpen("midifile");
  return !cdWanted && !midiWatched;
}

}  // namespace zurik
