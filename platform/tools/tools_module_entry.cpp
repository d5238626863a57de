// The tools module's one exported symbol: the runs of the program without its window.
#include <QGuiApplication>

#include <cstdlib>

#include "platform/disc/disc_module.h"
#include "platform/headless/check_runner.h"
#include "platform/module/device_library.h"
#include "platform/tools/tools_module.h"

extern "C" __attribute__((visibility("default"))) int ZURIK_TOOLS_MODULE_ENTRY(
    const zurik::ToolRun& run) {
  using zurik::ToolKind;
  // The module carries its own copy of what loads the other modules.
  zurik::SetDeviceModuleFolder(run.programFolder);
  zurik::SetDiscModuleFolder(run.programFolder);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int argc = run.argc;
  QGuiApplication app(argc, run.argv);
  switch (run.kind) {
    case ToolKind::Check:
      return zurik::RunCheck(run.playedGameFolder, run.json, run.language.value_or(""));
    case ToolKind::ExtractText:
      return zurik::RunExtractText(run.playedGameFolder, run.output, run.merge);
    case ToolKind::Doctor:
      return zurik::RunDoctor(run.doctor);
    case ToolKind::Runner:
      break;
  }
  zurik::RunnerOptions runner = run.runner;
  // The runner plays the disc it is given, never one that happens to be in a drive.
  runner.disc = zurik::ChooseDisc(
      run.discNamed, [f = run.playedGameFolder] { return f; }, false);
  return zurik::RunHeadless(runner);
}
