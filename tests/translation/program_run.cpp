/*
 * Runs an external program, either the build's zurik or msgfmt, through RunProgram with its output
 * sent to files that are then read back whole. RunZurik puts the program's path in front of the
 * caller's arguments and keeps stdout and stderr in the work folder. MsgfmtAccepts writes msgfmt's
 * messages next to the file being checked.
 */
#include "program_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "build_paths.h"
#include "support/program.h"

namespace zurik::test {

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Printed RunZurik(const GameFolder& work, std::vector<std::string> arguments) {
  // The program's path becomes the first argument, ahead of the caller's.
  arguments.insert(arguments.begin(), std::string(ZURIK_PROGRAM_DIR) + "/zurik");
  const std::string out = work.Path() + "stdout.txt";
  const std::string err = work.Path() + "stderr.txt";
  // The run is limited to 60 seconds.
  const ProgramRun run = RunProgram(arguments, 60, err, out);
  EXPECT_TRUE(run.finished) << run.error;
  return {run.status, ReadWholeFile(out), ReadWholeFile(err)};
}

bool MsgfmtAccepts(const std::string& path, std::string& why) {
  const std::string err = path + ".msgfmt.txt";
  const ProgramRun run =
      RunProgram({"/usr/bin/msgfmt", "--check", "-o", "/dev/null", path}, 60, err);
  why = ReadWholeFile(err);
  // A run that did not finish counts as a refusal.
  return run.finished && run.status == 0;
}

}  // namespace zurik::test
