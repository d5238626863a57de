/*
 * Converts a Qt key code to the engine's key code. Digits, letters and F1–F12 are found by their
 * offset within a range, other keys through a lookup table, and a key not in any of these gives 0.
 */
#include "platform/desktop/key_codes.h"

#include <utility>

#include "base/keys.h"

namespace zurik {

namespace {

constexpr std::pair<int, int> kQtKeys[] = {
    {Qt::Key_Backspace, kKeyBackspace},
    {Qt::Key_Tab, kKeyTab},
    {Qt::Key_Return, kKeyEnter},
    {Qt::Key_Enter, kKeyEnter},
    {Qt::Key_Shift, kKeyShift},
    {Qt::Key_Control, kKeyCtrl},
    {Qt::Key_Alt, kKeyAlt},
    {Qt::Key_Escape, kKeyEscape},
    {Qt::Key_Space, kKeySpace},
    {Qt::Key_PageUp, kKeyPageUp},
    {Qt::Key_PageDown, kKeyPageDown},
    {Qt::Key_End, kKeyEnd},
    {Qt::Key_Home, kKeyHome},
    {Qt::Key_Left, kKeyLeft},
    {Qt::Key_Up, kKeyUp},
    {Qt::Key_Right, kKeyRight},
    {Qt::Key_Down, kKeyDown},
    {Qt::Key_Delete, kKeyDelete},
};

}  // namespace

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    const int digit = qtKey - Qt::Key_0;
    // The engine's digit codes are treated as consecutive: keypad 7 gives kKeyNum0 + 7, and the
    // main row's 7 gives kKey0 + 7.
    return ((modifiers & Qt::KeypadModifier) ? kKeyNum0 : kKey0) + digit;
  }
  // Shift does not change the result: Key_C gives kKeyA + 2.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return kKeyA + (qtKey - Qt::Key_A);
  // Keys past F12 fall through to the table and end up as 0.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return kKeyF1 + (qtKey - Qt::Key_F1);
  for (const auto& [qt, code] : kQtKeys)
    if (qt == qtKey) return code;
  return 0;
}

}  // namespace zurik
