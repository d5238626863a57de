#pragma once
#include <string_view>

#include "platform/platform.h"

namespace zurik {

class Engine;

constexpr int kShadowOffset = 2;
constexpr int kWrapMargin = 24;  // from the right edge of the window
constexpr int kLineSpacing = 15;
// Fast display counts characters instead of measuring them.
constexpr int kFastCharWidth = 24;
constexpr int kFastLineChars = 25;
constexpr int kFastLineStep = 39;

// The line height of a text font: its pixel size at 96 dpi (24 for 18 points), the character
// cell rather than the face's reported height.
int TextLineHeight(const FontSpec& font);

// Draws text on both the text window and the page buffer: the black shadow first, then the
// face in the buffer's text colour, which both surfaces keep afterwards.
void DrawShadowedText(Engine& e, std::string_view text, int x, int y);

}  // namespace zurik
