#include "effects/camera_frame.h"

#include "kernel/engine.h"

namespace zurik {

void HoldFrame(Engine& e, uint32_t start, uint32_t ms) {
  e.Present();
  // Unsigned difference, so a clock that wraps round still measures the frame.
  const uint32_t elapsed = e.platform.TimeGetTime() - start;
  if (elapsed < ms) e.Sleep(ms - elapsed);
}

}  // namespace zurik
