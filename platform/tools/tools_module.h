#pragma once
#include <optional>
#include <string>

#include "module_entries.h"
#include "platform/doctor/doctor.h"
#include "platform/headless/runner.h"

namespace zurik {

// The runs of the program without its window: `--check`, `--extract-text`, `--doctor` and the
// playback runner. Their code lives in a module of the program's own (zurik-tools.so), loaded
// only for such a run, so that the window's program carries none of it.
enum class ToolKind { Check, ExtractText, Doctor, Runner };

struct ToolRun {
  ToolKind kind = ToolKind::Runner;
  int argc = 0;  // the command line, for the toolkit
  char** argv = nullptr;
  std::string programFolder;            // where the program's libraries and modules lie
  std::string playedGameFolder;         // the game folder played, the program folder's demo if none
  std::string discNamed;                // the drive or image named on the command line; empty: none
  std::optional<std::string> language;  // --language
  bool json = false;                    // --check --json
  std::string output;                   // --extract-text -o
  std::string merge;                    // --extract-text --merge
  DoctorOptions doctor;
  RunnerOptions runner;  // its disc is chosen in the module, from discNamed
};

constexpr const char* kToolsModuleFile = "zurik-tools.so";
// The module's one exported symbol (kToolsModuleEntry, ZURIK_TOOLS_MODULE_ENTRY): runs the tool
// and returns the program's exit status.
using ToolsModuleEntry = int (*)(const ToolRun&);

// Loads the module from `run.programFolder` and runs the tool; 2 when the module is missing,
// which is said on standard error.
int RunTool(const ToolRun& run);

}  // namespace zurik
