#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/gamepad/pad_map.h"

typedef struct _SDL_GameController SDL_GameController;

namespace zurik {

// The game controllers plugged in, through SDL's game-controller API: each is opened when it
// comes (also while the game runs) and closed when it goes. Their buttons and the left stick's
// directions come out as button presses; the right stick as a step of the pointer.
class SdlPads {
 public:
  SdlPads();
  ~SdlPads();
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  // False when SDL's game-controller support could not start (why() tells why).
  bool Available() const { return available_; }
  const std::string& Why() const { return why_; }
  int Connected() const { return static_cast<int>(pads_.size()); }

  using ButtonHandler = std::function<void(PadButton button, bool pressed)>;
  // Takes the events SDL has gathered since the last call: opens and closes pads, and reports
  // each button pressed or let go (the left stick as the d-pad).
  void Poll(const ButtonHandler& button);
  // Where the right sticks of all pads move the pointer in `ms` milliseconds.
  Point PointerStep(int ms) const;

 private:
  void Open(int deviceIndex);
  void Close(int instanceId);
  void LeftStickMoved(const ButtonHandler& button);

  bool available_ = false;
  std::string why_;
  std::map<int, SDL_GameController*> pads_;  // by joystick instance id
  std::optional<PadButton> stickHeld_;
};

}  // namespace zurik
