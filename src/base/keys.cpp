/*
 * Maps the engine's key codes to names through one list, built on first use: the fixed named keys
 * first, then digits, letters, keypad digits and F1 to F12. KeyName and KeyCodeByName search the
 * list linearly, and KnownKeyCodes returns its codes sorted.
 */
#include "base/keys.h"

#include <algorithm>
#include <utility>

#include "base/text_util.h"

namespace zurik {

namespace {

const std::vector<std::pair<int, std::string>>& NamedKeys() {
  static const std::vector<std::pair<int, std::string>> keys = [] {
    std::vector<std::pair<int, std::string>> k = {
        {kKeyBackspace, "Backspace"}, {kKeyTab, "Tab"},       {kKeyEnter, "Enter"},
        {kKeyShift, "Shift"},         {kKeyCtrl, "Ctrl"},     {kKeyAlt, "Alt"},
        {kKeyEscape, "Escape"},       {kKeySpace, "Space"},   {kKeyPageUp, "PageUp"},
        {kKeyPageDown, "PageDown"},   {kKeyEnd, "End"},       {kKeyHome, "Home"},
        {kKeyLeft, "Left"},           {kKeyUp, "Up"},         {kKeyRight, "Right"},
        {kKeyDown, "Down"},           {kKeyDelete, "Delete"},
    };
    // The digit, letter, keypad and F-key names are generated from each group's first code, which
    // relies on each group's codes being consecutive.
    for (int n = 0; n <= 9; ++n) k.emplace_back(kKey0 + n, std::string(1, char('0' + n)));
    for (int n = 0; n < 26; ++n) k.emplace_back(kKeyA + n, std::string(1, char('A' + n)));
    for (int n = 0; n <= 9; ++n) k.emplace_back(kKeyNum0 + n, "Num" + std::to_string(n));
    for (int n = 1; n <= 12; ++n) k.emplace_back(kKeyF1 + n - 1, "F" + std::to_string(n));
    return k;
  }();
  return keys;
}

}  // namespace

std::optional<std::string> KeyName(int code) {
  for (const auto& [c, name] : NamedKeys())
    if (c == code) return name;
  return std::nullopt;
}

std::optional<int> KeyCodeByName(std::string_view name) {
  // Letter case is ignored by upper-casing both sides. The aliases RETURN and ESC are checked
  // first and only lead to codes, so KeyName always answers with "Enter" and "Escape".
  const std::string upper = UpperAscii(std::string(name));
  if (upper == "RETURN") return kKeyEnter;
  if (upper == "ESC") return kKeyEscape;
  for (const auto& [code, known] : NamedKeys())
    if (UpperAscii(known) == upper) return code;
  return std::nullopt;
}

const std::vector<int>& KnownKeyCodes() {
  static const std::vector<int> codes = [] {
    std::vector<int> c;
    for (const auto& [code, name] : NamedKeys()) c.push_back(code);
    // Sorting is needed because the list runs in group order, not code order; for example, Delete
    // (46) comes before 0 (48) in the list.
    std::sort(c.begin(), c.end());
    return c;
  }();
  return codes;
}

}  // namespace zurik
