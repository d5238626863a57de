#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/headless/runner.h"

// The playback runner compiled for the browser, with the page's own pictures and text: the page
// replays an input script through it and compares the log and the frames with the desktop's.
//   main(game folder, input script, log, config folder)
int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: runner GAME INPUT LOG CONFIG\n";
    return 2;
  }
  zurik::RunnerOptions options;
  options.programFolder = options.gameFolder = argv[1];
  options.inputPath = argv[2];
  options.logPath = argv[3];
  options.configFolder = argv[4];
  options.seed = 1;
  options.checkFrames = true;
  options.libraryLinked = true;
  return zurik::RunHeadless(options);
}
