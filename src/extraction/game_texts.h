#pragma once
#include <string>
#include <vector>

#include "translation/game_text.h"
#include "translation/po_file.h"

namespace zurik {

class Platform;

// Every text a player sees in the game of `platform`'s game folder: its scenario files' text
// lines and choice captions (read through the game's command table), the engine's own texts,
// and the title of the help page the help menu opens.
std::vector<GameText> GameTexts(Platform& platform);

// The title of an HTML page ("<title>…</title>"), in UTF-8 (a page in Shift_JIS is decoded).
std::string HtmlTitle(const std::string& page);

// The template (POT) of `texts`: one entry per context and source, with a comment for the
// translator naming where the text stands and the marks to keep, and its file and line as a
// reference; texts of the same context and source are one entry.
PoFile TemplateOf(const std::vector<GameText>& texts, const std::string& project);

}  // namespace zurik
