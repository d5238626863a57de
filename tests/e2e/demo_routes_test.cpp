// Plays the shipped demo of the program folder with the real program, route after route: each
// row of every choice panel and, across seeds, every branch of RND and RNDSCN. Every route must
// end on an EXIT, or come back to the title (the end of the story, and "もどる" on the load
// screen, lead there), without a message box, and together the routes must visit every
// scenario file of the demo. The scripts only go on (click, pick a row) until the story ends, so
// the demo may grow without the test changing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_util.h"
#include "build_paths.h"
#include "e2e/demo_copy.h"
#include "e2e/demo_route_script.h"
#include "support/program.h"

namespace zurik {
namespace {

namespace fs = std::filesystem;

constexpr int kRunLimitSeconds = 100;
// Routes tried, each with a seed of its own, until every random branch was taken.
constexpr uint32_t kMaxRoutes = 36;

using test::kMaxGoOns;
using test::kTitle;
using test::Route;
using test::Script;
using test::SeedOf;

struct LineRun {
  std::string file;
  int line = 0;
  std::string command, argument;

  std::string Where() const { return file + ":" + std::to_string(line); }
  std::string What() const { return Where() + " " + command + ":" + argument; }
};

struct Played {
  std::vector<LineRun> lines;
  std::vector<std::string> messages;  // texts of the message boxes shown
  bool ended = false;                 // the log was closed with its "end" event
  bool backAtTitle = false;           // the run stopped where the title was opened again
};

std::string Text(const QJsonObject& o, const char* key) {
  return o.value(key).toString().toStdString();
}

Played ReadLog(const fs::path& log) {
  Played played;
  std::ifstream in(log, std::ios::binary);
  for (std::string text; std::getline(in, text);) {
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    const std::string ev = Text(o, "ev");
    if (ev == "line")
      played.lines.push_back(
          {Text(o, "file"), o.value("line").toInt(), Text(o, "cmd"), Text(o, "arg")});
    else if (ev == "msgbox")
      played.messages.push_back(Text(o, "text"));
    else if (ev == "end")
      played.ended = true;
    else if (ev == "stop")
      played.backAtTitle = true;
  }
  return played;
}

std::vector<std::string> Split(const std::string& s, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!s.empty() && s.back() == separator) parts.push_back("");
  return parts;
}

// A line where the story goes one of several ways, and the ways it was seen to go.
struct BranchPoint {
  std::string what;
  std::set<std::string> branches;  // the labels or files it can go to
  std::set<std::string> taken;     // where the next line was read, for each way seen
};

class DemoRoutes : public test::DemoCopyTest {
 protected:
  // Plays a route and checks that it ended on an EXIT with no message box on the way.
  void Play(const Route& route) {
    SCOPED_TRACE(route.name);
    const fs::path script = work_ / (route.name + ".txt");
    const fs::path log = work_ / (route.name + ".jsonl");
    const fs::path errors = work_ / (route.name + ".err");
    std::ofstream(script) << Script(route);
    const std::string program = std::string(ZURIK_PROGRAM_DIR) + "/zurik";
    const test::ProgramRun run = test::RunProgram(
        {program, "--headless", "--game", game().string(), "--input", script.string(), "--log",
         log.string(), "--seed", std::to_string(route.seed), "--check-frames"},
        kRunLimitSeconds, errors.string());
    ASSERT_TRUE(run.finished) << run.error;
    EXPECT_EQ(run.status, 0) << "standard error: " << std::ifstream(errors).rdbuf();

    const Played played = ReadLog(log);
    ASSERT_FALSE(played.lines.empty()) << "nothing was read";
    EXPECT_TRUE(played.ended) << "the log was not closed";
    for (const std::string& m : played.messages) ADD_FAILURE() << "a message box: " << m;
    const LineRun& last = played.lines.back();
    if (!played.backAtTitle) {
      EXPECT_EQ(UpperAscii(last.command), "EXIT")
          << "the story did not end on an EXIT or at the title (going on at most " << kMaxGoOns
          << " times); the last line read was " << last.What();
    }
    Note(played, route.row);
  }

  // Notes the files visited, the ways each branch point was seen to go and the branch points
  // the routes of each row pass.
  void Note(const Played& played, int row) {
    std::vector<std::string> rows;  // the labels of the panel being defined
    for (size_t i = 0; i < played.lines.size(); ++i) {
      const LineRun& l = played.lines[i];
      visited_.insert(FoldCase(l.file));
      const std::string command = UpperAscii(l.command);
      // The liner screen reads its texts from liner.scn; the route goes on only once it was read
      // (and its picture shown) without a message box.
      if (command == "LINER") visited_.insert("liner.scn");
      std::set<std::string> branches;
      if (command == "RND" || command == "RNDSCN") {
        for (const std::string& b : Split(l.argument, '|')) branches.insert(FoldCase(b));
      } else if (command == "SELECT1" || command == "SELECT2" || command == "SELECT3") {
        const std::vector<std::string> row = Split(l.argument, '|');
        if (command == "SELECT1") rows.clear();
        // A row without a caption is not shown.
        if (row.size() == 2 && !row[0].empty()) rows.push_back(FoldCase(row[1]));
        if (command == "SELECT3") branches.insert(rows.begin(), rows.end());
      }
      if (branches.empty() || i + 1 == played.lines.size()) continue;
      passedByRow_[row].insert(l.Where());
      BranchPoint& point = branchPoints_[l.Where()];
      point.what = l.What();
      point.branches.insert(branches.begin(), branches.end());
      point.taken.insert(played.lines[i + 1].Where());
    }
  }

  // The branch points not yet seen to go every way they can.
  std::set<std::string> Untaken() const {
    std::set<std::string> untaken;
    for (const auto& [where, point] : branchPoints_)
      if (point.taken.size() < point.branches.size()) untaken.insert(where);
    return untaken;
  }

  // Whether the routes of this row passed a branch point that another seed may send elsewhere.
  bool RowPassesAny(int row, const std::set<std::string>& points) const {
    const auto passed = passedByRow_.find(row);
    if (passed == passedByRow_.end()) return false;
    for (const std::string& where : passed->second)
      if (points.count(where)) return true;
    return false;
  }

  std::set<std::string> visited_;
  std::map<std::string, BranchPoint> branchPoints_;
  std::map<int, std::set<std::string>> passedByRow_;
};

TEST_F(DemoRoutes, EveryRouteEndsAndTogetherTheyVisitEveryScenarioFile) {
  // Reading as a player does, and starting over from the menu.
  Play({"typed_row1", 1, true, false, SeedOf(1)});
  Play({"new_game_row2", 2, false, true, SeedOf(2)});
  ASSERT_FALSE(HasFatalFailure());
  // Every row of every panel with fast display, each route with a seed of its own; then again
  // the rows whose routes passed a random branch not yet taken every way, with other seeds.
  uint32_t routes = 0;
  const auto playRow = [&](int row) {
    ++routes;
    Play({"route" + std::to_string(routes) + "_row" + std::to_string(row), row, false, false,
          SeedOf(100 + routes)});
  };
  for (int row = 1; row <= 3; ++row) playRow(row);
  // The title's other rows: loading (whose "もどる" leads back to the title) and quitting.
  for (int titleRow = 2; titleRow <= 3; ++titleRow)
    Play(
        {"title_row" + std::to_string(titleRow), 1, false, false, SeedOf(50 + titleRow), titleRow});
  for (std::set<std::string> untaken = Untaken(); !untaken.empty() && !HasFailure();
       untaken = Untaken()) {
    const uint32_t before = routes;
    for (int row = 1; row <= 3 && routes < kMaxRoutes; ++row)
      if (RowPassesAny(row, untaken)) playRow(row);
    if (routes == before) break;
  }
  if (HasFailure()) return;  // the ways taken after a failed route say nothing more
  for (const std::string& where : Untaken()) {
    const BranchPoint& point = branchPoints_.at(where);
    ADD_FAILURE() << point.what << " went " << point.taken.size() << " of its "
                  << point.branches.size() << " ways in " << routes + 4 << " routes";
  }

  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(game()))
    if (FoldCase(entry.path().extension().string()) == ".scn")
      files.push_back(FoldCase(entry.path().filename().string()));
  ASSERT_FALSE(files.empty()) << "no scenario file in " << ZURIK_PROGRAM_DIR;
  for (const std::string& file : files)
    EXPECT_TRUE(visited_.count(file)) << file << " was read on no route";
}

}  // namespace
}  // namespace zurik
