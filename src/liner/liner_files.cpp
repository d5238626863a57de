/*
 * Reads the liner-notes files into the engine: liner.scn is split into text blocks kept in
 * gLinerText, and liner.ini gives the return scenario, the entry captions and their picture names.
 * Each loader also records in LinerSources where its file lies and the lines its blocks or name
 * keys sit on. Those records are what later let captions and texts be looked up in a translation
 * by scenario context.
 */
#include "liner/liner_files.h"

#include "base/cp932.h"
#include "base/text_util.h"
#include "script/reader.h"
#include "script/scenario_file.h"
#include "settings/profile_file.h"
#include "kernel/engine.h"
#include "liner/liner_widgets.h"
#include "translation/liner_places.h"
#include "translation/scenario_texts.h"

namespace zurik {

namespace {

constexpr const char* kSection = "liner";

std::string ReadFile(Engine& e, const std::string& path) {
  auto bytes = e.platform.ReadFileBytes(path);
  // An unreadable file throws ScenarioError, which fails the scenario line.
  if (!bytes) throw ScenarioError("cannot read " + path);
  return std::move(*bytes);
}

}  // namespace

std::vector<std::string> LinerBlocks(std::string_view bytes) {
  // The liner text breaks lines as scenario files do.
  ScenarioFile file("liner.scn", std::string(bytes));
  std::vector<std::string> blocks;
  std::string gathered;
  while (!file.AtEnd()) {
    std::string line = DecodeCp932(file.ReadLine().bytes);
    // The marker line is cleared, so it adds nothing, and the next block starts empty.
    if (line.find('*') != std::string::npos) {
      blocks.push_back(std::move(gathered));
      gathered.clear();
      line.clear();
    }
    // Empty lines before a block's first text are dropped; later ones stay.
    gathered = gathered.empty() ? line : gathered + "\r\n" + line;
  }
  // The last block is pushed even when empty: no "*" gives one block, and a "*" on the last line
  // gives an empty last block.
  blocks.push_back(std::move(gathered));
  return blocks;
}

LinerIndex ReadLinerIndex(const ProfileFile& file) {
  LinerIndex index;
  // A missing count means 1 and a missing return means "open.scn".
  index.count = file.ReadInt(kSection, "count", 1);
  index.returnTo = TrimSpaces(file.ReadString(kSection, "return", "open.scn"));
  // An out-of-range count returns without names; LoadLinerIndex rejects it after taking returnTo.
  if (index.count < 1 || index.count > kLinerEntries) return index;
  for (int k = 0; k < index.count; ++k) {
    const std::string n = std::to_string(k);
    // A missing name key gives an empty caption.
    index.names.push_back(TrimSpaces(file.ReadString(kSection, "name" + n, "")));
    index.pictures.push_back(TrimSpaces(file.ReadString(kSection, "grp" + n, "")));
  }
  return index;
}

void LoadLinerText(Engine& e, const std::string& path) {
  const std::string bytes = ReadFile(e, path);
  const std::vector<std::string> blocks = LinerBlocks(bytes);
  // Ten "*" lines make 11 blocks, one more than kLinerEntries, and fail.
  if (blocks.size() > kLinerEntries)
    throw ScenarioError("liner.scn has " + std::to_string(blocks.size()) + " texts; at most " +
                        std::to_string(kLinerEntries) + " (" + std::to_string(kLinerEntries - 1) +
                        " lines with \"*\")");
  // Only the first blocks.size() entries are overwritten.
  for (size_t k = 0; k < blocks.size(); ++k) e.globals.gLinerText[k] = blocks[k];
  LinerSources& sources = e.Part<LinerWidgets>().sources;
  sources.textPlace = ScenarioPlace(path, e.globals.gAppPath);
  sources.blockLines = LinerBlockLines(bytes);
}

void LoadLinerIndex(Engine& e) {
  const std::string path = DataPath(e, "liner.ini");
  const ProfileFile file(ReadFile(e, path));
  const LinerIndex index = ReadLinerIndex(file);
  // The return scenario is stored and the list emptied before the count is checked, so a bad count
  // throws with the list empty and listIndex at -1.
  e.globals.gLinerReturn = index.returnTo;
  DropDownList& list = e.Part<LinerWidgets>().list;
  list.items.clear();
  list.listIndex = -1;
  if (index.count < 1 || index.count > kLinerEntries)
    throw ScenarioError("liner.ini: count " + std::to_string(index.count) +
                        " is not an entry count from 1 to " + std::to_string(kLinerEntries));
  LinerSources& sources = e.Part<LinerWidgets>().sources;
  sources.indexPlace = ScenarioPlace(path, e.globals.gAppPath);
  sources.names = index.names;
  sources.nameLines.clear();
  for (size_t k = 0; k < index.names.size(); ++k)
    sources.nameLines.push_back(file.KeyLine(kSection, "name" + std::to_string(k)).value_or(0));
  list.items = index.names;
  // Picture entries past the count keep their earlier names.
  for (size_t k = 0; k < index.pictures.size(); ++k) e.globals.gLinerGrp[k] = index.pictures[k];
}

}  // namespace zurik
