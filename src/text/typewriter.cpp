#include <algorithm>
#include <cstdint>

#include "base/text_util.h"
#include "shell/engine.h"
#include "text/next_mark.h"
#include "text/text_layout.h"
#include "text/text_window.h"

namespace zurik {

namespace {

// Text that runs far below the window keeps being drawn out of sight; its position stops at
// the largest value the 16-bit position holds instead of overflowing.
int16_t Clamp16(int v) {
  return static_cast<int16_t>(std::clamp(v, int{INT16_MIN}, int{INT16_MAX}));
}

void EndOfText(Engine& e, const char* caption) {
  SetNextMarkCaption(e, caption);
  PlaceNextMark(e);
  e.m.mTypePos = -1;
}

}  // namespace

bool TypewriterIdle(const Engine& e) {
  return e.m.mTypePos <= 0;
}

void tmrText_Timer(Engine& e) {
  MainWindowState& m = e.m;
  if (m.mTypePos <= 0) return;
  HideNextMark(e);
  if (static_cast<size_t>(m.mTypePos) > m.mText.size()) {
    EndOfText(e, m.mPageBreak == kTrue ? "■" : "▼");
    return;
  }

  const Surface& buffer = e.c.PicTextBuffer;
  const int lineStep = TextLineHeight(buffer.font) + kLineSpacing;
  int x = e.g.gTextX;
  int y = e.g.gTextY;
  if (m.mPageBreak == kTrue) {
    ClearTextPage(e);
    x = y = 0;
    m.mPageBreak = kFalse;
  }
  // The pen move is kept only once a character is drawn, so ";;" makes one new line.
  if (m.mLineBreak == kTrue) {
    x = 0;
    y += lineStep;
    m.mLineBreak = kFalse;
  }

  const char32_t c = m.mText[m.mTypePos - 1];
  if (c == U'^') {
    m.mPageBreak = kTrue;
    EndOfText(e, "■");
    return;
  }
  if (c == U';') {
    m.mLineBreak = kTrue;
    ++m.mTypePos;
    return;
  }

  const std::string glyph = ToUtf8(std::u32string_view(&c, 1));
  const int width = e.platform.TextWidth(glyph, e.c.frmMainFont);
  if (x + width >= buffer.width - kWrapMargin) {
    x = 0;
    y += lineStep;
  }
  DrawShadowedText(e, glyph, x, y);
  e.g.gTextX = Clamp16(x + width);
  e.g.gTextY = Clamp16(y);
  ++m.mTypePos;
}

}  // namespace zurik
