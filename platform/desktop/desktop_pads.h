#pragma once
#include <QTimer>

#include <functional>

#include "platform/gamepad/sdl_pads.h"

namespace zurik {

// The window's game controllers: looks for pads now and then, and while one is plugged in
// reads it often enough for a stick to move the pointer smoothly.
class DesktopPads {
 public:
  using PointerHandler = std::function<void(Point step)>;
  DesktopPads(SdlPads::ButtonHandler button, PointerHandler pointer);
  void Start();

 private:
  void Poll();

  SdlPads pads_;
  SdlPads::ButtonHandler button_;
  PointerHandler pointer_;
  QTimer timer_;
};

}  // namespace zurik
