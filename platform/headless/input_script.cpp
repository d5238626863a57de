#include "platform/headless/input_script.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "base/text_util.h"

namespace zurik {

std::vector<InputAction> ParseInputScript(std::istream& in) {
  static const std::map<std::string, int> kArity = {
      {"wait", 1}, {"click", 2}, {"rclick", 2}, {"press", 2}, {"rpress", 2}, {"move", 2},
      {"key", 1},  {"menu", 1},  {"answer", 1}, {"shot", 1},  {"close", 0}};
  std::vector<InputAction> actions;
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    InputAction a;
    a.line = number;
    if (!(words >> a.verb)) continue;
    const auto fail = [&](const std::string& why) {
      throw std::runtime_error("input line " + std::to_string(number) + ": " + why + ": " + raw);
    };
    const auto arity = kArity.find(a.verb);
    if (arity == kArity.end()) fail("unknown action");
    if (arity->second == 2) {
      if (!(words >> a.x >> a.y)) fail("expected X Y");
    } else if (a.verb == "wait") {
      if (!(words >> a.x) || a.x < 0) fail("expected milliseconds");
    } else if (arity->second == 1) {
      if (!(words >> a.text)) fail("expected a name");
      if (a.verb == "answer") {
        const std::string upper = UpperAscii(a.text);
        if (upper != "OK" && upper != "CANCEL") fail("answer is OK or Cancel");
        a.text = upper;
      }
    }
    std::string extra;
    if (words >> extra) fail("unexpected text");
    actions.push_back(a);
  }
  return actions;
}

int KeyCodeOf(const std::string& name) {
  static const std::map<std::string, int> kKeys = {
      {"ENTER", 13}, {"RETURN", 13}, {"SPACE", 32}, {"UP", 38},    {"DOWN", 40},     {"LEFT", 37},
      {"RIGHT", 39}, {"ESCAPE", 27}, {"ESC", 27},   {"TAB", 9},    {"BACKSPACE", 8}, {"NUM0", 96},
      {"NUM1", 97},  {"NUM2", 98},   {"NUM3", 99},  {"NUM4", 100}, {"NUM5", 101},    {"NUM6", 102},
      {"NUM7", 103}, {"NUM8", 104},  {"NUM9", 105}};
  const std::string upper = UpperAscii(name);
  if (const auto it = kKeys.find(upper); it != kKeys.end()) return it->second;
  if (upper.size() == 1 &&
      ((upper[0] >= '0' && upper[0] <= '9') || (upper[0] >= 'A' && upper[0] <= 'Z')))
    return upper[0];
  if (upper.size() >= 2 && upper[0] == 'F') {
    const int n = std::atoi(upper.c_str() + 1);
    if (n >= 1 && n <= 12) return 111 + n;
  }
  return 0;
}

}  // namespace zurik
