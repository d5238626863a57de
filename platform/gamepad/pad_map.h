#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "port/platform.h"

namespace zurik {

// The buttons of a game controller as SDL's game-controller API lays them out (A below, B to
// the right, X left, Y above), the d-pad's four directions among them.
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  Up,
  Down,
  Left,
  Right,
};

// A button's name in input scripts ("A", "Start", "LB", "Up"); any letter case is accepted.
std::optional<PadButton> PadButtonByName(std::string_view name);
std::string PadButtonName(PadButton button);
// Every button with its name, in the order of the enumeration.
const std::vector<PadButton>& AllPadButtons();

// An input the engine already understands, given for a pad's button: a key with the game's
// key codes, a going back (a click on "もどる" where a screen shows it, else a right click where
// the pointer is), or a command of the menu bar.
struct PadInput {
  enum class Kind { KeyDown, KeyUp, GoBack, Menu };
  Kind kind = Kind::KeyDown;
  int keyCode = 0;
  std::string menu;
  bool operator==(const PadInput&) const = default;
};

// What pressing (or letting go of) a button gives the engine. The d-pad taps the arrow keys,
// A taps Enter, B goes back, the left shoulder holds Ctrl (skip) while held down, the right
// shoulder taps A (auto-read), Start opens the bookmark screen and Back the history through
// their menu commands. The other buttons give nothing.
std::vector<PadInput> PadButtonInputs(PadButton button, bool pressed);

// The direction the left stick points at, as a d-pad button: a direction starts when its axis
// passes half the way out and lasts until the stick comes back near the middle, so a stick
// held out moves the keyboard cursor once. Axes run from -32768 to 32767, positive right and
// down.
std::optional<PadButton> StickDirection(int x, int y, std::optional<PadButton> held);

// How fast the right stick moves the pointer, in scene pixels a second: nothing near the
// middle, then faster the further out, up to about a scene's width a second.
struct PointerSpeed {
  double x = 0;
  double y = 0;
};
PointerSpeed StickSpeed(int x, int y);

// The pointer moved by the sticks' speed in steps of a poll's milliseconds, in whole pixels.
// What falls short of a pixel is carried to the next step, so a stick pushed a little moves the
// pointer slowly but surely, at the speed its position asks for, however short the steps.
class PointerMotion {
 public:
  Point Step(PointerSpeed speed, int ms);

 private:
  double restX_ = 0;
  double restY_ = 0;
};

}  // namespace zurik
