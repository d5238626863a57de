#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zurik {

// The keys the engine knows, by the virtual key codes the game's key handler was written for.
// Both platforms report keys with these codes: the window from its key events, the playback
// runner from the key names of its input scripts.
constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyShift = 16;
constexpr int kKeyCtrl = 17;
constexpr int kKeyAlt = 18;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyDelete = 46;
constexpr int kKey0 = 48;  // kKey0 + n for the digit n on the main keyboard
constexpr int kKey1 = 49;
constexpr int kKey2 = 50;
constexpr int kKey3 = 51;
constexpr int kKeyA = 65;     // kKeyA + n for the n-th letter
constexpr int kKeyNum0 = 96;  // kKeyNum0 + n for the digit n on the numeric keypad
constexpr int kKeyNum1 = 97;
constexpr int kKeyNum2 = 98;
constexpr int kKeyNum3 = 99;
constexpr int kKeyF1 = 112;  // kKeyF1 + n - 1 for Fn, up to F12
constexpr int kKeyF11 = 122;
constexpr int kKeyF12 = 123;

// A key's name in input scripts and messages ("Enter", "PageUp", "Num1", "A", "F12"); nothing
// for a code that is not a known key.
std::optional<std::string> KeyName(int code);
// The code of a key name, in any letter case ("Return" and "Esc" are accepted too); nothing for
// a name that is not a known key.
std::optional<int> KeyCodeByName(std::string_view name);
// Every code with a name, in ascending order.
const std::vector<int>& KnownKeyCodes();

}  // namespace zurik
