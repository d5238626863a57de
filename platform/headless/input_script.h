#pragma once
#include <istream>
#include <string>
#include <vector>

namespace zurik {

// One action of a playback input script.
struct InputAction {
  // wait, click, rclick, press, rpress, move, key, menu, answer, shot, close, stop-at, choose,
  // wheel, dialog, dialog-shot, hold, release, pad, pad-hold, pad-release; and the desktop the run
  // plays on: desktop, full-screen, log-window, desktop-language
  std::string verb;
  int x = 0;
  int y = 0;
  int count = 0;  // the entry to choose; the wheel's notches
  // key name, pad button name, menu name, answer, file, "refuse" or "allow"; for a dialog, the name
  // or the font
  std::string text;
  bool alt = false;  // a key with Alt held ("Alt+Enter")
  int line = 0;
  // dialog: which one (name, font, about) and the button pressed (OK, CANCEL).
  std::string dialog;
  std::string button;
};

// Parses a script: one action a line, "#" starts a comment. Throws std::runtime_error naming the
// line of an action it does not know or whose arguments are wrong.
std::vector<InputAction> ParseInputScript(std::istream& in);

// Every action a script may name.
std::vector<std::string> InputActionVerbs();

// Actions that set up the desktop rather than act on the game; at the top of a script they hold
// from the start-up on.
bool IsDesktopSetup(const InputAction& a);

// The key code of a key name of the script (Enter, Space, Up, Down, 1, Num1, A, F1, ...); 0 for
// a name without one (the parser refuses those).
int KeyCodeOf(const std::string& name);

}  // namespace zurik
