// `zurik --check` and `zurik --doctor` run as the player runs them: the real program, its exit
// status and what it prints.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_folder.h"
#include "support/program.h"
#include "support/scoped_env.h"

namespace zurik {
namespace {

constexpr int kLimitSeconds = 60;

struct Printed {
  int status = -1;
  std::string out, err;
};

// Runs the program with `arguments`, keeping what it prints in `work`.
Printed RunZurik(const test::GameFolder& work, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), std::string(ZURIK_PROGRAM_DIR) + "/zurik");
  const std::string out = work.Path() + "stdout.txt";
  const std::string err = work.Path() + "stderr.txt";
  const test::ProgramRun run = test::RunProgram(arguments, kLimitSeconds, err, out);
  Printed printed;
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  printed.out = read(out);
  printed.err = read(err);
  EXPECT_TRUE(run.finished) << run.error;
  printed.status = run.status;
  return printed;
}

TEST(CommandLine, CheckTellsACleanGameFromErrorsAndAFolderItCannotRead) {
  const struct {
    const char* what;
    const char* openScn;  // nullptr: the folder does not exist
    int status;
    const char* out;  // the start of what it prints on standard output
    const char* err;  // part of what it prints on standard error
  } cases[] = {
      {"a clean game", "あ\nEXIT:\n", 0, "", "0 errors, 0 warnings"},
      {"a warning only", "FOO:\nEXIT:\n", 0, "open.scn:1: warning: ", "0 errors, 1 warnings"},
      {"a jump to a missing label", "GOTO:x\n", 1, "open.scn:1: error: no label \"x\"",
       "1 errors, 0 warnings"},
      {"no such folder", nullptr, 2, "", "cannot read the game folder"},
  };
  for (const auto& c : cases) {
    test::GameFolder work;
    std::string game = work.Path() + "game/";
    if (c.openScn)
      work.WriteScenario("game/open.scn", c.openScn);
    else
      game = work.Path() + "missing/";
    const Printed printed = RunZurik(work, {"--check", "--game", game});
    EXPECT_EQ(printed.status, c.status) << c.what << ": " << printed.err;
    EXPECT_EQ(printed.out.rfind(c.out, 0), 0u) << c.what << ": " << printed.out;
    if (!*c.out) {
      EXPECT_EQ(printed.out, "") << c.what;
    }
    EXPECT_NE(printed.err.find(c.err), std::string::npos) << c.what << ": " << printed.err;
  }
}

TEST(CommandLine, CheckPrintsItsFindingsAsJson) {
  test::GameFolder work;
  work.WriteScenario("game/open.scn", "FOO:\nGOTO:\"x\"\n");
  const Printed printed = RunZurik(work, {"--check", "--json", "--game", work.Path() + "game"});
  EXPECT_EQ(printed.status, 1);
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(printed.out));
  ASSERT_TRUE(doc.isObject()) << printed.out;
  const QJsonObject root = doc.object();
  EXPECT_EQ(root["errors"].toInt(), 1);
  EXPECT_EQ(root["warnings"].toInt(), 1);
  EXPECT_TRUE(root["readable"].toBool());
  const QJsonArray findings = root["findings"].toArray();
  ASSERT_EQ(findings.size(), 2);
  const QJsonObject first = findings[0].toObject();
  EXPECT_EQ(first["file"].toString(), "open.scn");
  EXPECT_EQ(first["line"].toInt(), 1);
  EXPECT_EQ(first["severity"].toString(), "warning");
  const QJsonObject second = findings[1].toObject();
  EXPECT_EQ(second["line"].toInt(), 2);
  EXPECT_EQ(second["severity"].toString(), "error");
}

// The doctor ends with 0 when the machine has all the game needs (SDL's silent driver stands
// for the audio device) and 1 when something is missing.
TEST(CommandLine, DoctorEndsWithOneOnlyWhenSomethingIsMissing) {
  test::ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  test::GameFolder work;
  const Printed demo = RunZurik(work, {"--doctor", "--config", work.Path() + "config"});
  EXPECT_EQ(demo.status, 0) << demo.out;
  EXPECT_EQ(demo.out.find("fix:"), std::string::npos) << demo.out;
  EXPECT_NE(demo.out.find("audio device: dummy"), std::string::npos) << demo.out;

  work.WriteScenario("game/a.scn", "EXIT:\n");
  const Printed noStart = RunZurik(
      work, {"--doctor", "--game", work.Path() + "game", "--config", work.Path() + "config"});
  EXPECT_EQ(noStart.status, 1) << noStart.out;
  EXPECT_NE(noStart.out.find("start scenario: open.scn is not in " + work.Path() +
                             "game/\n"
                             "  fix: name the game's folder with --game DIR"),
            std::string::npos)
      << noStart.out;
}

}  // namespace
}  // namespace zurik
