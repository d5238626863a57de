#pragma once
#include <string>

namespace zurik {

class Engine;
struct Surface;

// Go on with the story, unless something on screen refuses it.
void Form_Click(Engine& e);
void MainPicture_MouseDown(Engine& e, int button, int x, int y);
void Form_KeyDown(Engine& e, int keyCode);
void ShowMenuBar(Engine& e, bool visible);

// Mouse events of the main window, by the control under the pointer (nothing: the window's
// own area).
void RouteMouseDown(Engine& e, Surface* target, int button, int x, int y);
void RouteClick(Engine& e, Surface* target);
void RouteMouseMove(Engine& e, Surface* target, int button, int x, int y);
void RouteMenu(Engine& e, const std::string& name);

}  // namespace zurik
