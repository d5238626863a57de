#include "platform/headless/virtual_clock.h"

#include <optional>

#include "platform/headless/headless_platform.h"
#include "platform/host/engine_host.h"
#include "kernel/engine.h"

namespace zurik {

void AdvanceClock(Engine& engine, HeadlessPlatform& platform, uint64_t ms) {
  const uint64_t target = platform.now + ms;
  while (!engine.Ended() && !platform.OverTime()) {
    // A blocking effect may have moved the clock past the target; ticks due by then still run.
    const std::optional<NextTick> tick = NextTickFrom(engine, platform.now);
    if (!tick || tick->due > target) break;
    platform.now += tick->sleepMs;
    engine.PumpTimers();
  }
  if (platform.now < target) platform.now = target;
}

}  // namespace zurik
