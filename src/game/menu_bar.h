#pragma once
#include <string>
#include <vector>

#include "port/platform.h"

namespace zurik {

class Engine;

// The menu bar of the main window with its captions and start states: the game's six menus,
// then ours.
std::vector<MenuItem> MakeMenuBar();
// A command of the menu bar, to the subsystem whose item it is.
void RouteMenu(Engine& e, const std::string& name);

}  // namespace zurik
