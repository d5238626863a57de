/*
 * Runs the registered Google Benchmark cases inside an offscreen Qt GUI application.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>

#include "build_paths.h"
#include "platform/module/device_library.h"

int main(int argc, char** argv) {
  // Overwrite flag 0 keeps a platform already set in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  zurik::SetDeviceModuleFolder(ZURIK_PROGRAM_DIR);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
