/*
 * Checks one translation of the game, named by a language tag, without running the game. Run
 * confirms the game folder can be listed, gathers the game's texts, checks that the tag is valid
 * and that a translation with it exists, then loads it and passes it in turn through Problem for
 * its load problems, Entries for stale entries, Texts for counts and untranslated or fuzzy texts,
 * and Fit for overflow. Findings and the summary accumulate in the class and become the report.
 */
#include "check/language_check.h"

#include <map>
#include <string_view>
#include <regex>
#include <set>
#include <utility>

#include "check/translation_fit.h"
#include "extraction/game_texts.h"
#include "kernel/geometry.h"
#include "settings/settings.h"
#include "text/text_layout.h"
#include "text/translated_layout.h"
#include "base/text_util.h"
#include "port/platform.h"
#include "translation/scenario_texts.h"
#include "translation/screens.h"
#include "translation/translation.h"
#include "translation/translation_folders.h"

namespace zurik {

namespace {

// A text in a finding, quoted on one line.
std::string Quoted(const std::string& text) {
  // Other characters are copied unchanged; "a\nb" becomes the quoted text a\nb with a backslash
  // and n in place of the newline.
  std::string out = "\"";
  for (const char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

// Lives for one Run; texts_ is filled by Run before Entries, Texts and Fit read it.
class TranslationCheck {
 public:
  TranslationCheck(Platform& platform, std::string tag)
      : platform_(platform), tag_(std::move(tag)), folder_(platform.GameFolder()) {}

  CheckReport Run();

 private:
  // A path as the report names it: relative to the game folder when it lies there.
  std::string Shown(const std::string& path) const { return ScenarioPlace(path, folder_); }
  // A problem of the translation's files, "FILE:LINE: message" or "FILE: message", as an error.
  void Problem(const std::string& problem);
  void Entries(const Translation& translation);
  void Texts(const Translation& translation);
  void Fit(const Translation& translation);

  Platform& platform_;
  std::string tag_;
  std::string folder_;
  FindingList findings_;
  TranslationSummary summary_;
  std::vector<GameText> texts_;
};

void TranslationCheck::Problem(const std::string& problem) {
  static const std::regex kPlaced(R"(^(.*?):([0-9]+): (.*)$)");
  static const std::regex kFile(R"(^(.*?): (.*)$)");
  std::smatch m;
  if (std::regex_match(problem, m, kPlaced))
    findings_.Error(Shown(m[1]), std::stoi(m[2]), m[3]);
  else if (std::regex_match(problem, m, kFile))
    findings_.Error(Shown(m[1]), 0, m[2]);
  else
    findings_.Error("translations/" + tag_ + "/", 0, problem);
}

// Entries the game no longer has: their place is gone, or another text stands there now.
void TranslationCheck::Entries(const Translation& translation) {
  // Places are the contexts the game has; sources pair each context with the text standing there.
  std::set<std::string> places;
  std::set<std::pair<std::string, std::string>> sources;
  for (const GameText& t : texts_) {
    places.insert(t.context);
    sources.insert({t.context, t.source});
  }
  // Every screen's context counts as a place as well, so entries for screens are not called stale.
  for (const std::string_view screen : screens::kAll) places.insert(ScreenContext(screen));
  const std::string merge = " (zurik --extract-text --merge " + tag_ + " brings it up to date)";
  for (const TranslationEntry& e : translation.Entries()) {
    // The stale-text warning is given only when the place still exists, so an entry gets at most
    // one of the two.
    if (!places.count(e.context))
      findings_.Warning(Shown(e.file), e.line,
                        "the context \"" + e.context + "\" names no place in the game" + merge);
    else if (!sources.count({e.context, e.source}))
      findings_.Warning(
          Shown(e.file), e.line,
          "the source text " + Quoted(e.source) + " no longer stands at " + e.context + merge);
  }
}

void TranslationCheck::Texts(const Translation& translation) {
  std::map<std::pair<std::string, std::string>, const TranslationEntry*> entries;
  const std::vector<TranslationEntry> all = translation.Entries();
  // Pointers into `all`, which stays alive for the whole method; a later entry with the same
  // context and source replaces an earlier one.
  for (const TranslationEntry& e : all) entries[{e.context, e.source}] = &e;
  std::set<std::pair<std::string, std::string>> seen;
  for (const GameText& t : texts_) {
    // A text met again with the same context and source is counted and reported once.
    if (!seen.insert({t.context, t.source}).second) continue;
    ++summary_.texts;
    const auto it = entries.find({t.context, t.source});
    if (it == entries.end()) {
      ++summary_.untranslated;
      findings_.Warning(
          t.file, t.line,
          "untranslated, no entry in translations/" + tag_ + "/: " + Quoted(t.source));
      continue;
    }
    const TranslationEntry& e = *it->second;
    // Each distinct text lands in exactly one count; fuzzy is decided before differing marks and
    // before empty text.
    if (e.fuzzy) {
      ++summary_.fuzzy;
      findings_.Warning(Shown(e.file), e.line,
                        "fuzzy, so the original is shown: " + e.context + " " + Quoted(t.source));
    } else if (e.marksDiffer) {
      ++summary_.untranslated;  // told where it was read
    } else if (e.text.empty()) {
      ++summary_.untranslated;
      findings_.Warning(Shown(e.file), e.line,
                        "untranslated: " + e.context + " " + Quoted(t.source));
    } else {
      ++summary_.translated;
    }
  }
}

// Laid out as the engine lays a translation out: in the story font at its size at start, in
// the face the platform takes for the language, within the text window and the choice rows.
void TranslationCheck::Fit(const Translation& translation) {
  // Measuring needs the platform's face for this language; the language is set back to empty
  // afterwards.
  platform_.SetTextLanguage(tag_);
  const FontSpec font{kDefaultFontName, 18};
  const int lineHeight = TextLineHeight(font);
  TranslatedTextRoom room;
  room.textWidth = TranslatedLineWidth(kSceneWidth);
  // Page lines come from the scene height and the line height of the 18-point default font plus
  // spacing; captions get the width of the first choice row.
  room.textLines = TranslatedPageLines(kSceneHeight, lineHeight, lineHeight + kLineSpacing);
  room.captionWidth = geometry::SelectRow(0).width;
  const std::string* name =
      translation.Find(ScreenContext(screens::kNameDialog), kDefaultPlayerName);
  // The name dialog's own translation of the default player name is used when it exists, otherwise
  // the untranslated default.
  room.playerName = name ? *name : kDefaultPlayerName;
  // Widths are remembered per piece, so a repeated piece is measured once; the lambda holds
  // references and is valid only during this call.
  std::map<std::u32string, int> widths;
  room.measure = [&](std::u32string_view piece) {
    const auto [it, fresh] = widths.try_emplace(std::u32string(piece), 0);
    if (fresh) it->second = platform_.TextWidth(ToUtf8(piece), font);
    return it->second;
  };
  room.shown = [this](const std::string& path) { return Shown(path); };
  ReportTranslatedOverflow(texts_, translation, room, findings_);
  platform_.SetTextLanguage("");
}

CheckReport TranslationCheck::Run() {
  CheckReport report;
  report.folder = folder_;
  summary_.language = tag_;
  // Returns at once with folderReadable false, with no findings and no translation summary filled
  // in.
  if (!platform_.ListFolder(folder_)) {
    report.folderReadable = false;
    return report;
  }
  texts_ = GameTexts(platform_);
  const std::string where = "translations/" + tag_ + "/";
  bool found = false;
  for (const FoundTranslation& f : FindTranslations(platform_)) found = found || f.tag == tag_;
  // The tag is judged before it is looked for, so an invalid tag gets only that error and nothing
  // is loaded.
  if (!IsLanguageTag(tag_)) {
    findings_.Error(where, 0, "\"" + tag_ + "\" is not a language tag such as \"en\" or \"pt-BR\"");
  } else if (!found) {
    findings_.Error(where, 0,
                    "the game has no translation " + tag_ +
                        "; make one from the template that zurik --extract-text writes");
  } else {
    std::vector<std::string> problems;
    // The marks and the file's own problems are told as it is read.
    Translation translation = LoadTranslation(platform_, tag_, problems);
    for (const std::string& p : problems) Problem(p);
    Entries(translation);
    Texts(translation);
    Fit(translation);
  }
  report.findings = findings_.Sorted();
  report.translation = summary_;
  return report;
}

}  // namespace

CheckReport CheckTranslation(Platform& platform, const std::string& tag) {
  return TranslationCheck(platform, tag).Run();
}

}  // namespace zurik
