#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/image.h"
#include "port/platform.h"

namespace zurik {

// One font's glyphs as the desktop draws them (hinted, without antialiasing), each a bitmap of
// the pixels it sets, so that text can be drawn without a font engine: in the browser, whose
// canvas cannot draw text without antialiasing. Text drawn from it has the desktop's pixels as
// long as the desktop places each glyph at the sum of the advances before it, which holds for
// the game's fonts (a test holds the two against each other).
struct Glyph {
  int advance = 0;
  int left = 0;  // the bitmap's place in the character's cell
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bits;  // rows of `width` bits, each row padded to a byte
  bool At(int x, int y) const {
    const size_t row = static_cast<size_t>(y) * ((width + 7) / 8);
    return (bits[row + x / 8] >> (7 - x % 8)) & 1;
  }
};

class GlyphAtlas {
 public:
  // The font's line: the cell's height, where the baseline stands, the widest glyph.
  int height = 0;
  int ascent = 0;
  int maxWidth = 0;
  std::unordered_map<uint32_t, Glyph> glyphs;

  // Draws as the desktop's text drawing does: the cell's top-left corner at (x, y), inside
  // `clip` when given; the pixels it may write count as changed.
  void Draw(Image& dst, int x, int y, std::string_view text, Rgb color, const Rect* clip) const;
  int Width(std::string_view text) const;

  // The atlas as bytes, and back; nothing when the bytes are not an atlas.
  std::string Serialize() const;
  static std::optional<GlyphAtlas> Parse(std::string_view bytes);
};

// The atlas file of a font as the game names it, e.g. "ＭＳ ゴシック" at 18 points: a name made
// only of ASCII letters, digits and '-', the same on every platform.
std::string AtlasFileName(const FontSpec& font);

}  // namespace zurik
