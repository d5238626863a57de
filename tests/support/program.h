#pragma once
#include <string>
#include <vector>

namespace zurik::test {

struct ProgramRun {
  bool finished = false;  // false: it was stopped at the time limit, or could not be started
  int status = -1;        // its exit status when it finished by itself
  std::string error;      // why it did not finish
};

// Runs a program (args[0] is its path) and waits for it, at most `limitSeconds`; then it is
// killed. Standard error goes to `stderrPath` and standard output to `stdoutPath` when they are
// given.
ProgramRun RunProgram(std::vector<std::string> args, int limitSeconds,
                      const std::string& stderrPath = "", const std::string& stdoutPath = "");

}  // namespace zurik::test
