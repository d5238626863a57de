#pragma once
#include <string>

namespace zurik {

// `zurik --check`: checks the game in `gameFolder` without running it and prints the findings
// on standard output, as lines or as JSON; returns the exit status (0 clean or warnings only,
// 1 errors, 2 the folder cannot be read).
int RunCheck(const std::string& gameFolder, bool json);

}  // namespace zurik
