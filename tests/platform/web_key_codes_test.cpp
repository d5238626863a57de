/*
 * Each case pairs the code a browser gives for a press, along with its Num Lock state, with the Qt
 * key and modifiers the desktop window receives for the same press. VirtualKeyCode turns the Qt
 * pair into the engine's code, and WebKeyCode must give that same code for the browser's name.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/key_codes.h"
#include "platform/web/web_keys.h"

// The page's keys against the window's: the key the browser names and the key Qt reports for
// the same press give the engine the same code.
namespace zurik {
namespace {

TEST(WebKeyCodes, GiveTheDesktopWindowsCodeForTheSameKey) {
  struct Case {
    std::string browser;
    bool numLock;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {
      {"Enter", true, Qt::Key_Return, Qt::NoModifier},
      {"NumpadEnter", true, Qt::Key_Enter, Qt::KeypadModifier},
      {"Space", true, Qt::Key_Space, Qt::NoModifier},
      {"Escape", true, Qt::Key_Escape, Qt::NoModifier},
      {"Backspace", true, Qt::Key_Backspace, Qt::NoModifier},
      {"Tab", true, Qt::Key_Tab, Qt::NoModifier},
      {"ArrowUp", true, Qt::Key_Up, Qt::NoModifier},
      {"ArrowDown", true, Qt::Key_Down, Qt::NoModifier},
      {"ArrowLeft", true, Qt::Key_Left, Qt::NoModifier},
      {"ArrowRight", true, Qt::Key_Right, Qt::NoModifier},
      {"PageUp", true, Qt::Key_PageUp, Qt::NoModifier},
      {"PageDown", true, Qt::Key_PageDown, Qt::NoModifier},
      {"Home", true, Qt::Key_Home, Qt::NoModifier},
      {"End", true, Qt::Key_End, Qt::NoModifier},
      {"Delete", true, Qt::Key_Delete, Qt::NoModifier},
      {"ControlLeft", true, Qt::Key_Control, Qt::ControlModifier},
      {"ShiftRight", true, Qt::Key_Shift, Qt::ShiftModifier},
      {"AltLeft", true, Qt::Key_Alt, Qt::AltModifier},
      {"Digit1", true, Qt::Key_1, Qt::NoModifier},
      {"Digit0", true, Qt::Key_0, Qt::NoModifier},
      {"Numpad3", true, Qt::Key_3, Qt::KeypadModifier},
      {"Numpad0", true, Qt::Key_0, Qt::KeypadModifier},
      // Without Num Lock the keypad's digits are its arrows and page keys.
      {"Numpad8", false, Qt::Key_Up, Qt::KeypadModifier},
      {"Numpad3", false, Qt::Key_PageDown, Qt::KeypadModifier},
      {"Numpad7", false, Qt::Key_Home, Qt::KeypadModifier},
      {"KeyA", true, Qt::Key_A, Qt::NoModifier},
      {"KeyZ", true, Qt::Key_Z, Qt::ShiftModifier},
      {"F1", true, Qt::Key_F1, Qt::NoModifier},
      {"F11", true, Qt::Key_F11, Qt::NoModifier},
      {"F12", true, Qt::Key_F12, Qt::NoModifier},
  };
  for (const Case& c : cases) {
    const int desktop = VirtualKeyCode(c.qtKey, c.modifiers);
    // This makes sure the desktop knows the key, so the two sides cannot agree merely by both
    // giving nothing.
    ASSERT_NE(desktop, 0) << c.browser;
    EXPECT_EQ(WebKeyCode(c.browser, c.numLock), desktop) << c.browser;
  }
}

TEST(WebKeyCodes, GiveNothingForKeysTheEngineDoesNotKnow) {
  // Keys beyond F12, keypad 5 without Num Lock, malformed names, keys the desktop has no code for,
  // and the empty name all give no code.
  for (const char* code : {"F13", "F0", "Numpad5", "KeyAA", "Digit", "Minus", "MetaLeft", ""})
    EXPECT_EQ(WebKeyCode(code, false), std::nullopt) << code;
  // With Num Lock on, keypad 5 is the keypad digit 5.
  EXPECT_EQ(WebKeyCode("Numpad5", true), VirtualKeyCode(Qt::Key_5, Qt::KeypadModifier));
}

}  // namespace
}  // namespace zurik
