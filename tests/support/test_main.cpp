#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>

// Tests draw text and decode pictures through Qt, which needs an application object.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
