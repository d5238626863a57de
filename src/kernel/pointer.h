#pragma once

namespace zurik {

class Engine;

// Puts the pointer at a point of the main window's client area.
void WarpPointer(Engine& e, int x, int y);
// Puts the pointer 10 pixels right of and below a point of the choice panel.
void WarpToChoice(Engine& e, int left, int top);

}  // namespace zurik
