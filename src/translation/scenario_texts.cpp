/*
 * Collects the texts a player sees in the game's scenario files and every place a translation may
 * name. ScenarioTexts reads one file line by line, decoding each from CP932 and keeping text lines
 * and the captions of choice-row commands. GameScenarioTexts runs it over the game folder's .scn
 * files in sorted order. GamePlaces adds to their contexts the liner notes' caption keys, the
 * liner text's block starts and each screen's context.
 */
#include "translation/scenario_texts.h"

#include <algorithm>

#include "base/cp932.h"
#include "base/text_util.h"
#include "port/platform.h"
#include "script/command_table.h"
#include "script/line.h"
#include "script/scenario_file.h"
#include "settings/profile_file.h"
#include "translation/liner_places.h"
#include "translation/screens.h"
#include "translation/translation.h"

namespace zurik {

namespace {

// As many entries as the liner screen can hold.
constexpr int kMaxLinerEntries = 10;

// Matches without regard to case, e.g. "RIK.SCN" counts and "Liner.scn" does not; a bare ".scn" is
// too short.
bool IsScenarioName(const std::string& name) {
  const std::string folded = FoldCase(name);
  return folded.size() > 4 && folded.compare(folded.size() - 4, 4, ".scn") == 0 &&
         folded != "liner.scn";  // the liner notes' texts, not a scenario
}

// The caption of a choice row: what stands before its first "|" (a row without one fails in
// the game and shows nothing).
std::optional<std::string> Caption(const std::string& argument) {
  // E.g. "Go left|label" gives "Go left"; an empty caption, like no caption, yields no text, since
  // ScenarioTexts drops empty sources.
  const size_t bar = argument.find('|');
  if (bar == std::string::npos) return std::nullopt;
  return argument.substr(0, bar);
}

}  // namespace

std::vector<std::string> ContextsOf(const std::vector<GameText>& texts) {
  std::vector<std::string> contexts;
  contexts.reserve(texts.size());
  for (const GameText& t : texts) contexts.push_back(t.context);
  return contexts;
}

std::vector<GameText> ScenarioTexts(std::string_view file, std::string_view bytes,
                                    const CommandTable& commands) {
  std::vector<GameText> texts;
  ScenarioFile scenario{std::string(file), std::string(bytes)};
  while (!scenario.AtEnd()) {
    const RawLine raw = scenario.ReadLine();
    if (raw.bytes.empty()) continue;
    const ParsedLine line = ParseLine(DecodeCp932(raw.bytes));
    GameText text{GameText::Kind::TextLine, ScenarioContext(file, raw.number), "",
                  std::string(file), raw.number};
    // A line without a command is a text line; a known command with a choice-row check gives a
    // caption; any other known command is skipped, and an unknown one leaves the source empty, so
    // it is dropped below.
    if (line.command.empty()) {
      text.source = line.argument;
    } else if (const Command* command = commands.Find(line.command)) {
      const bool caption = command->check == LineCheck::ChoiceRow1 ||
                           command->check == LineCheck::ChoiceRow2 ||
                           command->check == LineCheck::ChoiceRow3;
      if (!caption) continue;
      text.kind = GameText::Kind::Caption;
      text.source = Caption(line.argument).value_or("");
    }
    if (!text.source.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<GameText> GameScenarioTexts(Platform& platform, const CommandTable& commands) {
  const std::string folder = platform.GameFolder();
  auto names = platform.ListFolder(folder).value_or(std::vector<std::string>{});
  // Sorted so texts come in name order whatever order the platform lists; a folder that cannot be
  // listed gives no texts.
  std::sort(names.begin(), names.end());
  std::vector<GameText> texts;
  for (const std::string& name : names) {
    if (!IsScenarioName(name)) continue;
    const auto bytes = platform.ReadFileBytes(folder + name);
    if (!bytes) continue;
    auto more = ScenarioTexts(name, *bytes, commands);
    texts.insert(texts.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
  }
  return texts;
}

std::vector<std::string> GamePlaces(Platform& platform, const CommandTable& commands) {
  std::vector<std::string> places = ContextsOf(GameScenarioTexts(platform, commands));
  const std::string folder = platform.GameFolder();
  // The liner notes' captions and texts.
  if (const auto path = platform.FindFile(folder, "liner.ini"))
    if (const auto bytes = platform.ReadFileBytes(*path)) {
      const ProfileFile file(*bytes);
      // count defaults to 1 and is capped at kMaxLinerEntries; only "name" keys present in the
      // file add a place, at their key's line.
      const int count = file.ReadInt("liner", "count", 1);
      for (int k = 0; k < count && k < kMaxLinerEntries; ++k)
        if (const auto line = file.KeyLine("liner", "name" + std::to_string(k)))
          places.push_back(ScenarioContext(ScenarioPlace(*path, folder), *line));
    }
  if (const auto path = platform.FindFile(folder, "liner.scn"))
    if (const auto bytes = platform.ReadFileBytes(*path))
      for (const int line : LinerBlockLines(*bytes))
        places.push_back(ScenarioContext(ScenarioPlace(*path, folder), line));
  // Every screen gets a place whether or not any of its texts is translated.
  for (const std::string_view screen : screens::kAll) places.push_back(ScreenContext(screen));
  return places;
}

std::string ScenarioPlace(std::string_view path, std::string_view gameFolder) {
  // The game folder is stripped only when the path starts with it exactly; any other path is kept
  // whole.
  if (path.substr(0, gameFolder.size()) == gameFolder) path.remove_prefix(gameFolder.size());
  return std::string(path);
}

}  // namespace zurik
