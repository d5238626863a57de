#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "port/platform.h"

class QFont;
class QString;

namespace zurik {

// Text and pictures through Qt, shared by the desktop and the headless platform.

// The installed face that stands in for a font the game names (the Windows Japanese fonts map
// to the metric-compatible IPA fonts), at `points` converted at 96 dpi, without antialiasing.
QFont GameFont(const FontSpec& font);
// The language of the text drawn and measured from now on (an IETF tag such as "en" or "ru";
// empty: the original). For a language the game's face does not cover, fontconfig's choice of
// face for it is put in front of the game's, at the same pixel size.
void QtSetTextLanguage(std::string_view tag);
// The family text in `font` is drawn in first, in the language set.
std::string QtTextLanguageFamily(const FontSpec& font);
// The installed family that stands in for a font name of the game (the name itself when it
// is not one of the game's).
QString QtFamilyOf(const std::string& name);
// The family asked of Qt for a font name the game uses.
std::string MappedFamilyName(const std::string& name);
void QtDrawText(Image& dst, int x, int y, std::string_view text, const FontSpec& font, Rgb color,
                const Rect* clip);
int QtTextWidth(std::string_view text, const FontSpec& font);
std::vector<std::string> QtFontList();
// Any picture Qt reads from a file's bytes (BMP of every depth, RLE included); nothing when it
// is not a picture.
std::optional<Image> QtDecodePicture(std::string_view bytes);
// The most pixels a picture may have (8192 x 4096, 128 MB as the engine keeps it); a header that
// asks for more is refused before anything is allocated, so a damaged or hostile file cannot
// take gigabytes.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 25;
// The picture as the bytes of a PNG file; nothing when it cannot be encoded.
std::optional<std::string> QtEncodePng(const Image& picture);

}  // namespace zurik
