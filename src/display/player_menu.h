#pragma once
#include <string>

#include "port/platform.h"

namespace zurik {

class Engine;

// The display entries of our own menu "オプション(&O)": how full screen scales the scene, sharp
// or smooth pixels, the window scale and the full-screen shortcut.
void AddDisplayMenuItems(MenuItem& menu);
// Check marks of the menu from the engine's choices.
void ShowPlayerMenuChecks(Engine& e);
// Runs a command of the menu; false when `name` is none of its commands.
bool RoutePlayerMenu(Engine& e, const std::string& name);

}  // namespace zurik
