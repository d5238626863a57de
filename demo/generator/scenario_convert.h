#pragma once
#include <string>

namespace zurik::demo {

// Turns a scenario source (UTF-8, LF or CR LF line ends) into the game's form: Shift_JIS with
// CR LF line ends. Returns an empty string on success, otherwise a message that names the file
// and line at fault; nothing is written then.
std::string ConvertScenario(const std::string& source, const std::string& target);

}  // namespace zurik::demo
