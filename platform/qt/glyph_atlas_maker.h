#pragma once
#include <cstdint>
#include <vector>

#include "platform/glyphs/glyph_atlas.h"
#include "port/platform.h"

namespace zurik {

// The glyphs of `characters` in `font` as the desktop's text drawing sets their pixels.
GlyphAtlas MakeGlyphAtlas(const FontSpec& font, const std::vector<uint32_t>& characters);

}  // namespace zurik
