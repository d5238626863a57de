#pragma once
#include <functional>
#include <string_view>

#include "port/platform.h"

namespace zurik {

class Engine;

constexpr int kShadowOffset = 2;
constexpr int kWrapMargin = 24;  // from the right edge of the window
constexpr int kLineSpacing = 15;
// Fast display counts characters instead of measuring them.
constexpr int kFastCharWidth = 24;
constexpr int kFastLineChars = 25;
constexpr int kFastLineStep = 39;

// The typewriter's pen on the page: where the next character goes, and the marks pending.
struct TypewriterPen {
  int x = 0;               // gTextX
  int y = 0;               // gTextY
  bool pageBreak = false;  // mPageBreak: the page is emptied before the next character
  bool lineBreak = false;  // mLineBreak: the next character starts a new line
};
enum class TypedKind { Character, LineBreak, PageEnd };
struct TypedStep {
  TypedKind kind = TypedKind::Character;
  bool pageCleared = false;  // the page was emptied first
  int x = 0;                 // where the character's cell stands (a Character only)
  int y = 0;
};
// The start of each step of the typewriter, before `c` is placed: a pending page end empties the
// page (the pen to the top left), a pending line break moves the place (`x`, `y`) down a line,
// and "^" or ";" becomes the pending mark. True when `c` is such a mark: the step is then done.
bool BeginStep(TypewriterPen& pen, char32_t c, int lineStep, TypedStep& step, int& x, int& y);
// Types one character `c` of a text line as the typewriter does: a pending page end empties the
// page, a pending line break moves the pen down a line (kept only once a character is drawn, so
// ";;" makes one new line), "^" ends the page, ";" breaks the line, and a character whose right
// edge would reach the wrap margin starts a new line. `width` measures a character in the text
// font; the stored position stops at the 16-bit limits instead of overflowing.
TypedStep TypeCharacter(TypewriterPen& pen, char32_t c, int windowWidth, int lineStep,
                        const std::function<int(char32_t)>& width);

// The line height of a text font: its pixel size at 96 dpi (24 for 18 points), the character
// cell rather than the face's reported height.
int TextLineHeight(const FontSpec& font);

// Draws text on both the text window and the page buffer: the black shadow first, then the
// face in the buffer's text colour, which both surfaces keep afterwards.
void DrawShadowedText(Engine& e, std::string_view text, int x, int y);

}  // namespace zurik
