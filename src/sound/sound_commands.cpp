#include <cstdint>

#include "base/text_util.h"
#include "script/numbers.h"
#include "kernel/engine.h"
#include "sound/sound.h"

namespace zurik {

namespace {

void StopCd(Engine& e) {
  SendMci(e, "stop cdaudio");
  e.window.mCdTrack.clear();
}

}  // namespace

bool IsOffArgument(const std::string& argument) {
  return EqualsNoCase(argument, "OFF");
}

std::optional<int64_t> CdaTrackNumber(const std::string& argument) {
  const int64_t number = ParseNumber(argument, -(int64_t{1} << 40), int64_t{1} << 40);
  if (number < 1 || TrimSpaces(argument).find('.') != std::string::npos) return std::nullopt;
  return number;
}

Then CmdMidi(Engine& e, const std::string& argument) {
  StopMidi(e);
  CloseMidi(e);
  if (IsOffArgument(argument)) return Then::ReadOn;
  // Opened even while MIDI is off: it stays silent until MIDI is switched on.
  const std::string path = DataPath(e, argument);
  e.globals.gResult = OpenMidi(e, path);
  PlayMidi(e);
  return Then::ReadOn;
}

Then CmdWave(Engine& e, const std::string& argument) {
  // OFF stops the sound whatever gWaveOn holds; while waves are off, the name is not looked at.
  if (IsOffArgument(argument)) {
    StopWave(e);
    return Then::ReadOn;
  }
  if (e.globals.gWaveOn != kTrue) return Then::ReadOn;
  const std::string path = DataPath(e, argument);
  e.globals.gResult = PlayWave(e, path) ? 1 : 0;
  return Then::ReadOn;
}

Then CmdCda(Engine& e, const std::string& argument) {
  if (e.globals.gCddaOn != kTrue) return Then::ReadOn;
  if (IsOffArgument(argument)) {
    StopCd(e);
    return Then::ReadOn;
  }
  e.window.mCdTrack = argument;
  // Not a number: a scenario error. The text itself is kept, so "05" differs from the "5" the
  // drive reports and the timer starts the track again every half second.
  const std::optional<int64_t> number = CdaTrackNumber(argument);
  if (!number) {
    // No disc has such a track; left to the drive, the timer would restart it for ever.
    ReportLine(e, "CDA " + argument + " is not a track number; the CD stops");
    StopCd(e);
    return Then::ReadOn;
  }
  if (*number > e.globals.gCdTracks) {
    StopCd(e);
    return Then::ReadOn;
  }
  SendMci(e, "status cdaudio position track " + e.window.mCdTrack, &e.globals.gMciBuf);
  SendMci(e, "seek cdaudio to " + CutAtNul(e.globals.gMciBuf), &e.globals.gMciBuf);
  SendMci(e, "play cdaudio");
  return Then::ReadOn;
}

}  // namespace zurik
