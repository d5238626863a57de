/*
 * Gathers every text a player sees in a game and turns the texts into a gettext template.
 * GameTexts collects the scenario lines and captions, the liner notes, the engine's texts and the
 * help page title, in that order. TemplateOf folds them into one entry per context and source, in
 * the order they are first met, each with comments from Describe and file:line references. A liner
 * or help file that is missing or can't be read is skipped without an error.
 */
#include "extraction/game_texts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "base/cp932.h"
#include "base/text_util.h"
#include "extraction/engine_texts.h"
#include "game/command_table.h"
#include "liner/liner_files.h"
#include "settings/profile_file.h"
#include "translation/liner_places.h"
#include "port/platform.h"
#include "translation/marks.h"
#include "translation/scenario_texts.h"
#include "translation/screens.h"
#include "translation/translation.h"

namespace zurik {

namespace {

constexpr const char* kHelpPage = "index.htm";

// What the translator is told about an engine text on `screen`.
std::string EngineComment(const std::string& screen) {
  if (screen == screens::kMenu)
    return "The menu bar. \"&\" marks the key that chooses the item; \"\\t\" sets its shortcut "
           "apart.";
  if (screen == screens::kMessage) return "A message box of the engine.";
  if (screen == screens::kBookmarks) return "The bookmark screen.";
  if (screen == screens::kLiner) return "The liner notes' screen.";
  if (screen == screens::kHiddenWindow) return "Over the scene while the text window is hidden.";
  if (screen == screens::kHelp)
    return "The title of the help page (" + std::string(kHelpPage) + ").";
  return "The dialog \"" + screen + "\".";
}

// What the translator is told about a text, besides its place.
std::string Describe(const GameText& t) {
  // Scenario kinds name their file and line; engine texts fall out of the switch and are described
  // by their screen.
  switch (t.kind) {
    case GameText::Kind::TextLine: {
      std::string s = t.file + " line " + std::to_string(t.line) + ": story text";
      // The note about marks is added only when the source holds one of kTextMarks.
      if (t.source.find_first_of(kTextMarks) != std::string::npos)
        s += "; keep its marks: ^ ends the page, ; a line, $ is the player's name";
      return s;
    }
    case GameText::Kind::Caption:
      return t.file + " line " + std::to_string(t.line) + ": a choice, one line of the panel";
    case GameText::Kind::LinerText:
      return t.file + " line " + std::to_string(t.line) +
             ": a text of the liner notes, shown in a box that scrolls; its line ends are kept";
    case GameText::Kind::LinerCaption:
      return t.file + " line " + std::to_string(t.line) + ": an entry of the liner notes' list";
    case GameText::Kind::Engine:
      break;
  }
  // The screen is what follows the common prefix that ScreenContext puts on every screen context.
  const std::string screen = t.context.substr(ScreenContext("").size());
  // A text with the number placeholder gets an extra note to keep it.
  if (t.source.find(kNumberPlaceholder) != std::string::npos)
    return EngineComment(screen) + " {n} is where the number goes: keep it.";
  return EngineComment(screen);
}

// The liner notes' list of entries (liner.ini) and their texts (liner.scn), as the liner screen
// reads them.
void AddLinerTexts(Platform& platform, std::vector<GameText>& texts) {
  const std::string folder = platform.GameFolder();
  // Returns the file's place relative to the game folder together with its bytes, or nothing if
  // the file is not found or can't be read.
  const auto read = [&](const char* name) -> std::optional<std::pair<std::string, std::string>> {
    const auto path = platform.FindFile(folder, name);
    if (!path) return std::nullopt;
    const auto bytes = platform.ReadFileBytes(*path);
    if (!bytes) return std::nullopt;
    return std::pair{ScenarioPlace(*path, folder), *bytes};
  };
  if (const auto index = read("liner.ini")) {
    const ProfileFile file(index->second);
    const LinerIndex liner = ReadLinerIndex(file);
    for (size_t k = 0; k < liner.names.size(); ++k) {
      const int line = file.KeyLine("liner", "name" + std::to_string(k)).value_or(0);
      // Empty names are skipped, but k still advances, so each key stays paired with its own name.
      if (!liner.names[k].empty())
        texts.push_back({GameText::Kind::LinerCaption, ScenarioContext(index->first, line),
                         liner.names[k], index->first, line});
    }
  }
  if (const auto notes = read("liner.scn")) {
    const std::vector<std::string> blocks = LinerBlocks(notes->second);
    const std::vector<int> lines = LinerBlockLines(notes->second);
    // Blocks and their starting lines are paired by index, stopping at the shorter list.
    for (size_t k = 0; k < blocks.size() && k < lines.size(); ++k)
      if (!blocks[k].empty())
        texts.push_back({GameText::Kind::LinerText, ScenarioContext(notes->first, lines[k]),
                         blocks[k], notes->first, lines[k]});
  }
}

}  // namespace

std::string HtmlTitle(const std::string& page) {
  // The tags are searched in a case-folded copy, so <TITLE> matches too, but the title is cut from
  // the original page at the offsets found in the copy.
  const std::string folded = FoldCase(page);
  const size_t open = folded.find("<title>");
  if (open == std::string::npos) return "";
  // 7 is the length of "<title>".
  const size_t start = open + 7;
  const size_t end = folded.find("</title>", start);
  if (end == std::string::npos) return "";
  const std::string title = page.substr(start, end - start);
  // A valid UTF-8 title is kept as it is; anything else is decoded as CP932. Either way the result
  // is trimmed.
  return TrimSpaces(IsValidUtf8(title) ? title : DecodeCp932(title));
}

std::vector<GameText> GameTexts(Platform& platform) {
  std::vector<GameText> texts = GameScenarioTexts(platform, GameCommands());
  AddLinerTexts(platform, texts);
  for (GameText& t : EngineTexts()) texts.push_back(std::move(t));
  if (const auto path = platform.FindFile(platform.GameFolder(), kHelpPage))
    if (const auto page = platform.ReadFileBytes(*path)) {
      const std::string title = HtmlTitle(*page);
      // An empty or missing title adds nothing.
      if (!title.empty())
        texts.push_back({GameText::Kind::Engine, ScreenContext(screens::kHelp), title,
                         ScreenContext(screens::kHelp), 0});
    }
  return texts;
}

PoFile TemplateOf(const std::vector<GameText>& texts, const std::string& project) {
  PoFile pot;
  PoEntry header;
  // The header is marked fuzzy and holds placeholder fields, as gettext templates do, for msginit
  // or an editor to fill in.
  header.flags = {"fuzzy"};
  header.translatorComments = {
      "The texts of " + project + " to translate. Start a translation with msginit or Poedit,",
      "put it in translations/LANG/ in the game folder. In story text, ^ ends the page, ; starts",
      "a new line and $ is the player's name: keep them as they are; write a semicolon of the",
      "text itself as a full-width one or a comma."};
  header.strs = {"Project-Id-Version: " + project +
                 "\n"
                 "Report-Msgid-Bugs-To: \n"
                 "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
                 "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
                 "Language-Team: LANGUAGE <LL@li.org>\n"
                 "Language: \n"
                 "MIME-Version: 1.0\n"
                 "Content-Type: text/plain; charset=UTF-8\n"
                 "Content-Transfer-Encoding: 8bit\n"};
  pot.entries.push_back(std::move(header));
  // Holds the index of each (context, source) pair's entry; the header sits at 0, so the first
  // text gets index 1.
  std::map<std::pair<std::string, std::string>, size_t> at;
  for (const GameText& t : texts) {
    // try_emplace records the index only for a pair not seen before; a duplicate finds the earlier
    // entry instead.
    const auto [it, fresh] = at.try_emplace({t.context, t.source}, pot.entries.size());
    if (fresh) {
      PoEntry e;
      e.context = t.context;
      e.id = t.source;
      e.strs = {""};
      pot.entries.push_back(std::move(e));
    }
    PoEntry& e = pot.entries[it->second];
    const std::string comment = Describe(t);
    // Each comment is added once per entry, so two identical lines of one file share one note but
    // keep both references.
    if (std::find(e.extractedComments.begin(), e.extractedComments.end(), comment) ==
        e.extractedComments.end())
      e.extractedComments.push_back(comment);
    if (t.line > 0) e.references.push_back(t.file + ":" + std::to_string(t.line));
  }
  return pot;
}

}  // namespace zurik
