/*
 * Draws and measures text from an atlas's bitmaps, and stores atlases in a little-endian binary
 * layout. Serialize writes the magic, the three line metrics, the glyph count, then for each glyph
 * six 32-bit fields and its packed bits, in ascending code point order. Parse reads the same
 * layout back through Cursor and rejects truncated or out-of-range data. AtlasFileName derives a
 * file name from a FontSpec.
 */
#include "platform/glyphs/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/text_util.h"

namespace zurik {

namespace {

constexpr char kMagic[8] = {'Z', 'G', 'L', 'Y', 'P', 'H', '0', '1'};

// Appends v as four bytes, least significant first; a negative value goes out as its
// two's-complement bit pattern.
void Put(std::string& out, int32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 255);
}

// Reads little-endian 32-bit values. Once a read would run past the end, ok turns false and stays
// false, because `at` no longer moves, and Take returns 0. Callers may read on and test ok once.
struct Cursor {
  std::string_view bytes;
  size_t at = 0;
  bool ok = true;
  int32_t Take() {
    if (at + 4 > bytes.size()) {
      ok = false;
      return 0;
    }
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    at += 4;
    return static_cast<int32_t>(v);
  }
};

}  // namespace

void GlyphAtlas::Draw(Image& dst, int x, int y, std::string_view text, Rgb color,
                      const Rect* clip) const {
  if (dst.Empty() || text.empty()) return;
  // The box the desktop's drawing may touch: the line's advance and one widest glyph more.
  PixelBox area{x, y, x + Width(text) + maxWidth, y + height};
  if (clip)
    area =
        area.Intersect({clip->left, clip->top, clip->left + clip->width, clip->top + clip->height});
  // Clipping to the image keeps the area in bounds, and the glyph loops below never leave the
  // area.
  area = area.Intersect({0, 0, dst.width, dst.height});
  if (area.Empty()) return;
  // The whole area is marked changed, including pixels no glyph sets.
  dst.Touch(area.left, area.top, area.right - area.left, area.bottom - area.top);
  int pen = x;
  for (const uint32_t cp : ToUtf32(text)) {
    const auto it = glyphs.find(cp);
    // A code point missing from the atlas draws nothing and moves the pen by nothing, as Width
    // counts it.
    if (it == glyphs.end()) continue;
    const Glyph& g = it->second;
    const int ox = pen + g.left;
    const int oy = y + g.top;
    // These limits trim the bitmap to the area: a glyph whose top lands at oy = -3 with area.top 0
    // starts at row 3.
    const int fromY = std::max(area.top - oy, 0);
    const int toY = std::min(area.bottom - oy, g.height);
    const int fromX = std::max(area.left - ox, 0);
    const int toX = std::min(area.right - ox, g.width);
    for (int gy = fromY; gy < toY; ++gy) {
      Rgb* row = dst.Row(oy + gy);
      for (int gx = fromX; gx < toX; ++gx)
        if (g.At(gx, gy)) row[ox + gx] = color;
    }
    pen += g.advance;
  }
}

int GlyphAtlas::Width(std::string_view text) const {
  int width = 0;
  for (const uint32_t cp : ToUtf32(text)) {
    const auto it = glyphs.find(cp);
    if (it != glyphs.end()) width += it->second.advance;
  }
  return width;
}

std::string GlyphAtlas::Serialize() const {
  std::string out(kMagic, sizeof kMagic);
  Put(out, height);
  Put(out, ascent);
  Put(out, maxWidth);
  std::vector<uint32_t> order;
  for (const auto& [cp, g] : glyphs) order.push_back(cp);
  // Sorting makes the bytes independent of the unordered map's order, so one atlas always
  // serializes the same.
  std::sort(order.begin(), order.end());
  Put(out, static_cast<int32_t>(order.size()));
  for (const uint32_t cp : order) {
    const Glyph& g = glyphs.at(cp);
    Put(out, static_cast<int32_t>(cp));
    Put(out, g.advance);
    Put(out, g.left);
    Put(out, g.top);
    Put(out, g.width);
    Put(out, g.height);
    out.append(reinterpret_cast<const char*>(g.bits.data()), g.bits.size());
  }
  return out;
}

std::optional<GlyphAtlas> GlyphAtlas::Parse(std::string_view bytes) {
  // An input shorter than the magic compares unequal and is rejected.
  if (bytes.substr(0, sizeof kMagic) != std::string_view(kMagic, sizeof kMagic))
    return std::nullopt;
  Cursor c{bytes, sizeof kMagic};
  GlyphAtlas atlas;
  atlas.height = c.Take();
  atlas.ascent = c.Take();
  atlas.maxWidth = c.Take();
  const int32_t count = c.Take();
  // A negative count runs no iterations. A failed read ends the loop, and the check after it
  // rejects the input.
  for (int32_t i = 0; c.ok && i < count; ++i) {
    const auto cp = static_cast<uint32_t>(c.Take());
    Glyph g;
    g.advance = c.Take();
    g.left = c.Take();
    g.top = c.Take();
    g.width = c.Take();
    g.height = c.Take();
    // Negative sizes are rejected, and the 1024 bound keeps the size computation small.
    if (g.width < 0 || g.height < 0 || g.width > 1024 || g.height > 1024) return std::nullopt;
    // Each row is padded to whole bytes: width 10 and height 3 need 2 * 3 = 6 bytes.
    const size_t size = static_cast<size_t>((g.width + 7) / 8) * g.height;
    if (!c.ok || c.at + size > bytes.size()) return std::nullopt;
    g.bits.assign(bytes.begin() + static_cast<std::ptrdiff_t>(c.at),
                  bytes.begin() + static_cast<std::ptrdiff_t>(c.at + size));
    c.at += size;
    // For a repeated code point, emplace keeps the first glyph.
    atlas.glyphs.emplace(cp, std::move(g));
  }
  if (!c.ok) return std::nullopt;
  return atlas;
}

std::string AtlasFileName(const FontSpec& font) {
  std::string name;
  char hex[8];
  for (const uint32_t cp : ToUtf32(font.name)) {
    // ASCII letters and digits are copied; any other code point becomes '-' and its hex digits,
    // e.g. a space gives "-20".
    if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9')) {
      name += static_cast<char>(cp);
    } else {
      std::snprintf(hex, sizeof hex, "-%X", cp);
      name += hex;
    }
  }
  // Points are kept in rounded tenths: "Mono" at 10.5 points, bold, gives "Mono-105-bold.glyphs".
  const long tenths = std::lround(font.points * 10);
  return name + "-" + std::to_string(tenths) + (font.bold ? "-bold" : "") + ".glyphs";
}

}  // namespace zurik
