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
  std::string configFolder;  // the settings file's folder; empty: no settings are kept
  // Ends the run once this much real time has passed (a scenario that loops without waiting for
  // the player, or a very long wait); 0 is no limit.
  uint32_t timeLimitSeconds = 0;
  std::optional<int> windowScale;  // as given on the command line
  std::string picturesFolder;      // where screenshots (F12) go; empty: the current folder
};

// The exit status of a run that reached its time limit.
constexpr int kRunnerTimeLimitStatus = 4;

// Plays the game without a screen from an input script; returns the exit status.
int RunHeadless(const RunnerOptions& options);

}  // namespace zurik
