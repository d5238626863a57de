#pragma once
#include <cstdint>
#include <string>

namespace zurik {

// A decimal number from a scenario argument, blanks around it allowed and a fraction rounded
// half to even; anything else, or a value outside [min, max], throws ScenarioError.
int64_t ParseNumber(const std::string& text, int64_t min, int64_t max);

}  // namespace zurik
