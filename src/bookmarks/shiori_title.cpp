#include "bookmarks/shiori_title.h"

#include "port/platform.h"
#include "text/text_layout.h"

namespace zurik {

Image MakeShioriTitle(Platform& platform, const std::string& text) {
  constexpr Rgb kOutline = MakeRgb(0x52, 0x63, 0xEF);
  constexpr int kOutlineWidth = 2;
  // Twelve letters of 26 pixels and the outline on both sides fill most of the 327 pixels.
  const FontSpec font{"ＭＳ ゴシック", 19.5};
  Image title(327, 33, kShioriTitleKey);
  const int x = (title.width - platform.TextWidth(text, font)) / 2;
  const int y = (title.height - TextLineHeight(font)) / 2;
  // A round outline: the letters drawn in blue at every offset within the outline's reach.
  for (int dy = -kOutlineWidth; dy <= kOutlineWidth; ++dy)
    for (int dx = -kOutlineWidth; dx <= kOutlineWidth; ++dx)
      if ((dx || dy) && dx * dx + dy * dy <= kOutlineWidth * kOutlineWidth + 1)
        platform.DrawText(title, x + dx, y + dy, text, font, kOutline);
  platform.DrawText(title, x, y, text, font, kWhite);
  return title;
}

}  // namespace zurik
