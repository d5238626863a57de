#pragma once
#include "platform/gamepad/pad_map.h"

namespace zurik {

class Engine;

// Whether the player lets the game controller play (our menu's "ゲームパッドを使う").
bool PadSwitchedOn(const Engine& e);

// Hands the engine what pressing or letting go of a pad's button gives it (PadButtonInputs),
// through the entry points a keyboard, a mouse and the menu bar use. While the pad is switched
// off only letting go is handed on, so nothing stays held. Going back clicks "もどる" where the
// bookmark or liner screen shows it, else it is a right click where the pointer stands (`pointer`,
// in the scene); a menu command goes only where the menu bar would let the player choose it.
void DeliverPadButton(Engine& e, PadButton button, bool pressed, Point pointer);

}  // namespace zurik
