#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zurik {

struct DesktopOptions {
  std::string programFolder;
  std::string gameFolder;
  std::string scenario;
  std::string configFolder;  // the settings file's folder; empty: the XDG config home
  uint32_t timerMs = 16;
  std::optional<int> scale;  // integer window scale; none: the stored one
  std::string soundFont;     // empty: found by itself
};

// Runs the game in its desktop window; returns the exit status.
int RunDesktop(int argc, char** argv, const DesktopOptions& options);

}  // namespace zurik
