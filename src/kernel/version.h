#pragma once
#include <string>

namespace zurik {

// The major version, ".", then the minor version and the revision with nothing between (1.01).
std::string VersionNumber();
// The window's caption, "Zu.Rik Ver." and the version number.
std::string VersionCaption();

}  // namespace zurik
