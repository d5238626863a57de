#pragma once
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zurik {

class Engine;

// The menu bar of the main window with its captions and start states.
std::vector<MenuItem> MakeMenuBar();
MenuItem* FindMenuItem(std::vector<MenuItem>& menus, const std::string& name);

// Change one state of a menu item and show the bar again.
void SetMenuEnabled(Engine& e, const std::string& name, bool enabled);
void SetMenuChecked(Engine& e, const std::string& name, bool checked);
void SetMenuVisible(Engine& e, const std::string& name, bool visible);

}  // namespace zurik
