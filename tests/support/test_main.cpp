#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "build_paths.h"
#include "platform/module/device_library.h"

// Tests draw text, decode pictures and build widgets through Qt, which needs an application
// object able to hold widgets.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  zurik::SetDeviceModuleFolder(ZURIK_PROGRAM_DIR);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
