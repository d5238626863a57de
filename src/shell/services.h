#pragma once
#include <string>

namespace zurik {

class Engine;

// The folder of the executable, ending in the folder separator.
std::string AppFolder(Engine& e);
// True when a file or folder `path` exists (normal and hidden entries both count); an empty
// path never exists.
bool FileExists(Engine& e, const std::string& path);
// Shows "ファイル <name> が見つかりません" and ends the program; never returns.
[[noreturn]] void FileMissing(Engine& e, const std::string& name);
void InitScnTable(Engine& e);

// Closes the main window: asks first unless gQuitNow is set, then runs the shutdown. Returns
// only when the player refused; otherwise it throws EngineQuit.
void CloseMainWindow(Engine& e);
// Sets gQuitNow and closes the main window; never returns.
[[noreturn]] void QuitNow(Engine& e);

}  // namespace zurik
