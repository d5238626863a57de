#pragma once
#include <string>

namespace zurik {

class Engine;

// F12 takes a screenshot.
bool IsScreenshotKey(int keyCode);
// Saves the frame as the player sees it (640x480, with the text window and whatever is up) in
// the player's pictures folder, named after the game and the time. A picture that cannot be
// written is told in a message box and on standard error; the game goes on either way.
void SaveScreenshot(Engine& e);
// The game's name for a file: the game folder's own name, with characters that file names
// cannot hold or that would trouble other systems replaced by "_"; "zurik" for none.
std::string GameNameForFiles(const std::string& gameFolder);

}  // namespace zurik
