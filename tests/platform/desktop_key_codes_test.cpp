/*
 * Checks VirtualKeyCode, which turns a Qt key and its modifiers into the game's key code. Letters
 * and digits give their uppercase character codes, keypad digits give their own codes, and keys
 * the game has no code for give 0. A sweep over all of Qt's keys must also reach every code the
 * engine names.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/keys.h"
#include "platform/desktop/key_codes.h"

namespace zurik {
namespace {

struct KeyCase {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  int expected;
};

TEST(DesktopKeyCodes, MapsQtKeysToTheGamesKeyCodes) {
  // The keypad modifier changes digits (1 gives 49, keypad 1 gives 97) but leaves Down at 40 and
  // Enter at 13. Shift changes nothing: Shift with 3 stays 51, and Shift with Z stays 90.
  const KeyCase cases[] = {
      {Qt::Key_Return, Qt::NoModifier, 13},   {Qt::Key_Enter, Qt::KeypadModifier, 13},
      {Qt::Key_Space, Qt::NoModifier, 32},    {Qt::Key_Up, Qt::NoModifier, 38},
      {Qt::Key_Down, Qt::NoModifier, 40},     {Qt::Key_Down, Qt::KeypadModifier, 40},
      {Qt::Key_1, Qt::NoModifier, 49},        {Qt::Key_2, Qt::NoModifier, 50},
      {Qt::Key_3, Qt::ShiftModifier, 51},     {Qt::Key_1, Qt::KeypadModifier, 97},
      {Qt::Key_2, Qt::KeypadModifier, 98},    {Qt::Key_3, Qt::KeypadModifier, 99},
      {Qt::Key_0, Qt::KeypadModifier, 96},    {Qt::Key_A, Qt::NoModifier, 65},
      {Qt::Key_Z, Qt::ShiftModifier, 90},     {Qt::Key_Escape, Qt::NoModifier, 27},
      {Qt::Key_F1, Qt::NoModifier, 112},      {Qt::Key_F12, Qt::NoModifier, 123},
      {Qt::Key_PageUp, Qt::NoModifier, 33},   {Qt::Key_Control, Qt::ControlModifier, 17},
      {Qt::Key_Shift, Qt::ShiftModifier, 16}, {Qt::Key_Exclam, Qt::ShiftModifier, 0},
      {Qt::Key_F13, Qt::NoModifier, 0},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(VirtualKeyCode(c.qtKey, c.modifiers), c.expected)
        << "Qt key 0x" << std::hex << c.qtKey << " modifiers " << c.modifiers.toInt();
}

// The runner's key names and the window's keys are one table: every key an input script can
// press, the window can produce.
TEST(DesktopKeyCodes, ProducesEveryKeyTheEngineKnows) {
  // The codes of every printable Qt key, with and without the keypad modifier.
  std::set<int> produced;
  for (int qt = 0x20; qt <= 0x7e; ++qt)
    for (auto mods : {Qt::NoModifier, Qt::KeypadModifier})
      produced.insert(VirtualKeyCode(qt, mods));
  // The special keys from Escape up to F35, without modifiers. The codes of 0 that unmapped keys
  // give do no harm to the check.
  for (int qt = Qt::Key_Escape; qt <= Qt::Key_F35; ++qt) produced.insert(VirtualKeyCode(qt, {}));
  for (int code : KnownKeyCodes())
    EXPECT_TRUE(produced.count(code)) << "no window key gives " << *KeyName(code);
}

}  // namespace
}  // namespace zurik
