/*
 * Moves the pointer through the platform, in client coordinates, optionally relative to the choice
 * panel's position.
 */
#include "kernel/pointer.h"

#include "kernel/engine.h"

namespace zurik {

void WarpPointer(Engine& e, int x, int y) {
  e.platform.SetCursorPos({x, y});
}

void WarpToChoice(Engine& e, int left, int top) {
  const Surface& panel = e.controls.PicSelect;
  e.platform.SetCursorPos({panel.left + left + 10, panel.top + top + 10});
}

}  // namespace zurik
