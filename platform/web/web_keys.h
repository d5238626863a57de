#pragma once
#include <optional>
#include <string_view>

namespace zurik {

// The engine's key code of a browser key (KeyboardEvent.code: "KeyA", "Digit1", "Numpad1",
// "Enter", "F12" ...): the same table as the desktop window's. Nothing for a key the engine does
// not know.
std::optional<int> WebKeyCode(std::string_view code, bool numLock = true);

}  // namespace zurik
