#pragma once
#include <string>

namespace zurik {

class Engine;
struct Surface;

// Mouse events of the main window, by the control under the pointer (nothing: the window's
// own area); x and y are in the window's client area.
// A press that a control keeps for itself says so: no click follows it.
bool RouteMouseDown(Engine& e, Surface* target, int button, int x, int y);
// A release that a control keeps for itself says so: it completes no click.
bool RouteMouseUp(Engine& e, Surface* target, int button, int x, int y);
void RouteMouseWheel(Engine& e, Surface* target, int steps);
void RouteClick(Engine& e, Surface* target);
void RouteMouseMove(Engine& e, Surface* target, int button, int x, int y);
// The key handler of the main window: to the screen that is up, else the story goes on.
void Form_KeyDown(Engine& e, int keyCode);

}  // namespace zurik
