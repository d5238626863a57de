#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zurik {

struct RunnerOptions {
  std::string programFolder;
  std::string gameFolder;
  std::string inputPath;  // empty: read until the first wait for the player
  std::string logPath;    // "-" for standard output
  std::optional<uint32_t> seed;
  uint32_t timerMs = 16;
  // Checks every frame against one composed whole; a mismatch ends with status 3.
  bool checkFrames = false;
  // Runs every timer tick, also those that would change nothing.
  bool everyTick = false;
  std::string scenario;
  std::string configFolder;        // the settings file's folder; empty: no settings are kept
  std::optional<int> windowScale;  // as given on the command line
  std::string picturesFolder;      // where screenshots (F12) go; empty: the current folder
};

// Plays the game without a screen from an input script; returns the exit status.
int RunHeadless(const RunnerOptions& options);

}  // namespace zurik
