#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/sound/desktop_sound.h"
#include "sound/mci.h"

namespace zurik::test {

// Polls `done` every 10 ms for up to `within`; true when it came true. For the desktop's real
// sound, which plays in real time.
bool WaitFor(const std::function<bool()>& done,
             std::chrono::seconds within = std::chrono::seconds(10));

// What a playing CD was heard to do: the files (or disc tracks) the music stream played, with
// the silences between them left out, and the tracks the drive reported, each change once.
struct CdHeard {
  bool reached = false;  // the drive reported `lastTrack` within the time
  std::vector<std::string> files;
  std::vector<std::string> tracks;
};
CdHeard FollowCd(DesktopSound& sound, Mci& mci, const std::string& lastTrack);

}  // namespace zurik::test
