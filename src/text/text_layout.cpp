/*
 * Places the characters of an original-language text line one at a time, moving a TypewriterPen.
 * BeginStep applies pending page ends and line breaks and turns "^" or ";" into the next pending
 * mark; TypeCharacter then wraps by measured width.
 */
#include "text/text_layout.h"

#include <algorithm>
#include <cstdint>

namespace zurik {

namespace {

int Clamp16(int v) {
  return std::clamp(v, int{INT16_MIN}, int{INT16_MAX});
}

}  // namespace

bool BeginStep(TypewriterPen& pen, char32_t c, int lineStep, TypedStep& step, int& x, int& y) {
  x = pen.x;
  y = pen.y;
  if (pen.pageBreak) {
    step.pageCleared = true;
    pen.x = pen.y = x = y = 0;
    pen.pageBreak = false;
  }
  if (pen.lineBreak) {
    x = 0;
    y += lineStep;
    pen.lineBreak = false;
  }
  if (c == U'^') {
    pen.pageBreak = true;
    step.kind = TypedKind::PageEnd;
    return true;
  }
  if (c == U';') {
    pen.lineBreak = true;
    step.kind = TypedKind::LineBreak;
    return true;
  }
  return false;
}

TypedStep TypeCharacter(TypewriterPen& pen, char32_t c, int windowWidth, int lineStep,
                        const std::function<int(char32_t)>& width) {
  TypedStep step;
  int x = pen.x;
  int y = pen.y;
  if (BeginStep(pen, c, lineStep, step, x, y)) return step;
  const int w = width(c);
  // Example: windowWidth 600 and margin 24 give a limit of 576; a character at x 560, 20 wide,
  // reaches 580 and moves to x 0 one line down.
  if (x + w >= windowWidth - kWrapMargin) {
    x = 0;
    y += lineStep;
  }
  step.x = x;
  step.y = y;
  pen.x = Clamp16(x + w);
  pen.y = Clamp16(y);
  return step;
}

}  // namespace zurik
