#pragma once
#include <Qt>

namespace zurik {

// The engine's key code (base/keys.h) for a Qt key: keypad digits have codes of their own;
// a key the engine does not know is 0.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace zurik
