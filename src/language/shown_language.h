#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "kernel/state.h"
#include "kernel/surface.h"
#include "translation/translation.h"
#include "translation/translation_folders.h"

namespace zurik {

class Engine;

// Where the text line being shown started, so it can be shown again in another language.
struct LineStart {
  std::string source;   // the scenario's text, before the name is put in
  std::string context;  // where it stands
  int16_t textX = 0;
  int16_t textY = 0;
  Flag pageBreak = kFalse;
  Flag lineBreak = kFalse;
  Image page;  // the text page as it was before the line
};

// A choice row's caption as the scenario has it, and where its line stands.
struct ChoiceSource {
  std::string caption;
  std::string context;
};

// The language the reader reads the game in: the original, or one of the translations found.
struct ShownLanguage {
  std::vector<FoundTranslation> found;  // in the menu's order
  // The entries of each translation found, read when it is first chosen.
  std::vector<std::shared_ptr<const Translation>> loaded;
  int chosen = -1;  // index into `found`; -1: the original
  // What the command line chose for this run (`--language`), overriding the setting; and the
  // languages of the desktop's user, best first, which the first start follows.
  std::optional<std::string> commandLine;
  std::vector<std::string> desktop;
  // The setting as read (empty: never chosen), kept so that a run whose command line chose for
  // it leaves the player's own choice stored.
  std::string stored;
  bool storedChanged = false;  // the reader chose in this run
  // The text the bookmark screen's title picture was made with.
  std::string bookmarkTitle;
  // The menu bar's captions as the game has them, by item, taken before the first translation.
  std::map<std::string, std::string> menuCaptions;

  std::optional<LineStart> lineStart;  // only kept while translations are found
  // The scenario name last placed, and its file's name in the game folder.
  std::string placedName, placedFile;
  std::array<ChoiceSource, 3> choices;
};

// The chosen translation's entries; null for the original.
const Translation* ChosenTranslation(const Engine& e);
// The tag of the language shown ("ja" for the original).
std::string ShownLanguageTag(const Engine& e);

// Where the line being run stands, as a translation names it (its scenario file and line).
std::string CurrentLineContext(Engine& e);
// The translation of `source` at `context`, or null when the original is shown or the
// translation has none.
const std::string* TranslatedText(const Engine& e, std::string_view context,
                                  std::string_view source);
// An engine's own text as the reader sees it: its translation on `screen`, else itself.
std::string ScreenText(const Engine& e, std::string_view screen, const std::string& text);
// Captions both surfaces of a label with `caption` as the reader sees it on `screen`.
void CaptionLabel(Engine& e, LabelPair& label, std::string_view screen, const std::string& caption);

}  // namespace zurik
