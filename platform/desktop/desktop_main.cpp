#include "platform/desktop/desktop_main.h"

#include <iostream>

namespace zurik {

int RunDesktop(int, char**, const DesktopOptions&) {
  std::cerr << "the desktop window is not built yet\n";
  return 1;
}

}  // namespace zurik
