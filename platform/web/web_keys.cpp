/*
 * Maps a browser key code string to the engine's key code. Exact names are looked up in a table
 * first. Then the "Digit", "Key", "Numpad" and "F" prefixes are parsed for the character or number
 * after them. Anything else yields nothing, and Num Lock only changes what the keypad digits mean.
 */
#include "platform/web/web_keys.h"

#include <map>
#include <string>

#include "base/keys.h"

namespace zurik {

std::optional<int> WebKeyCode(std::string_view code, bool numLock) {
  // The transparent comparator std::less<> lets find take the string_view without building a
  // std::string; left and right variants of a key share one engine code.
  static const std::map<std::string, int, std::less<>> kNamed = {
      {"Backspace", kKeyBackspace}, {"Tab", kKeyTab},           {"Enter", kKeyEnter},
      {"NumpadEnter", kKeyEnter},   {"ShiftLeft", kKeyShift},   {"ShiftRight", kKeyShift},
      {"ControlLeft", kKeyCtrl},    {"ControlRight", kKeyCtrl}, {"AltLeft", kKeyAlt},
      {"AltRight", kKeyAlt},        {"Escape", kKeyEscape},     {"Space", kKeySpace},
      {"PageUp", kKeyPageUp},       {"PageDown", kKeyPageDown}, {"End", kKeyEnd},
      {"Home", kKeyHome},           {"ArrowLeft", kKeyLeft},    {"ArrowUp", kKeyUp},
      {"ArrowRight", kKeyRight},    {"ArrowDown", kKeyDown},    {"Delete", kKeyDelete},
  };
  if (const auto it = kNamed.find(code); it != kNamed.end()) return it->second;
  // Gives the rest of `code` after `prefix`, or nothing; a bare "Digit" gives an empty rest, which
  // the size()==1 checks below reject.
  const auto suffix = [&](std::string_view prefix) -> std::optional<std::string_view> {
    if (code.substr(0, prefix.size()) != prefix) return std::nullopt;
    return code.substr(prefix.size());
  };
  // The digit's offset is added to kKey0, e.g. "Digit7" gives kKey0 + 7.
  if (const auto d = suffix("Digit"); d && d->size() == 1 && (*d)[0] >= '0' && (*d)[0] <= '9')
    return kKey0 + ((*d)[0] - '0');
  if (const auto k = suffix("Key"); k && k->size() == 1 && (*k)[0] >= 'A' && (*k)[0] <= 'Z')
    return kKeyA + ((*k)[0] - 'A');
  if (const auto n = suffix("Numpad"); n && n->size() == 1 && (*n)[0] >= '0' && (*n)[0] <= '9') {
    // Without Num Lock the keypad's digits are the arrows and page keys, as on the desktop.
    if (numLock) return kKeyNum0 + ((*n)[0] - '0');
    // Indexed by the keypad digit; 0 and 5 have no move, so they yield nothing, while e.g.
    // "Numpad8" gives kKeyUp.
    static const int kMoves[10] = {0, kKeyEnd,   kKeyDown, kKeyPageDown, kKeyLeft,
                                   0, kKeyRight, kKeyHome, kKeyUp,       kKeyPageUp};
    const int move = kMoves[(*n)[0] - '0'];
    return move ? std::optional<int>(move) : std::nullopt;
  }
  // One or two digits only: "F12" gives n = 12 and kKeyF1 + 11, while "F0", "F13" or "F1x" yield
  // nothing.
  if (const auto f = suffix("F"); f && !f->empty() && f->size() <= 2) {
    int n = 0;
    for (char c : *f) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12) return kKeyF1 + n - 1;
  }
  return std::nullopt;
}

}  // namespace zurik
