#include <algorithm>
#include <cstdint>

#include "base/text_util.h"
#include "script/reader.h"
#include "kernel/engine.h"
#include "kernel/window_close.h"
#include "text/next_mark.h"
#include "text/text_layout.h"
#include "text/text_window.h"
#include "text/translated_layout.h"

namespace zurik {

namespace {

// Every step runs even when one before it failed; the failures are told at the end.
struct FastDrawing {
  Engine& e;
  bool failed = false;

  // The text position is 16-bit: a move past its range fails and leaves the position as it is.
  void Grow(int16_t& position, int by) {
    const int next = position + by;
    if (next > INT16_MAX) {
      failed = true;
      return;
    }
    position = static_cast<int16_t>(next);
  }

  void DrawChunk(const std::u32string& chunk) {
    DrawShadowedText(e, ToUtf8(chunk), e.globals.gTextX, e.globals.gTextY);
  }
};

void ReportFailure(Engine& e) {
  ReportLine(e, "text runs below the last position the text window can count (32767)");
  e.MessageBox("TextDraw Error!!", "Zu.Rik", MsgIcon::None, MsgButtons::Ok);
  QuitNow(e);
}

// A translation is laid out as the typewriter lays it out, all at once: the text up to the
// first "^".
void DrawTranslatedFast(Engine& e) {
  MainWindowState& m = e.window;
  const Surface& buffer = e.controls.PicTextBuffer;
  const int lineStep = TextLineHeight(buffer.font) + kLineSpacing;
  const TextMeasure measure = TranslatedMeasure(e);
  TypewriterPen pen{e.globals.gTextX, e.globals.gTextY, false, m.mLineBreak == kTrue};
  for (size_t pos = 0; pos < m.mText.size();) {
    const TranslatedStep step = TypeTranslatedGrapheme(
        pen, m.mText, pos, TranslatedLineWidth(buffer.width), lineStep, measure);
    if (step.kind == TypedKind::PageEnd) break;
    if (step.kind == TypedKind::Character)
      DrawShadowedText(
          e, ToUtf8(std::u32string_view(m.mText).substr(step.begin, step.end - step.begin)), step.x,
          step.y);
    pos = step.end;
  }
  e.globals.gTextX = static_cast<int16_t>(pen.x);
  e.globals.gTextY = static_cast<int16_t>(pen.y);
  m.mPageBreak = AsFlag(pen.pageBreak);
  m.mLineBreak = AsFlag(pen.lineBreak);
}

}  // namespace

void DrawTextFast(Engine& e) {
  MainWindowState& m = e.window;
  Globals& g = e.globals;
  FastDrawing d{e};

  m.mFastDrawing = kTrue;
  m.mTypePos = 1;
  HideNextMark(e);
  if (m.mPageBreak == kTrue) {
    ClearTextPage(e);
    m.mPageBreak = kFalse;
  }
  if (m.mTextTranslated) {
    DrawTranslatedFast(e);
    e.MarkDirty();
    m.mTypePos = -1;
    SetNextMarkCaption(e, m.mPageBreak == kTrue ? "■" : "▼");
    PlaceNextMark(e);
    m.mFastDrawing = kFalse;
    return;
  }
  // Only the text before the first "^" is shown.
  if (const size_t caret = m.mText.find(U'^'); caret != std::u32string::npos) {
    m.mText.resize(caret);
    m.mPageBreak = kTrue;
  } else {
    m.mPageBreak = kFalse;
  }
  if (m.mLineBreak == kTrue) {
    g.gTextX = 0;
    d.Grow(g.gTextY, kFastLineStep);
  }
  for (;;) {
    const size_t fits =
        static_cast<size_t>(std::max(0, kFastLineChars - g.gTextX / kFastCharWidth));
    if (fits >= m.mText.size()) break;
    d.DrawChunk(m.mText.substr(0, fits));
    m.mText.erase(0, fits);
    g.gTextX = 0;
    d.Grow(g.gTextY, kFastLineStep);
  }
  // A ";" counts only in the last, partial line; what follows it is dropped.
  if (const size_t semicolon = m.mText.find(U';'); semicolon != std::u32string::npos) {
    m.mText.resize(semicolon);
    m.mLineBreak = AsFlag(!m.mText.empty());
  } else {
    m.mLineBreak = kFalse;
  }
  d.DrawChunk(m.mText);
  d.Grow(g.gTextX, kFastCharWidth * static_cast<int>(m.mText.size()));
  e.MarkDirty();
  m.mTypePos = -1;
  SetNextMarkCaption(e, m.mPageBreak == kTrue ? "■" : "▼");
  PlaceNextMark(e);
  m.mFastDrawing = kFalse;
  if (d.failed) ReportFailure(e);
}

}  // namespace zurik
