#pragma once
#include <string>

#include "platform/platform.h"

namespace zurik {

class Engine;

// Our own menu, after the game's: how the scene is scaled, and the full-screen shortcut. It is
// the home for later comforts of the player as well.
MenuItem MakePlayerMenu();
// Check marks of the menu from the engine's choices.
void ShowPlayerMenuChecks(Engine& e);
// Runs a command of the menu; false when `name` is none of its commands.
bool RoutePlayerMenu(Engine& e, const std::string& name);

}  // namespace zurik
