#include "platform/gamepad/pad_delivery.h"

#include "comforts/comforts.h"
#include "kernel/engine.h"
#include "platform/host/engine_host.h"

namespace zurik {

namespace {

void Click(Engine& e, int button, Point at) {
  e.MouseDown(button, at.x, at.y);
  if (!e.Ended()) e.MouseUp(button, at.x, at.y);
}

void GoBack(Engine& e, Point pointer) {
  const Surface& back = e.controls.lblPrev[1];
  if (!back.visible) return Click(e, kRightButton, pointer);
  const Point origin = WindowOrigin(back);
  Click(e, kLeftButton, {origin.x + back.width / 2, origin.y + back.height / 2});
}

}  // namespace

bool PadSwitchedOn(const Engine& e) {
  return e.Part<Comforts>().gamepad;
}

void DeliverPadButton(Engine& e, PadButton button, bool pressed, Point pointer) {
  // A button let go always reaches the engine: one held down while the pad was switched off
  // would otherwise stay held (LB's skip would run on until the keyboard's Ctrl).
  if (pressed && !PadSwitchedOn(e)) return;
  for (const PadInput& input : PadButtonInputs(button, pressed)) {
    if (e.Ended()) return;
    switch (input.kind) {
      case PadInput::Kind::KeyDown:
        e.KeyDown(input.keyCode);
        break;
      case PadInput::Kind::KeyUp:
        e.KeyUp(input.keyCode);
        break;
      case PadInput::Kind::GoBack:
        GoBack(e, pointer);
        break;
      case PadInput::Kind::Menu:
        if (MenuItemChoosable(e.menus, input.menu).value_or(false)) e.MenuCommand(input.menu);
        break;
    }
  }
}

}  // namespace zurik
