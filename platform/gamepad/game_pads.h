#pragma once
#include <functional>
#include <string>

#include "platform/gamepad/pad_map.h"

namespace zurik {

// The game controllers plugged in: each is opened when it comes (also while the game runs) and
// closed when it goes. Their buttons and the left stick's directions come out as button
// presses; the right stick as a step of the pointer.
class GamePads {
 public:
  virtual ~GamePads() = default;

  // False when the game-controller support could not start (Why() tells why).
  virtual bool Available() const = 0;
  virtual const std::string& Why() const = 0;
  virtual int Connected() const = 0;

  using ButtonHandler = std::function<void(PadButton button, bool pressed)>;
  // Takes the events gathered since the last call: opens and closes pads, and reports each
  // button pressed or let go (the left stick as the d-pad).
  virtual void Poll(const ButtonHandler& button) = 0;
  // Where the right sticks of all pads move the pointer in the `ms` milliseconds since the last
  // step, fractions of a pixel carried to the next.
  virtual Point PointerStep(int ms) = 0;
};

}  // namespace zurik
