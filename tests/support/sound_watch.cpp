/*
 * Polls sound that plays in real time. WaitFor repeats a condition with 10 ms sleeps until it
 * holds or time runs out. FollowCd uses it to log each change of the CD file and drive track until
 * the last track is reported.
 */
#include "support/sound_watch.h"

#include <thread>

namespace zurik::test {

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds within) {
  const auto limit = std::chrono::steady_clock::now() + within;
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

CdHeard FollowCd(DesktopSound& sound, Mci& mci, const std::string& lastTrack) {
  CdHeard heard;
  heard.reached = WaitFor([&] {
    const std::string file = sound.Now().cdFile;
    const std::string track = mci.Send(sound, "status cdaudio current track").reply;
    if (heard.files.empty() || heard.files.back() != file) heard.files.push_back(file);
    if (heard.tracks.empty() || heard.tracks.back() != track) heard.tracks.push_back(track);
    return track == lastTrack;
  });
  // Empty file names are removed only after the loop, once the changes have been recorded.
  std::erase(heard.files, "");
  return heard;
}

}  // namespace zurik::test
