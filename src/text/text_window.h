#pragma once
#include <string>
#include <string_view>

#include "script/reader.h"
#include "text/translated_layout.h"

namespace zurik {

class Engine;
struct Surface;

// A line of story text: the player's name put in for "$", then typed out (or drawn at once
// under fast text display). Stops the chain; the reader's click goes on.
// The line is shown in the reader's language: its translation where the chosen one has it.
Then CmdText(Engine& e, const std::string& text);
// Shows a text line (with its marks, the name not yet put in) from the text cursor on;
// `translated`: it is a translation's (mTextTranslated set), laid out by the line-breaking rules
// rather than the original's cells.
void ShowTextLine(Engine& e, const std::string& text, bool translated);
// A text line shown as it is, a translation's (`translated`) or the original's, without looking
// it up.
Then CmdText(Engine& e, const std::string& text, bool translated);
// Widths of translated text: each piece measured in the text font, as the platform draws it.
TextMeasure TranslatedMeasure(Engine& e);

// Rebuilds the text window from the scene under it, tinted, and the page's text.
void RefreshTextWindow(Engine& e);
// Empties the page: the next text starts at the top left.
void ClearTextPage(Engine& e);
// Draws mText at once: 24 pixels a character, 25 characters a line.
void DrawTextFast(Engine& e);
// Draws `text` (UTF-8) with its cell's top-left at (x, y) in the surface's font and current
// text colour, leaving the background as it is.
void TextOutAnsi(Engine& e, Surface& s, std::string_view text, int x, int y);

// The typewriter: one character per tick.
void tmrText_Timer(Engine& e);
// True while a tick of the typewriter would change nothing: no line is being typed.
bool TypewriterIdle(const Engine& e);
// Blinks the next mark while the story waits for the reader.
void tmrNext_Timer(Engine& e);
// "文字高速表示(&T)": fast text display on or off.
void mnuTxtSpeed_Click(Engine& e);

}  // namespace zurik
