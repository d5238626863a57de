#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/host/engine_host.h"
#include "platform/sound/cd_disc.h"

namespace zurik {

// The engine's options as the runner takes them: a frame that differs from the composed whole
// (checkFrames) ends the run with status 3.
struct RunnerOptions : EngineOptions {
  std::string programFolder;
  std::string gameFolder;
  std::string inputPath;  // empty: read until the first wait for the player
  std::string logPath;    // "-" for standard output
  std::optional<uint32_t> seed;
  std::string scenario;
  std::string configFolder;  // the settings file's folder; empty: no settings are kept
  // Ends the run once this much real time has passed (a scenario that loops without waiting for
  // the player, or a very long wait); 0 is no limit.
  uint32_t timeLimitSeconds = 0;
  std::string picturesFolder;  // where screenshots (F12) go; empty: the current folder
  DiscInserter disc;           // where the CD comes from; empty: the game folder's track files
  // The graphics library is linked into the program (the browser's), not loaded from the
  // program folder.
  bool libraryLinked = false;
};

// The exit status of a run that reached its time limit.
constexpr int kRunnerTimeLimitStatus = 4;

// Plays the game without a screen from an input script; returns the exit status.
int RunHeadless(const RunnerOptions& options);

}  // namespace zurik
