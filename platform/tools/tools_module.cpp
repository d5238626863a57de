/*
 * Runs a windowless tool by loading the tools module from the program folder and calling its entry
 * point with the run.
 */
#include "platform/tools/tools_module.h"

#include "base/std_streams.h"
#include "platform/module/program_module.h"

namespace zurik {

int RunTool(const ToolRun& run) {
  ProgramModule module(kToolsModuleFile, kToolsModuleEntry,
                       "the program runs only with its window (build it again)");
  module.SetFolder(run.programFolder);
  void* entry = module.Entry();
  // A null entry means the module could not be loaded; the tool's status is then 2.
  if (!entry) return 2;
  return reinterpret_cast<ToolsModuleEntry>(entry)(run);
}

}  // namespace zurik
