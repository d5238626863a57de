#pragma once

namespace zurik {

class Engine;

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
// The common steps of leaving the bookmark or liner-notes screen: their controls hidden, the
// clean scene put back, the text window and choice panel shown again if they were up.
void CloseScreenOverScene(Engine& e);
// "もどる": leaves the screen; back to the story in save mode, to the title in load mode.
void lblPrev_Click(Engine& e, int index);
void lblPrev_MouseMove(Engine& e, int index);

// The three slots drawn again without highlight.
void UnhighlightShiori(Engine& e);
// Enter or Space: runs the row under the keyboard cursor gSelCursor (1 "しおりの初期化", 2 to 4
// the slots, 5 "もどる"; 0 nothing).
void ActivateShioriRow(Engine& e);

}  // namespace zurik
