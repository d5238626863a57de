#pragma once
#include <string>

namespace zurik {

class Engine;

// A slot panel's count of clears; a translation keeps "{n}", where the count goes.
inline constexpr const char* kClearCountText = "クリア {n} 回目";
// Slot `slot`'s count of clears as its panel shows it, in the language shown.
std::string ClearCountText(const Engine& e, int slot);

// Keeps a clean copy of the scene in gBackDC, tints the scene and remembers whether the text
// window and the choice panel were up: the first steps of the bookmark and liner-notes screens.
void DimSceneForScreen(Engine& e);
// Opens the bookmark screen over the scene: keeps a clean copy of the scene in gBackDC, tints
// the scene, remembers whether the text window and the choice panel were up, and draws the
// screen. The mode (mLoadMode) is the caller's.
void OpenShioriOverScene(Engine& e);
// Draws the whole screen and shows it: title, three slot panels from the bookmark files, the
// two labels. Also redraws it after a save and after an initialisation.
void OpenShiori(Engine& e);

// A press on slot panel `index`: with the left button, save into it or load it after asking.
void PicShiori_MouseDown(Engine& e, int index, int button, int shift, int x, int y);
// The pointer over slot panel `index` lights it up in yellow.
void PicShiori_MouseMove(Engine& e, int index);
// "しおりの初期化": empties all three slots after asking.
void lblInit_Click(Engine& e, int index);
void lblInit_MouseMove(Engine& e, int index);
void lblPrev_MouseMove(Engine& e, int index);

// Hides the bookmark screen's title, panels and labels.
void HideShioriScreen(Engine& e);
// Puts back the scene as it was before the screen's tint.
void RestoreScene(Engine& e);
// The three slots drawn again without highlight.
void UnhighlightShiori(Engine& e);

}  // namespace zurik
