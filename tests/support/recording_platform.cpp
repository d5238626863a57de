/*
 * Wraps each HeadlessPlatform hook so the base behaviour runs first and recording follows. It
 * keeps frames with their virtual time and scene position, the frame count when events ran, and
 * every traced command with its time.
 */
#include "support/recording_platform.h"

#include "kernel/engine.h"

namespace zurik::test {

void RecordingPlatform::PresentFrame(const Image& frame, const std::vector<Rect>& changed) {
  HeadlessPlatform::PresentFrame(frame, changed);
  if (!recording) return;
  const Point place =
      engine ? Point{engine->controls.MainPicture.left, engine->controls.MainPicture.top} : Point{};
  shown.push_back({frame, now, place});
  // Each recorded frame advances the clock by presentCost, so later frames and lines carry later
  // times.
  now += presentCost;
}

void RecordingPlatform::DoEvents() {
  HeadlessPlatform::DoEvents();
  if (recording) eventsAfterFrame.push_back(static_cast<int>(shown.size()));
}

void RecordingPlatform::TraceLine(const std::string& file, int line, const std::string& command,
                                  const std::string& argument) {
  HeadlessPlatform::TraceLine(file, line, command, argument);
  ran.push_back({command, now});
}

}  // namespace zurik::test
