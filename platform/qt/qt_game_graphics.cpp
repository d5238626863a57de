#include "platform/graphics/game_graphics.h"
#include "platform/qt/qt_graphics.h"

// The platforms' pictures and text through Qt.
namespace zurik {

std::optional<Image> LoadGamePicture(const std::string& path) {
  return QtLoadPicture(path);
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
