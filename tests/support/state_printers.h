#pragma once
#include <ostream>

#include "kernel/state.h"

namespace zurik {

// Lets test failures name the transition state instead of dumping its bytes.
inline void PrintTo(GclsMode mode, std::ostream* os) {
  *os << "GclsMode(" << static_cast<int>(mode) << ")";
}

}  // namespace zurik
