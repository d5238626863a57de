#pragma once
#include <string>

#include "base/keys.h"

namespace zurik {

class Engine;
struct Surface;

// Go on with the story, unless something on screen refuses it.
void Form_Click(Engine& e);
// Left: brings the hidden text window back, or goes on. Right: hides the text window.
void MainPicture_MouseDown(Engine& e, int button, int x, int y);
void PicText_MouseDown(Engine& e, int button, int x, int y);
// The press already went on; the click that completes it does nothing more.
void PicText_Click(Engine& e);

// Pointer moves; x and y are in the coordinates of the control under the pointer.
void Form_MouseMove(Engine& e, int button, int x, int y);
void MainPicture_MouseMove(Engine& e, int button, int x, int y);
void PicText_MouseMove(Engine& e, int button, int x, int y);

// The quit label shown while the text window is hidden.
void lblExit_Click(Engine& e, int index);
void lblExit_MouseMove(Engine& e, int index);

// The key handler of the main window.
void Form_KeyDown(Engine& e, int keyCode);

// Shows or hides the six menus of the menu bar; with all hidden the window shows no bar.
void ShowMenuBar(Engine& e, bool visible);
// Every highlighted face of the screen goes back to white.
void ClearHighlights(Engine& e);
// Puts the pointer at a point of the main window's client area.
void WarpPointer(Engine& e, int x, int y);
// Puts the pointer 10 pixels right of and below a point of the choice panel.
void WarpToChoice(Engine& e, int left, int top);

// Mouse events of the main window, by the control under the pointer (nothing: the window's
// own area); x and y are in the window's client area.
// A press that a control keeps for itself says so: no click follows it.
bool RouteMouseDown(Engine& e, Surface* target, int button, int x, int y);
// A release that a control keeps for itself says so: it completes no click.
bool RouteMouseUp(Engine& e, Surface* target, int button, int x, int y);
void RouteMouseWheel(Engine& e, Surface* target, int steps);
void RouteClick(Engine& e, Surface* target);
void RouteMouseMove(Engine& e, Surface* target, int button, int x, int y);
void RouteMenu(Engine& e, const std::string& name);

}  // namespace zurik
