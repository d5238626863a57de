/*
 * Starts a program with posix_spawn, optionally sending its standard error and output to files. It
 * then polls every 5 ms until the program exits or a wall-clock deadline passes, when it is killed
 * and reaped. The returned ProgramRun tells a normal exit with its status apart from a failed
 * start, a timeout or a death by signal, each explained in error.
 */
#include "support/program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace zurik::test {

ProgramRun RunProgram(std::vector<std::string> args, int limitSeconds,
                      const std::string& stderrPath, const std::string& stdoutPath) {
  ProgramRun run;
  std::vector<char*> argv;
  // argv points into args, which is taken by value, so the pointers stay valid until the function
  // returns.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!stderrPath.empty())
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!stdoutPath.empty())
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawn takes argv[0] as a path, without a PATH search, and reports failure by its return
  // value rather than errno.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    run.error = "cannot start " + args[0] + ": " + std::strerror(spawned);
    return run;
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      // Waiting after the kill reaps the child, so no zombie is left behind.
      waitpid(pid, &status, 0);
      run.error = args[0] + " did not finish within " + std::to_string(limitSeconds) + " s";
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) {
    run.finished = true;
    run.status = WEXITSTATUS(status);
  } else {
    run.error = args[0] + " ended by signal " + std::to_string(WTERMSIG(status));
  }
  return run;
}

}  // namespace zurik::test
