#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "port/platform.h"

namespace zurik {

// Pictures and text as the platforms draw them. The desktop and its runner link the Qt
// implementation (platform/qt/qt_game_graphics.cpp); the browser links its own
// (platform/web/web_game_graphics.cpp), which gives the same pixels without Qt.
std::optional<Image> LoadGamePicture(const std::string& path);
// Draws `text` with its cell's top-left corner at (x, y), without antialiasing, inside `clip`
// when one is given.
void DrawGameText(Image& dst, int x, int y, std::string_view text, const FontSpec& font, Rgb color,
                  const Rect* clip);
int GameTextWidth(std::string_view text, const FontSpec& font);
// The language of the text drawn and measured from now on (empty: the original).
void SetGameTextLanguage(std::string_view tag);
std::vector<std::string> GameFontList();
// The picture as the bytes of a PNG file; nothing when it cannot be encoded.
std::optional<std::string> EncodeGamePng(const Image& picture);

}  // namespace zurik
