#include <map>
#include <memory>

#include "base/std_streams.h"
#include "platform/files/path_resolver.h"
#include "platform/graphics/game_graphics.h"
#include "platform/glyphs/glyph_atlas.h"
#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/png_writer.h"
#include "platform/web/web_atlases.h"
#include "platform/web/web_fonts.h"

// The browser's pictures and text, without Qt: our own BMP decoder, and glyph atlases made
// from the desktop's text drawing, which the page carries in its file system.
namespace zurik {

namespace {

constexpr const char* kAtlasFolder = "/fonts/";
AtlasFetcher fetchAtlas = nullptr;

// Each font's atlas, loaded when first drawn with; nothing for a font the page does not carry
// (said once on the console).
const GlyphAtlas* AtlasOf(const FontSpec& font) {
  static std::map<std::string, std::unique_ptr<GlyphAtlas>> atlases;
  const std::string file = AtlasFileName(font);
  const auto it = atlases.find(file);
  if (it != atlases.end()) return it->second.get();
  std::unique_ptr<GlyphAtlas> atlas;
  const std::string path = kAtlasFolder + file;
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes && fetchAtlas && fetchAtlas(path)) bytes = ReadWholeFile(path);
  if (bytes) {
    if (std::optional<GlyphAtlas> parsed = GlyphAtlas::Parse(*bytes))
      atlas = std::make_unique<GlyphAtlas>(std::move(*parsed));
  }
  if (!atlas)
    StdErr() << "no glyphs for the font " << font.name << " at " << font.points << " points"
             << (font.bold ? " bold" : "") << "; its text is left out\n";
  return atlases.emplace(file, std::move(atlas)).first->second.get();
}

}  // namespace

void FetchAtlasesWith(AtlasFetcher fetcher) {
  fetchAtlas = fetcher;
}

std::optional<Image> LoadGamePicture(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return DecodeBmp(*bytes);
}

void DrawGameText(Image& dst, int x, int y, std::string_view text, const FontSpec& font, Rgb color,
                  const Rect* clip) {
  if (const GlyphAtlas* atlas = AtlasOf(font)) atlas->Draw(dst, x, y, text, color, clip);
}

int GameTextWidth(std::string_view text, const FontSpec& font) {
  const GlyphAtlas* atlas = AtlasOf(font);
  return atlas ? atlas->Width(text) : 0;
}

// The atlases were drawn by the desktop in the game's faces, with the faces Qt falls back on for
// letters they lack: every language is drawn with them as they are.
void SetGameTextLanguage(std::string_view) {}

std::vector<std::string> GameFontList() {
  std::vector<std::string> names;
  for (const FontSpec& font : WebFonts())
    if (font.points == 18 && !font.bold) names.push_back(font.name);
  return names;
}

std::optional<std::string> EncodeGamePng(const Image& picture) {
  return EncodePng(picture);
}

}  // namespace zurik
