#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zurik {

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string game;
  std::string input;
  std::string log;
  std::string config;
  std::optional<uint32_t> seed;
  uint32_t timerMs = 16;
  bool checkFrames = false;
  bool everyTick = false;
  std::optional<int> scale;  // the window scale; none: the stored one
  std::string soundFont;
  std::string cd;  // a CD drive or a disc image; empty: found by itself
  std::string scenario;
  std::string pictures;  // the runner's folder for screenshots; empty: the current folder

  // The runner's time limit on the wall clock, in seconds; 0 is none.
  uint32_t timeLimitSeconds = 300;
  // Checking the game instead of playing it.
  bool check = false;
  bool json = false;
  bool doctor = false;
  // The language of a translation (translations/LANG/): the one `--check` checks, or the one
  // the window and the runner show ("ja": the original); empty: none named.
  std::string language;
  // Writing the template of the game's texts (to `output`; empty: standard output), or bringing
  // translations/`merge`/ up to date with them.
  bool extractText = false;
  std::string output;
  std::string merge;
  // Removing the copies of disc images from the player's cache instead of playing.
  bool clearCache = false;
};

// Parses the command line; throws std::runtime_error with a message for the user.
Options ParseOptions(int argc, char** argv);
// The synopsis (also printed after a wrong command line), the help after it, the version line.
extern const char* const kUsage;
extern const char* const kHelp;
extern const char* const kVersion;

}  // namespace zurik
