#pragma once
#include <string>

#include "port/platform.h"

namespace zurik {

class Engine;

// The comforts' entries of our own menu, after a separator: skip, skip unread too, auto-read
// and read aloud.
void AddComfortMenuItems(MenuItem& menu);
// Check marks from the comforts' state; read aloud is disabled, saying why, where the desktop
// cannot speak.
void ShowComfortMenu(Engine& e);
// Runs one of the entries; false when `name` is none of them.
bool RouteComfortMenu(Engine& e, const std::string& name);

}  // namespace zurik
