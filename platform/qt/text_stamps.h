#pragma once
#include <QFont>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/image.h"

namespace zurik {

// The pixels a short piece of text sets, drawn once and kept: text without antialiasing either
// sets a pixel to its colour or leaves it, so a kept set of pixels draws it again in any colour
// anywhere. The blinking mark and the typewriter draw the same few characters over and over;
// through Qt each drawing cost a painter over the whole target.
struct TextStamp {
  // The box Qt may draw the text in, from the cell's top-left corner: the advance plus the
  // widest glyph across, the line's height down.
  int width = 0;
  int height = 0;
  struct Run {
    int16_t y, left, right;  // right excluded
  };
  std::vector<Run> runs;
};

class TextStamps {
 public:
  // The stamp of `text` in `font` (`key` names the font), or nothing when the text is too long
  // or too large to keep.
  const TextStamp* Get(const std::string& key, const QFont& font, std::string_view text);
  size_t Size() const { return stamps_.size(); }

 private:
  std::unordered_map<std::string, TextStamp> stamps_;
  std::string lookup_;  // the key being looked for, kept to spare an allocation a lookup
};

// Draws as the desktop's text drawing does, straight through Qt: the stamps are made this way
// and held against it.
void PaintTextDirect(Image& dst, int x, int y, std::string_view text, const QFont& font, Rgb color,
                     const PixelBox& area);

}  // namespace zurik
