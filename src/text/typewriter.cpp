/*
 * Each tmrText tick types one character, or one grapheme cluster of a translation, of mText at
 * mTypePos, which counts from 1. The pen is kept in gTextX and gTextY, and the pending marks in
 * mPageBreak and mLineBreak. A page end or the end of the line shows the next mark and stops
 * typing.
 */
#include <cstdint>

#include "base/text_util.h"
#include "kernel/engine.h"
#include "text/next_mark.h"
#include "text/text_layout.h"
#include "text/text_window.h"
#include "text/translated_layout.h"

namespace zurik {

namespace {

void EndOfText(Engine& e, const char* caption) {
  SetNextMarkCaption(e, caption);
  PlaceNextMark(e);
  // A value of -1 stops the typewriter, since it is not above 0, and is what lets tmrNext_Timer
  // blink the mark.
  e.window.mTypePos = -1;
}

// The next step of the line: a translation one grapheme cluster at a time, laid out by the
// line-breaking rules; the original one character at a time in the game's own layout.
TranslatedStep NextStep(Engine& e, TypewriterPen& pen) {
  const MainWindowState& m = e.window;
  const Surface& buffer = e.controls.PicTextBuffer;
  const int lineStep = TextLineHeight(buffer.font) + kLineSpacing;
  const size_t pos = static_cast<size_t>(m.mTypePos - 1);
  if (m.mTextTranslated)
    return TypeTranslatedGrapheme(pen, m.mText, pos, TranslatedLineWidth(buffer.width), lineStep,
                                  TranslatedMeasure(e));
  const TypedStep typed =
      TypeCharacter(pen, m.mText[pos], buffer.width, lineStep, [&](char32_t ch) {
        return e.platform.TextWidth(ToUtf8(std::u32string_view(&ch, 1)), e.controls.frmMainFont);
      });
  // An original step becomes a TranslatedStep covering exactly one character, so the timer
  // advances both layouts the same way.
  TranslatedStep step;
  static_cast<TypedStep&>(step) = typed;
  step.begin = pos;
  step.end = pos + 1;
  return step;
}

}  // namespace

bool TypewriterIdle(const Engine& e) {
  return e.window.mTypePos <= 0;
}

void tmrText_Timer(Engine& e) {
  MainWindowState& m = e.window;
  if (m.mTypePos <= 0) return;
  HideNextMark(e);
  if (static_cast<size_t>(m.mTypePos) > m.mText.size()) {
    // Past the last character, the mark is "■" when a "^" is pending and "▼" otherwise.
    EndOfText(e, m.mPageBreak == kTrue ? "■" : "▼");
    return;
  }
  TypewriterPen pen{e.globals.gTextX, e.globals.gTextY, m.mPageBreak == kTrue,
                    m.mLineBreak == kTrue};
  const TranslatedStep step = NextStep(e, pen);
  if (step.pageCleared) ClearTextPage(e);
  e.globals.gTextX = static_cast<int16_t>(pen.x);
  e.globals.gTextY = static_cast<int16_t>(pen.y);
  m.mPageBreak = AsFlag(pen.pageBreak);
  m.mLineBreak = AsFlag(pen.lineBreak);
  switch (step.kind) {
    case TypedKind::PageEnd:
      EndOfText(e, "■");
      return;
    case TypedKind::LineBreak:
      // A ";" draws nothing; its break waits in mLineBreak until the next character is typed.
      ++m.mTypePos;
      return;
    case TypedKind::Character:
      DrawShadowedText(
          e, ToUtf8(std::u32string_view(m.mText).substr(step.begin, step.end - step.begin)), step.x,
          step.y);
      // The next step starts at step.end, and one is added because positions count from 1.
      // Example: a cluster at indices 4 and 5 ends at 6, giving mTypePos 7.
      m.mTypePos = static_cast<int16_t>(step.end + 1);
      return;
  }
}

}  // namespace zurik
