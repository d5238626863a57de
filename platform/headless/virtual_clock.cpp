#include "platform/headless/virtual_clock.h"

#include "platform/headless/headless_platform.h"
#include "kernel/engine.h"

namespace zurik {

void AdvanceClock(Engine& engine, HeadlessPlatform& platform, uint64_t ms) {
  const uint64_t target = platform.now + ms;
  while (!engine.Ended() && !platform.OverTime()) {
    const auto due = engine.NextTimerDue();
    if (!due || *due > target) break;
    if (*due > platform.now) platform.now = *due;
    engine.PumpTimers();
  }
  if (platform.now < target) platform.now = target;
}

}  // namespace zurik
