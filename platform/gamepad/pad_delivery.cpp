#include "platform/gamepad/pad_delivery.h"

#include "comforts/comforts.h"
#include "kernel/engine.h"
#include "platform/host/engine_host.h"

namespace zurik {

bool PadSwitchedOn(const Engine& e) {
  return e.Part<Comforts>().gamepad;
}

void DeliverPadButton(Engine& e, PadButton button, bool pressed, Point pointer) {
  if (!PadSwitchedOn(e)) return;
  for (const PadInput& input : PadButtonInputs(button, pressed)) {
    if (e.Ended()) return;
    switch (input.kind) {
      case PadInput::Kind::KeyDown:
        e.KeyDown(input.keyCode);
        break;
      case PadInput::Kind::KeyUp:
        e.KeyUp(input.keyCode);
        break;
      case PadInput::Kind::RightClick:
        e.MouseDown(kRightButton, pointer.x, pointer.y);
        if (!e.Ended()) e.MouseUp(kRightButton, pointer.x, pointer.y);
        break;
      case PadInput::Kind::Menu:
        if (MenuItemChoosable(e.menus, input.menu).value_or(false)) e.MenuCommand(input.menu);
        break;
    }
  }
}

}  // namespace zurik
