/*
 * Turns a playback script into a list of InputAction records and checks every line's arguments
 * before anything is played. ParseInputScript reads the script line by line and drops comments. It
 * uses the verb to pick the checks: the Arity table gives how many words follow, some verbs add
 * their own tests, and ParseDialog handles "dialog" lines. InputActionVerbs lists the verbs from
 * the same table, and the runner uses IsDesktopSetup and KeyCodeOf when it plays the actions.
 */
#include "platform/headless/input_script.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "base/keys.h"
#include "base/text_util.h"
#include "game/language_menu.h"
#include "game/menu_bar.h"
#include "kernel/menu.h"
#include "language/language_match.h"
#include "platform/gamepad/pad_map.h"

namespace zurik {

namespace {

// "dialog KIND [TEXT] OK|Cancel": TEXT (for name and font) is the rest of the line between the
// two words, trimmed, or taken exactly between double quotes ("" is empty, " " one blank).
std::string ParseDialog(std::istringstream& words, InputAction& a) {
  // The first word after "dialog" picks the dialog; the rest of the line is then read whole.
  if (!(words >> a.dialog)) return "expected name, font or about";
  if (a.dialog != "name" && a.dialog != "font" && a.dialog != "about")
    return "the dialog is name, font or about";
  std::string rest;
  std::getline(words, rest);
  rest = TrimSpaces(rest);
  // The button is the last blank-separated word and everything before it is the text, e.g. `"Ann
  // Lee" OK` gives button OK and text `"Ann Lee"`.
  const size_t space = rest.find_last_of(' ');
  // The button is matched without regard to case, so "ok" and "Cancel" both pass.
  a.button = UpperAscii(space == std::string::npos ? rest : rest.substr(space + 1));
  if (a.button != "OK" && a.button != "CANCEL") return "expected OK or Cancel at the end";
  std::string text = space == std::string::npos ? "" : TrimSpaces(rest.substr(0, space));
  // An empty return means success, so "about" passes only when no text stands before the button.
  if (a.dialog == "about") return text.empty() ? "" : "the version dialog takes no text";
  // Quotes are the only way to give an empty text or keep outer blanks, because TrimSpaces has
  // already removed unquoted ones.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = text.substr(1, text.size() - 2);
  else if (text.empty())
    return "expected the text before the button";
  a.text = text;
  return "";
}

// Each action's number of arguments; "dialog" has words of its own.
const std::map<std::string, int>& Arity() {
  // The generic branches of ParseInputScript use these counts: 2 means X Y and 1 means one word.
  // The verbs choose, wheel and wait are read by their own branches instead.
  static const std::map<std::string, int> kArity = {
      {"wait", 1},
      {"click", 2},
      {"rclick", 2},
      {"press", 2},
      {"rpress", 2},
      {"move", 2},
      {"key", 1},
      {"menu", 1},
      {"answer", 1},
      {"shot", 1},
      {"close", 0},
      {"stop-at", 1},
      {"desktop", 2},
      {"full-screen", 1},
      {"log-window", 0},
      {"desktop-language", 1},
      // The liner screen: an entry of its list, the wheel over its text.
      {"choose", 1},
      {"wheel", 3},
      // The dialogs (the action "dialog" has words of its own).
      {"dialog-shot", 1},
      // A key held down until released (Ctrl skips while held).
      {"hold", 1},
      {"release", 1},
      // A game controller's button pressed and let go, or held down until released.
      {"pad", 1},
      {"pad-hold", 1},
      {"pad-release", 1}};
  return kArity;
}

}  // namespace

std::vector<std::string> InputActionVerbs() {
  // "dialog" is not in the table, so it is added by hand; the others follow in the map's
  // alphabetical order.
  std::vector<std::string> verbs{"dialog"};
  for (const auto& [verb, arity] : Arity()) verbs.push_back(verb);
  return verbs;
}

std::vector<InputAction> ParseInputScript(std::istream& in) {
  // The menu bar is built once and used only to check the names given to "menu".
  static std::vector<MenuItem> kMenus = MakeMenuBar();
  std::vector<InputAction> actions;
  std::string raw;
  // Blank and comment lines also count, so error messages name the script's own line numbers.
  for (int number = 1; std::getline(in, raw); ++number) {
    // A '#' anywhere cuts the rest of the line, so no argument can contain one.
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    InputAction a;
    a.line = number;
    if (!(words >> a.verb)) continue;
    const auto fail = [&](const std::string& why) {
      throw std::runtime_error("input line " + std::to_string(number) + ": " + why + ": " + raw);
    };
    if (a.verb == "dialog") {
      if (const std::string why = ParseDialog(words, a); !why.empty()) fail(why);
      actions.push_back(a);
      continue;
    }
    const auto arity = Arity().find(a.verb);
    if (arity == Arity().end()) fail("unknown action");
    // The choose and wheel branches come before the generic two-argument branch, and wait comes
    // before the one-argument branch, because their numbers get extra checks.
    if (a.verb == "choose") {
      if (!(words >> a.count) || a.count < 0) fail("expected an entry number");
    } else if (a.verb == "wheel") {
      if (!(words >> a.x >> a.y >> a.count)) fail("expected X Y NOTCHES");
    } else if (arity->second == 2) {
      if (!(words >> a.x >> a.y)) fail("expected X Y");
      // For "desktop", X and Y are the width and height, so both must be positive.
      if (a.verb == "desktop" && (a.x <= 0 || a.y <= 0)) fail("expected a width and a height");
    } else if (a.verb == "wait") {
      if (!(words >> a.x) || a.x < 0) fail("expected milliseconds");
    } else if (arity->second == 1) {
      // Only one word is read, so key, menu and file names cannot contain blanks.
      if (!(words >> a.text)) fail("expected a name");
      if (a.verb == "hold" || a.verb == "release") {
        if (!KeyCodeByName(a.text)) fail("unknown key name");
      }
      // The prefix test covers pad, pad-hold and pad-release.
      if (a.verb.rfind("pad", 0) == 0 && !PadButtonByName(a.text)) fail("unknown pad button");
      if (a.verb == "key") {
        // "Alt+Enter" becomes alt=true with the key "Enter". The size must be above 4, so a bare
        // "Alt+" stays as it is and fails the key lookup.
        if (a.text.size() > 4 && EqualsNoCase(a.text.substr(0, 4), "Alt+")) {
          a.alt = true;
          a.text.erase(0, 4);
        }
        if (!KeyCodeByName(a.text)) fail("unknown key name");
      }
      if (a.verb == "full-screen") {
        a.text = UpperAscii(a.text);
        if (a.text != "REFUSE" && a.text != "ALLOW") fail("full-screen is refuse or allow");
      }
      // A name passes if it is in the menu bar or is one of the language menu's names.
      if (a.verb == "menu" && !FindMenuItem(kMenus, a.text) && !IsLanguageMenuName(a.text))
        fail("unknown menu name");
      if (a.verb == "desktop-language" && NormalTag(a.text).empty())
        fail("expected a language tag");
      if (a.verb == "answer") {
        const std::string upper = UpperAscii(a.text);
        if (upper != "OK" && upper != "CANCEL") fail("answer is OK or Cancel");
        // The answer is stored in upper case, because the runner compares it with "OK".
        a.text = upper;
      }
    }
    std::string extra;
    // Any word left over is an error, so zero-argument verbs such as "close" must stand alone.
    if (words >> extra) fail("unexpected text");
    actions.push_back(a);
  }
  return actions;
}

bool IsDesktopSetup(const InputAction& a) {
  return a.verb == "desktop" || a.verb == "full-screen" || a.verb == "log-window" ||
         a.verb == "desktop-language";
}

int KeyCodeOf(const std::string& name) {
  // This gives 0 for an unknown name; the parser has already refused such names for key, hold and
  // release.
  return KeyCodeByName(name).value_or(0);
}

}  // namespace zurik
