#pragma once
#include <string>
#include <vector>

#include "port/platform.h"

namespace zurik {

// `text` as a JSON string, quotes included.
std::string JsonString(const std::string& text);
// The menu bar as the page draws it: a JSON array of {name, caption, checked, enabled, visible,
// tip, items}.
std::string MenusAsJson(const std::vector<MenuItem>& menus);

}  // namespace zurik
