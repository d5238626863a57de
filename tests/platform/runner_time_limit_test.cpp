// The playback runner's time limit on the wall clock: a scenario that loops without waiting for
// the player, or a script that waits for a very long time while timers tick, ends at the limit
// with a message that says where the game was, and the exit status says so.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "build_paths.h"
#include "platform/headless/runner.h"
#include "support/game_folder.h"

namespace zurik {
namespace {

TEST(Runner, EndsAtItsTimeLimitSayingWhereTheGameWas) {
  const struct {
    const char* what;
    std::string scenario;
    std::string input;  // empty: none
    std::string where;  // in the message
  } cases[] = {
      {"a loop that never waits", "あ\nFLAG:1|ON\n*:a\nFLAG:1|ON|a\n", "wait 100\nclick 320 400\n",
       "at open.scn:"},
      {"a very long wait while snow falls", "SNOW:\nEXIT:\n", "wait 2000000000\n",
       "at open.scn:1: SNOW:"},
  };
  for (const auto& c : cases) {
    test::GameFolder folder;
    folder.WriteScenario("open.scn", c.scenario);
    folder.WriteRaw("input.txt", c.input);
    RunnerOptions o;
    o.programFolder = ZURIK_PROGRAM_DIR "/";
    o.gameFolder = folder.Path();
    o.inputPath = folder.Path() + "input.txt";
    o.logPath = folder.Path() + "log.jsonl";
    o.seed = 1;
    o.timeLimitSeconds = 1;
    testing::internal::CaptureStderr();
    const auto started = std::chrono::steady_clock::now();
    const int status = RunHeadless(o);
    const auto took = std::chrono::steady_clock::now() - started;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, kRunnerTimeLimitStatus) << c.what;
    EXPECT_NE(said.find("time limit of 1 s reached " + c.where), std::string::npos)
        << c.what << ": " << said;
    // Generous: the limit is one second; only a run that ignored it takes a minute.
    EXPECT_LT(took, std::chrono::seconds(60)) << c.what;
    std::ifstream log(o.logPath);
    std::stringstream events;
    events << log.rdbuf();
    EXPECT_NE(events.str().find("\"ev\":\"time-limit\""), std::string::npos) << c.what;
    EXPECT_NE(events.str().find("\"ev\":\"end\""), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace zurik
