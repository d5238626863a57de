#pragma once
#include <Qt>

namespace zurik {

// The virtual key code the game's key handler expects for a Qt key: Enter (either one) 13,
// Space 32, the arrows 37 to 40, digits 48 to 57 (keypad digits 96 to 105), letters 65 to 90;
// any other key 0.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace zurik
