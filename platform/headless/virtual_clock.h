#pragma once
#include <cstdint>

namespace zurik {

class Engine;
class HeadlessPlatform;

// Moves the virtual clock forward by `ms`, ticking every timer that falls due on the way, as a
// desktop's event loop would in real time.
void AdvanceClock(Engine& engine, HeadlessPlatform& platform, uint64_t ms);

}  // namespace zurik
