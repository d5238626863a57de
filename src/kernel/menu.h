#pragma once
#include <string>
#include <vector>

#include "port/platform.h"

namespace zurik {

class Engine;

// An entry of a menu (with the entries of its own menu, if any), and a separator line.
MenuItem MenuEntry(std::string name, std::string caption, std::vector<MenuItem> items = {});
MenuItem MenuSeparator(std::string name);

MenuItem* FindMenuItem(std::vector<MenuItem>& menus, const std::string& name);

// Change one state of a menu item and show the bar again.
void SetMenuEnabled(Engine& e, const std::string& name, bool enabled);
void SetMenuChecked(Engine& e, const std::string& name, bool checked);
void SetMenuVisible(Engine& e, const std::string& name, bool visible);

// Shows or hides the menus of the menu bar; with all hidden the window shows no bar.
void ShowMenuBar(Engine& e, bool visible);

}  // namespace zurik
