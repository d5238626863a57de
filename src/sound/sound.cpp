/*
 * Gives the sound entry points minimal bodies: MIDI, WAVE and CDA report themselves unbuilt and
 * read on, and SendMci goes to the platform without a reply. Track counting, MIDI stop and the
 * timer do nothing.
 */
#include "sound/sound.h"

#include "script/commands.h"
#include "shell/engine.h"

namespace zurik {

Then CmdMidi(Engine& e, const std::string&) {
  return NotBuiltYet(e, "MIDI", Then::ReadOn);
}
Then CmdWave(Engine& e, const std::string&) {
  return NotBuiltYet(e, "WAVE", Then::ReadOn);
}
Then CmdCda(Engine& e, const std::string&) {
  return NotBuiltYet(e, "CDA", Then::ReadOn);
}

int SendMci(Engine& e, const std::string& command) {
  return e.platform.SendMci(command, nullptr);
}

int CountCdTracks(Engine&) {
  return 0;
}
void StopMidi(Engine&) {}
void StopWave(Engine& e) {
  e.platform.StopWave();
}
void tmrMidiChk_Timer(Engine&) {}

}  // namespace zurik
