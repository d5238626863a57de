#pragma once
#include <vector>

#include "port/platform.h"

namespace zurik {

// The fonts the web page carries as glyph atlases: the game's four Japanese faces at the text's
// size (the player's choice of font), and the sizes the screens use: the labels, the bookmark
// panels' titles, the title logo and the version dialog.
inline std::vector<FontSpec> WebFonts() {
  return {{"ＭＳ ゴシック", 18},   {"ＭＳ Ｐゴシック", 18},  {"ＭＳ 明朝", 18},
          {"ＭＳ Ｐ明朝", 18},     {"ＭＳ ゴシック", 14.25}, {"ＭＳ ゴシック", 19.5},
          {"ＭＳ 明朝", 24, true}, {"ＭＳ 明朝", 12, true}};
}

}  // namespace zurik
