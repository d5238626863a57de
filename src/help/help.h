#pragma once
#include <string>

namespace zurik {

class Engine;

// "開発室より愛をこめて(&K)": the local page "index.htm", looked up from the current folder.
void mnukaihatu_Click(Engine& e);
// "ＱＩＲ ホームページ(&T)": the home page, in the player's web browser.
void mnuWeb_Click(Engine& e);

// The home-page address: key HomePage of the player's own section of the settings file, or
// ours when it is not set.
std::string HomePageAddress(Engine& e);

}  // namespace zurik
