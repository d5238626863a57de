/*
 * Shows story lines in the text window and keeps the window in step with the page buffer. CmdText
 * looks up a translation when the game has any and hands the line to ShowTextLine. ShowTextLine
 * puts in the player's name, then either draws the line at once or sets mTypePos to 1 for the
 * typewriter timer. RefreshTextWindow rebuilds the page and ClearTextPage empties it, while the
 * mnuTxtSpeed check mark holds the fast-display choice.
 */
#include "text/text_window.h"

#include <cmath>
#include <cstdint>

#include "base/text_util.h"
#include "kernel/engine.h"
#include "kernel/graphics_library.h"
#include "kernel/menu.h"
#include "kernel/raster.h"
#include "language/shown_language.h"
#include "settings/settings.h"
#include "translation/screens.h"
#include "text/text_layout.h"

namespace zurik {

namespace {

// mTypePos counts characters in 16 bits and must still reach one past the last character.
constexpr size_t kMaxLineChars = INT16_MAX - 1;

// The fast-display choice is read off the menu item's check mark; with no such item it counts as
// off.
bool FastTextDisplay(Engine& e) {
  const MenuItem* item = FindMenuItem(e.menus, "mnuTxtSpeed");
  return item && item->checked;
}

}  // namespace

int TextLineHeight(const FontSpec& font) {
  // Example: 11 points give 11 × 96 / 72 = 14.67, which rounds to 15 pixels.
  return static_cast<int>(std::lround(font.points * 96.0 / 72.0));
}

void TextOutAnsi(Engine& e, Surface& s, std::string_view text, int x, int y) {
  e.platform.DrawText(s.image, x, y, text, s.font, s.foreColor);
}

void DrawShadowedText(Engine& e, std::string_view text, int x, int y) {
  Surface& buffer = e.controls.PicTextBuffer;
  Surface& window = e.controls.PicText;
  // The shadow is drawn first, kShadowOffset down and right, so the face drawn after it lies on
  // top.
  const Rgb face = buffer.foreColor;
  buffer.foreColor = window.foreColor = kBlack;
  TextOutAnsi(e, buffer, text, x + kShadowOffset, y + kShadowOffset);
  TextOutAnsi(e, window, text, x + kShadowOffset, y + kShadowOffset);
  buffer.foreColor = window.foreColor = face;
  TextOutAnsi(e, buffer, text, x, y);
  TextOutAnsi(e, window, text, x, y);
  e.MarkDirty();
  TellTextDrawn(e, text, y);
}

void RefreshTextWindow(Engine& e) {
  Surface& text = e.controls.PicText;
  // The part of MainPicture under the window, at its left and top, is copied in before the
  // VorColorBlt and VorTransBlt passes.
  BitBlt(text.image, 0, 0, text.width, text.height, e.controls.MainPicture.image, text.left,
         text.top, RasterOp::SrcCopy);
  VorColorBlt(e, text, text.width, text.height, 100);
  VorTransBlt(e, text, text, text.width, text.height, 0, 0, e.controls.PicTextBuffer,
              e.controls.PicTextBuffer.width, e.controls.PicTextBuffer.height);
}

void ClearTextPage(Engine& e) {
  e.globals.gTextX = 0;
  e.globals.gTextY = 0;
  Cls(e.controls.PicTextBuffer);
  RefreshTextWindow(e);
  TellPageCleared(e);
}

Then CmdText(Engine& e, const std::string& text) {
  ShownLanguage& language = e.Part<ShownLanguage>();
  const std::string* translated = nullptr;
  // Games without translations go on exactly as before: nothing is looked up or kept.
  if (!language.found.empty()) {
    std::string context = CurrentLineContext(e);
    translated = TranslatedText(e, context, text);
    // lineStart keeps the source text, its context, the pen, the pending marks and the buffer's
    // image as they stand before this line is shown.
    language.lineStart = LineStart{text,
                                   std::move(context),
                                   e.globals.gTextX,
                                   e.globals.gTextY,
                                   e.window.mPageBreak,
                                   e.window.mLineBreak,
                                   e.controls.PicTextBuffer.image};
  }
  // Only a translation that differs from its source is traced.
  if (translated && *translated != text) e.platform.TraceShown(*translated);
  ShowTextLine(e, translated ? *translated : text, translated != nullptr);
  return Then::Stop;
}

void ShowTextLine(Engine& e, const std::string& text, bool translated) {
  // The hero's name until the player gives another is the translation's too.
  const std::string& given = e.globals.gPlayerName;
  // Example: in a translated line, a name still equal to kDefaultPlayerName becomes the name
  // dialog's translated text, while a name the player entered stays as given.
  const std::string name = translated && given == kDefaultPlayerName
                               ? ScreenText(e, screens::kNameDialog, given)
                               : given;
  // One pass, so a "$" inside the name stays as it is.
  std::string line;
  for (char ch : text) {
    if (ch == '$')
      line += name;
    else
      line += ch;
  }
  e.window.mText = ToUtf32(line);
  if (e.window.mText.size() > kMaxLineChars) e.window.mText.resize(kMaxLineChars);
  e.window.mTextTranslated = translated;
  TellTextLineShown(e, e.window.mText);
  e.controls.PicText.visible = true;
  e.MarkDirty();
  if (FastTextDisplay(e))
    DrawTextFast(e);
  else
    e.window.mTypePos = 1;
}

Then CmdText(Engine& e, const std::string& text, bool translated) {
  ShowTextLine(e, text, translated);
  return Then::Stop;
}

TextMeasure TranslatedMeasure(Engine& e) {
  return [&e](std::u32string_view piece) {
    return e.platform.TextWidth(ToUtf8(piece), e.controls.frmMainFont);
  };
}

void mnuTxtSpeed_Click(Engine& e) {
  const bool fast = !FastTextDisplay(e);
  SetMenuChecked(e, "mnuTxtSpeed", fast);
  // Fast display draws whole lines at once, so the typewriter timer stops; turning it off starts
  // the timer again.
  if (fast)
    StopTimer(e.timers[tmrText]);
  else
    StartTimer(e, e.timers[tmrText]);
}

}  // namespace zurik
