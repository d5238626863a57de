#pragma once
#include <vector>

#include "port/platform.h"

namespace zurik {

// The fonts the web page carries as glyph atlases: the game's four Japanese faces at the text's
// size, and the title logo's.
inline std::vector<FontSpec> WebFonts() {
  return {{"ＭＳ ゴシック", 18},
          {"ＭＳ Ｐゴシック", 18},
          {"ＭＳ 明朝", 18},
          {"ＭＳ Ｐ明朝", 18},
          {"ＭＳ 明朝", 24, true}};
}

}  // namespace zurik
