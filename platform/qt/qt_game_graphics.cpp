#include "platform/graphics/game_graphics.h"
#include "platform/files/path_resolver.h"
#include "platform/pictures/bmp_decoder.h"
#include "platform/qt/qt_graphics.h"

// The platforms' pictures and text through Qt.
namespace zurik {

std::optional<Image> LoadGamePicture(const std::string& path) {
  // Read through our own file layer: the path may hold raw Shift_JIS bytes.
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  // The game's BMP files are decoded straight into the engine's image: the same pixels as Qt's
  // decoder (a test holds the two together) without its two scene-sized working copies. Any
  // other file, or one ours refuses, is Qt's to read.
  if (bytes->starts_with("BM"))
    if (std::optional<Image> picture = DecodeBmp(*bytes)) return picture;
  return QtDecodePicture(*bytes);
}

void DrawGameText(Image& dst, int x, int y, std::string_view text, const FontSpec& font, Rgb color,
                  const Rect* clip) {
  QtDrawText(dst, x, y, text, font, color, clip);
}

int GameTextWidth(std::string_view text, const FontSpec& font) {
  return QtTextWidth(text, font);
}

void SetGameTextLanguage(std::string_view tag) {
  QtSetTextLanguage(tag);
}

std::vector<std::string> GameFontList() {
  return QtFontList();
}

std::optional<std::string> EncodeGamePng(const Image& picture) {
  return QtEncodePng(picture);
}

}  // namespace zurik
