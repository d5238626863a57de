#pragma once
#include <string>

#include "check/findings.h"

namespace zurik {

class Platform;

// Reads every scenario file of the game folder, and every file a scenario or the liner notes
// name, without running anything, and reports what would fail or get stuck at run time. Files
// are found, read, decoded and measured through the platform, as the engine does it.
CheckReport CheckGame(Platform& platform, const std::string& folder);

}  // namespace zurik
