#pragma once
#include <string>

namespace zurik {

class Engine;

// Shows "ファイル <name> が見つかりません" and ends the program; never returns.
[[noreturn]] void FileMissing(Engine& e, const std::string& name);
// Closes the main window: asks first unless gQuitNow is set, then runs the shutdown. Returns
// only when the player refused; otherwise it throws EngineQuit.
void CloseMainWindow(Engine& e);
// Sets gQuitNow and closes the main window; never returns.
[[noreturn]] void QuitNow(Engine& e);

}  // namespace zurik
