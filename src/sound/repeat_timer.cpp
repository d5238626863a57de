#include <optional>

#include "base/text_util.h"
#include "shell/engine.h"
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
  SendMci(e, "status cdaudio current track", &e.g.gMciBuf);
  const auto track = TrackNumber(TrimSpaces(CutAtNul(e.g.gMciBuf)));
  // A reply that is no track number (the disc has gone) leaves the music as it is.
  if (!track) return;
  // A text comparison: the drive says "5" where the scenario may have written "05".
  if (std::to_string(*track) == e.m.mCdTrack) return;
  SendMci(e, "stop cdaudio");
  SendMci(e, "status cdaudio position track " + e.m.mCdTrack, &e.g.gMciBuf);
  SendMci(e, "seek cdaudio to " + CutAtNul(e.g.gMciBuf));
  SendMci(e, "play cdaudio");
}

void PlayMidiAgainWhenItEnds(Engine& e) {
  // With no piece open the status request could only answer 263, so it is not sent.
  if (!e.mci.IsOpen("midifile")) return;
  std::string mode(16, ' ');
  if (SendMci(e, "status midifile mode", &mode) == kMciInvalidDeviceName) return;
  if (!EqualsNoCase(mode.substr(0, 7), "stopped")) return;
  e.g.gResult = SendMci(e, "play midifile from 0");
}

}  // namespace

void tmrMidiChk_Timer(Engine& e) {
  if (e.m.mCdOpen == kTrue && !e.m.mCdTrack.empty()) KeepCdOnItsTrack(e);
  if (e.g.gMidiOn == kTrue) PlayMidiAgainWhenItEnds(e);
}

bool MusicWatchIdle(const Engine& e) {
  const bool cdWanted = e.m.mCdOpen == kTrue && !e.m.mCdTrack.empty();
  const bool midiWatched = e.g.gMidiOn == kTrue && e.mci.IsOpen("midifile");
  return !cdWanted && !midiWatched;
}

}  // namespace zurik
