/*
 * Checks a game folder without running it. GameCheck queues every scenario file of the folder in
 * name order and lets the liner-notes check add the scenario references it finds. It then loads
 * the queued files one by one, and each load can add references that queue further files. When
 * nothing is left to load, labels named by references become extra entry points of their files.
 * Each file's flow graph is then walked from those entries to report flow and text-fit problems,
 * and all findings gather in one FindingList.
 */
#include "check/check.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/text_util.h"
#include "check/flow_graph.h"
#include "check/game_files.h"
#include "check/line_rules.h"
#include "check/liner_check.h"
#include "check/scenario_source.h"
#include "check/text_fit.h"
#include "port/platform.h"
#include "settings/settings.h"
#include "kernel/geometry.h"
#include "text/text_layout.h"

namespace zurik {

namespace {

constexpr const char* kStartScenario = "open.scn";

struct CheckedFile {
  ScenarioSource source;
  std::vector<LineFlow> flows;
  std::set<size_t> entries{0};  // the start, and the labels other files open it at
};

// The folded name must end in ".scn" with at least one character before it, so ".scn" alone is not
// a scenario.
bool IsScenarioName(const std::string& name) {
  const std::string folded = FoldCase(name);
  return folded.size() > 4 && folded.compare(folded.size() - 4, 4, ".scn") == 0 &&
         folded != "liner.scn";  // the liner notes' texts, not a scenario
}

class GameCheck {
 public:
  GameCheck(Platform& platform, const std::string& folder)
      : platform_(platform), files_(platform, folder) {}

  CheckReport Run();

 private:
  // A path is queued only once: not when it is already loaded, and not while it is waiting.
  void Queue(const std::string& path) {
    if (!checked_.count(path) && std::find(queue_.begin(), queue_.end(), path) == queue_.end())
      queue_.push_back(path);
  }
  void Load(const std::string& path);
  void LinkReferences();
  TextWindowShape Window();

  Platform& platform_;
  GameFiles files_;
  FindingList findings_;
  std::vector<ScenarioReference> references_;
  LineRules rules_{files_, findings_, references_};
  std::vector<std::string> queue_;
  std::map<std::string, CheckedFile> checked_;
  std::map<char32_t, int> widths_;
};

void GameCheck::Load(const std::string& path) {
  const std::string shown = files_.Shown(path);
  // The entry is made before reading, so an unreadable file still counts as checked and is never
  // queued again; it is checked as an empty source with one error.
  CheckedFile& file = checked_[path];
  const auto bytes = files_.Read(path);
  if (!bytes) findings_.Error(shown, 0, "the file cannot be read");
  file.source = ReadScenarioSource(path, shown, bytes.value_or(""), findings_);
  // The line rules may append to references_, and Run's loop then follows the new ones.
  file.flows = rules_.Check(file.source);
}

// Each scenario another file opens is checked too, and a label it is opened at must be there.
void GameCheck::LinkReferences() {
  for (const ScenarioReference& r : references_) {
    const auto path = files_.Find(r.name).path;
    if (!path || !r.label) continue;
    // Run's loop has already loaded every reference whose file was found, so the target is in
    // checked_.
    CheckedFile& target = checked_[*path];
    if (const auto at = target.source.JumpTarget(*r.label))
      target.entries.insert(*at);
    else
      findings_.Error(r.fromFile, r.fromLine,
                      r.command + ": no label \"" + *r.label + "\" in " + target.source.shown +
                          " (the game ends with its label error)");
  }
}

TextWindowShape GameCheck::Window() {
  const FontSpec font{kDefaultFontName, 18};
  TextWindowShape w;
  w.width = kSceneWidth;
  w.height = kSceneHeight;
  w.lineHeight = TextLineHeight(font);
  w.lineStep = w.lineHeight + kLineSpacing;
  w.playerName = kDefaultPlayerName;
  // Each character is measured once and then cached in widths_. The lambda captures this, so the
  // shape is only usable while the GameCheck lives.
  w.width_of = [this, font](char32_t c) {
    const auto it = widths_.find(c);
    if (it != widths_.end()) return it->second;
    std::string glyph;
    AppendUtf8(glyph, c);
    return widths_[c] = platform_.TextWidth(glyph, font);
  };
  return w;
}

CheckReport GameCheck::Run() {
  CheckReport report;
  report.folder = files_.Folder();
  const auto names = platform_.ListFolder(files_.Folder());
  // An unreadable folder stops the check here with no findings, and ExitStatus then gives 2.
  if (!names) {
    report.folderReadable = false;
    return report;
  }
  if (!files_.Find(kStartScenario).path)
    findings_.Error(kStartScenario, 0, "the game starts with this file, and it is missing");
  std::vector<std::string> sorted = *names;
  std::sort(sorted.begin(), sorted.end());
  for (const std::string& name : sorted)
    if (IsScenarioName(files_.Shown(files_.Folder() + name))) Queue(files_.Folder() + name);
  CheckLinerFiles(files_, findings_, references_);
  // `done` counts the references already queued. Each Load can append references, so new ones are
  // queued before the next file is taken from the front of the queue.
  for (size_t done = 0;;) {
    for (; done < references_.size(); ++done)
      if (const auto path = files_.Find(references_[done].name).path) Queue(*path);
    if (queue_.empty()) break;
    const std::string path = queue_.front();
    queue_.erase(queue_.begin());
    Load(path);
  }
  LinkReferences();
  const TextWindowShape window = Window();
  for (const auto& [path, file] : checked_) {
    const FlowGraph graph = BuildFlowGraph(file.source, file.flows);
    const std::vector<size_t> entries(file.entries.begin(), file.entries.end());
    ReportFlowProblems(file.source, file.flows, graph, Reachable(graph, entries), findings_);
    ReportTextBelowWindow(file.source, file.flows, graph, entries, window, findings_);
  }
  report.findings = findings_.Sorted();
  report.caseOnlyNames = files_.CaseOnlyNames();
  return report;
}

}  // namespace

CheckReport CheckGame(Platform& platform, const std::string& folder) {
  return GameCheck(platform, folder).Run();
}

}  // namespace zurik
