#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "translation/game_text.h"

namespace zurik {

class FindingList;
class Translation;

// Where translated text must fit, measured in the font the translation is shown in.
struct TranslatedTextRoom {
  int textWidth = 0;       // the widest line of the text window
  int textLines = 0;       // lines on one page of it
  int captionWidth = 0;    // a choice's row
  std::string playerName;  // put in for "$"
  std::function<int(std::u32string_view)> measure;
  // The report's name for a translation's file.
  std::function<std::string(const std::string&)> shown;
};

// Lays out the translated story text of each file page by page (a page runs from a page end
// "^" or a choice to the next, along the file) and each translated choice caption as the
// engine lays out a translation, and warns at the translation's entry where a page runs below
// the text window or a caption is too wide for its row (the engine cuts it with "…").
void ReportTranslatedOverflow(const std::vector<GameText>& texts, const Translation& translation,
                              const TranslatedTextRoom& room, FindingList& findings);

}  // namespace zurik
