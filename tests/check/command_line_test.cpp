// `zurik --check`, `zurik --doctor`, `--help` and `--version` run as the player runs them: the
// real program, its exit status and what it prints; and the manual page against them: every
// option `zurik --help` names and every action of the runner's input scripts has its entry, and
// the page names none the program lacks.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "platform/headless/input_script.h"
#include "support/game_folder.h"
#include "support/program.h"
#include "support/scoped_env.h"

namespace zurik {
namespace {

constexpr int kLimitSeconds = 60;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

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
  printed.out = ReadFile(out);
  printed.err = ReadFile(err);
  EXPECT_TRUE(run.finished) << run.error;
  printed.status = run.status;
  return printed;
}

// The tag lines of each section's entries (the line after ".TP"), as the reader sees them:
// without the font macro, its quotes and the escapes of hyphens.
std::map<std::string, std::vector<std::string>> EntryTags(const std::string& page) {
  std::map<std::string, std::vector<std::string>> tags;
  std::istringstream lines(page);
  std::string line, section;
  bool tagNext = false;
  while (std::getline(lines, line)) {
    if (line.rfind(".SH ", 0) == 0) {
      section = line.substr(4);
      section.erase(std::remove(section.begin(), section.end(), '"'), section.end());
    } else if (line == ".TP") {
      tagNext = true;
    } else if (tagNext) {
      tagNext = false;
      line = std::regex_replace(line, std::regex(R"(^\.[BIR]+ )"), "");
      line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
      line.erase(std::remove(line.begin(), line.end(), '"'), line.end());
      tags[section].push_back(line);
    }
  }
  return tags;
}

std::set<std::string> LongOptions(const std::string& text) {
  std::set<std::string> options;
  const std::regex option(R"(--[a-z][a-z-]*)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it)
    options.insert(it->str());
  return options;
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

const std::string kManualPage = std::string(ZURIK_TEST_DATA) + "/../packaging/zurik.6";

TEST(Manual, HelpAndVersionEndWellOnStandardOutput) {
  test::GameFolder work;
  const Printed help = RunZurik(work, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("usage: zurik ", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("zurik(6)"), std::string::npos) << help.out;

  const Printed version = RunZurik(work, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.err, "");
  EXPECT_TRUE(std::regex_match(version.out, std::regex("zurik [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << version.out;

  const Printed wrong = RunZurik(work, {"--no-such-option"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_NE(wrong.err.find("unknown option --no-such-option"), std::string::npos) << wrong.err;
}

TEST(Manual, EntriesAreTheOptionsOfTheHelp) {
  test::GameFolder work;
  const Printed help = RunZurik(work, {"--help"});
  const auto tags = EntryTags(ReadFile(kManualPage));
  ASSERT_TRUE(tags.count("OPTIONS")) << kManualPage;
  std::string optionTags;
  for (const std::string& tag : tags.at("OPTIONS")) optionTags += tag + "\n";
  EXPECT_EQ(LongOptions(optionTags), LongOptions(help.out));
}

TEST(Manual, EntriesAreTheRunnersInputActions) {
  const auto tags = EntryTags(ReadFile(kManualPage));
  ASSERT_TRUE(tags.count("INPUT ACTIONS")) << kManualPage;
  std::set<std::string> documented;
  for (const std::string& tag : tags.at("INPUT ACTIONS"))
    documented.insert(tag.substr(0, tag.find(' ')));
  const std::vector<std::string> verbs = InputActionVerbs();
  EXPECT_EQ(documented, std::set<std::string>(verbs.begin(), verbs.end()));
}

}  // namespace
}  // namespace zurik
