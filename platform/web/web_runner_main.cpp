#include <fstream>
#include <sstream>
#include <string>

#include "base/std_streams.h"
#include "base/cp932.h"
#include "platform/headless/runner.h"

namespace {

// A UTF-8 scenario or settings source in the game's form (Shift_JIS, CR LF), as the conformance
// cases keep theirs.
int WriteGameText(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const zurik::Cp932Scenario sjis = zurik::EncodeCp932Scenario(text.str());
  if (!in || sjis.failedLine) {
    zurik::StdErr() << from << ":" << sjis.failedLine << ": " << sjis.problem << '\n';
    return 1;
  }
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out << sjis.bytes;
  return out ? 0 : 1;
}

}  // namespace

// The playback runner compiled for the browser, with the page's own pictures and text: the page
// replays an input script through it and compares the log and the frames with the desktop's.
//   main(game folder, input script, log, config folder)
//   main("--game-text", UTF-8 source, file to write)
int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--game-text") return WriteGameText(argv[2], argv[3]);
  if (argc != 5) {
    zurik::StdErr() << "usage: runner GAME INPUT LOG CONFIG\n";
    return 2;
  }
  zurik::RunnerOptions options;
  // The program folder holds only the graphics library's file; the library is linked in.
  options.programFolder = "/program/";
  options.gameFolder = argv[1];
  options.inputPath = argv[2];
  options.logPath = argv[3];
  options.configFolder = argv[4];
  options.seed = 1;
  options.checkFrames = true;
  options.libraryLinked = true;
  return zurik::RunHeadless(options);
}
