#pragma once
#include <cstdint>

namespace zurik {

class Engine;

// Shows the scene as drawn so far and holds it until at least `ms` milliseconds have passed
// since `start` (a TimeGetTime reading taken before the frame was drawn). The wait blocks:
// nothing else is handled meanwhile.
void HoldFrame(Engine& e, uint32_t start, uint32_t ms);

}  // namespace zurik
