#pragma once
#include <QTimer>

#include <functional>
#include <memory>

#include "platform/gamepad/game_pads.h"

namespace zurik {

// The window's game controllers: looks now and then whether a pad is plugged in, sets up the
// game-controller support (from the device module) with the first one, and while one is in use
// reads it often enough for a stick to move the pointer smoothly.
class DesktopPads {
 public:
  using PointerHandler = std::function<void(Point step)>;
  // `present` tells whether a pad seems plugged in; none: the system's device files tell.
  DesktopPads(GamePads::ButtonHandler button, PointerHandler pointer,
              std::function<bool()> present = {});
  void Start();

 private:
  void Poll();
  // False when there is no pad yet, or no support for pads at all (then looking stops).
  bool Ready();

  std::unique_ptr<GamePads> pads_;
  GamePads::ButtonHandler button_;
  PointerHandler pointer_;
  std::function<bool()> present_;
  QTimer timer_;
};

}  // namespace zurik
