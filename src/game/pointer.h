#pragma once

namespace zurik {

class Engine;

// Pointer moves; x and y are in the coordinates of the control under the pointer. Near the top
// edge the menu bar comes (in full screen it goes again elsewhere); faces that were lit go back
// to white.
void Form_MouseMove(Engine& e, int button, int x, int y);
void MainPicture_MouseMove(Engine& e, int button, int x, int y);
void PicText_MouseMove(Engine& e, int button, int x, int y);
// Every highlighted face of the screen goes back to white.
void ClearHighlights(Engine& e);

}  // namespace zurik
