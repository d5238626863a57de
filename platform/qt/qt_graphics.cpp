/*
 * Draws, measures and decodes through Qt, with fontconfig choosing faces. One static FontCache
 * builds each QFont once per name, size, weight and language. When the game's face lacks the
 * chosen language's letters, the language's face is put in front of it. QtDrawText fills the stamp
 * runs that TextStamps gives for a text, or paints directly when there is no stamp. QtTextWidth
 * keeps a bounded table of short widths. Decoding caps the picture size before and after reading,
 * and encoding goes through Qt's PNG writer.
 */
#include "platform/qt/qt_graphics.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/qt/text_stamps.h"

namespace zurik {

namespace {

const std::map<std::string, const char*>& FamilyMap() {
  // The game's font names, in both their Japanese and Latin spellings, map to installed faces; any
  // other name is used as it stands.
  static const std::map<std::string, const char*> kMap = {
      {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"ＭＳ 明朝", "IPAMincho"},     {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"MS Gothic", "IPAGothic"},     {"MS PGothic", "IPAPGothic"},
      {"MS Mincho", "IPAMincho"},     {"MS PMincho", "IPAPMincho"},
  };
  return kMap;
}

// Fontconfig's best face for a pattern, already substituted; nullptr when there is none.
FcPattern* Match(FcPattern* pattern) {
  // Match takes ownership of the pattern and destroys it; the caller must destroy the match it
  // returns.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  return match;
}

std::string FamilyOf(FcPattern* match) {
  FcChar8* family = nullptr;
  if (!match || FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(family);
}

// Whether the installed face `family` has the letters of `language` (fontconfig's tag).
bool FamilyCoversLanguage(const std::string& family, const std::string& language) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPattern* match = Match(pattern);
  FcLangSet* languages = nullptr;
  // The face must be the family that was asked for; when fontconfig substitutes another, the
  // family counts as not covering the language.
  const bool covers =
      match && FamilyOf(match) == family &&
      FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
      FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language.c_str())) !=
          FcLangDifferentLang;
  if (match) FcPatternDestroy(match);
  return covers;
}

// The family fontconfig chooses for text in `language`.
std::string LanguageFamily(const std::string& language) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
  FcPattern* match = Match(pattern);
  std::string family = FamilyOf(match);
  if (match) FcPatternDestroy(match);
  return family;
}

// A language tag as fontconfig writes it: "pt-BR" is "pt-br", "zh-Hans" is "zh-cn".
std::string FontconfigLanguage(std::string_view tag) {
  std::string lang;
  for (char c : tag)
    lang += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Chinese without a script, or simplified Chinese, maps to the mainland tag, and traditional
  // Chinese maps to the Taiwan tag; for example, "pt_BR" becomes "pt-br".
  if (lang == "zh" || lang.starts_with("zh-hans")) return "zh-cn";
  if (lang.starts_with("zh-hant")) return "zh-tw";
  return lang;
}

struct FontCache {
  // Part of every font key, so changing the language builds new fonts rather than changing the
  // cached ones.
  std::string language;  // fontconfig's tag of the text's language; empty: the original
  struct Font {
    QFont font;
    std::string key;  // names the font among the stamps
  };
  std::map<std::tuple<std::string, double, bool, std::string>, Font> fonts;
  // Keyed by game family and language; an empty answer is cached too, so fontconfig is asked only
  // once per pair.
  std::map<std::pair<std::string, std::string>, std::string> languageFaces;
  TextStamps stamps;
  // Widths of short text: the typewriter measures every character it types.
  std::unordered_map<std::string, int> widths;

  // The face that stands in front of the game's for the language: none when the game's own
  // covers it.
  const std::string& LanguageFace(const QString& gameFamily) {
    const auto key = std::make_pair(gameFamily.toStdString(), language);
    auto it = languageFaces.find(key);
    if (it != languageFaces.end()) return it->second;
    std::string face;
    if (!FamilyCoversLanguage(key.first, language)) face = LanguageFamily(language);
    // A language face that is the game's own family adds nothing, so it is cleared.
    if (face == key.first) face.clear();
    return languageFaces.emplace(key, face).first->second;
  }

  const Font& Get(const FontSpec& spec) {
    auto key = std::make_tuple(spec.name, spec.points, spec.bold, language);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    const QString family = QtFamilyOf(spec.name);
    QFont f(family);
    // The game's face stays behind the language's, for the marks and names it has.
    if (!language.empty())
      if (const std::string& face = LanguageFace(family); !face.empty())
        f.setFamilies({QString::fromStdString(face), family});
    // Points are turned into pixels at 96 per inch; for example, 9 points become 12 pixels.
    f.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    f.setBold(spec.bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap));
    f.setHintingPreference(QFont::PreferFullHinting);
    // The key is the map's size before the insert, so each font gets its own number.
    return fonts.emplace(key, Font{f, std::to_string(fonts.size())}).first->second;
  }
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

}  // namespace

QString QtFamilyOf(const std::string& name) {
  const auto it = FamilyMap().find(name);
  return it != FamilyMap().end() ? QString::fromLatin1(it->second) : QString::fromStdString(name);
}

std::string MappedFamilyName(const std::string& name) {
  return QtFamilyOf(name).toStdString();
}

QFont GameFont(const FontSpec& font) {
  return Cache().Get(font).font;
}

void QtSetTextLanguage(std::string_view tag) {
  Cache().language = FontconfigLanguage(tag);
}

std::string QtTextLanguageFamily(const FontSpec& font) {
  // The first family is the language face when one was set in front of the game's face.
  return Cache().Get(font).font.families().value(0, QtFamilyOf(font.name)).toStdString();
}

void QtDrawText(Image& dst, int x, int y, std::string_view text, const FontSpec& font, Rgb color,
                const Rect* clip) {
  // An empty image or empty text draws nothing and marks nothing touched.
  if (dst.Empty() || text.empty()) return;
  FontCache& cache = Cache();
  const FontCache::Font& f = cache.Get(font);
  const TextStamp* stamp = cache.stamps.Get(f.key, f.font, text);
  QRect area;
  if (stamp) {
    area = QRect(x, y, stamp->width, stamp->height);
  } else {
    const QFontMetrics metrics(f.font);
    // Without a stamp, the area is the text's advance plus the font's widest glyph as slack, at
    // the font's height.
    area = QRect(x, y,
                 metrics.horizontalAdvance(
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) +
                     metrics.maxWidth(),
                 metrics.height());
  }
  if (clip) area &= QRect(clip->left, clip->top, clip->width, clip->height);
  area &= QRect(0, 0, dst.width, dst.height);
  if (area.isEmpty()) return;
  // Only the part of the area inside the clip and the image is marked as touched.
  dst.Touch(area.left(), area.top(), area.width(), area.height());
  // Right and bottom are exclusive, one past the last pixel of the area.
  const PixelBox box{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
  if (!stamp) {
    PaintTextDirect(dst, x, y, text, f.font, color, box);
    return;
  }
  // Each run is one horizontal span of ink at its row offset, cut to the box before it is filled.
  for (const TextStamp::Run& run : stamp->runs) {
    const int row = y + run.y;
    if (row < box.top || row >= box.bottom) continue;
    const int left = std::max(x + run.left, box.left);
    const int right = std::min(x + run.right, box.right);
    if (left >= right) continue;
    Rgb* px = dst.Row(row);
    std::fill(px + left, px + right, color & kColorMask);
  }
}

int QtTextWidth(std::string_view text, const FontSpec& font) {
  FontCache& cache = Cache();
  const FontCache::Font& f = cache.Get(font);
  const auto measure = [&] {
    return QFontMetrics(f.font).horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
  // Only texts of up to 32 bytes are cached, in a table cleared whole once it holds 4096 widths.
  constexpr size_t kMaxBytes = 32, kMaxWidths = 4096;
  if (text.size() > kMaxBytes) return measure();
  std::string key = f.key;
  // The NUL keeps the font key apart from the text in the cache key.
  key.append(1, '\0').append(text);
  if (const auto it = cache.widths.find(key); it != cache.widths.end()) return it->second;
  if (cache.widths.size() >= kMaxWidths) cache.widths.clear();
  return cache.widths.emplace(std::move(key), measure()).first->second;
}

std::vector<std::string> QtFontList() {
  std::vector<std::string> names;
  const QStringList families = QFontDatabase::families();
  for (const QString& family : families) names.push_back(family.toStdString());
  // The game's own font names stand for the installed faces they map to.
  for (const auto& [name, face] : FamilyMap())
    if (static_cast<unsigned char>(name.front()) >= 0x80 &&
        families.contains(QString::fromLatin1(face)) &&
        !families.contains(QString::fromStdString(name)))
      names.push_back(name);
  return names;
}

std::optional<Image> QtDecodePicture(std::string_view bytes) {
  // The data is not copied, so bytes must outlive the reader.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  // The header's size, read before decoding; Qt's own limit stays as a second guard.
  const QSize size = reader.size();
  // Refused from the header's size before any decoding; the size is checked again after reading.
  if (size.isValid() && int64_t{size.width()} * size.height() > kMaxPicturePixels)
    return std::nullopt;
  // The limit is in megabytes, with 4 bytes per pixel at the largest allowed picture.
  reader.setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 / (1024 * 1024)));
  QImage loaded = reader.read();
  if (loaded.isNull() || int64_t{loaded.width()} * loaded.height() > kMaxPicturePixels)
    return std::nullopt;
  loaded = loaded.convertToFormat(QImage::Format_RGB32);
  Image img(loaded.width(), loaded.height());
  for (int y = 0; y < img.height; ++y) {
    const auto* src = reinterpret_cast<const Rgb*>(loaded.constScanLine(y));
    Rgb* dst = img.Row(y);
    // Each pixel is masked with kColorMask, as QtDrawText does with its colour.
    for (int x = 0; x < img.width; ++x) dst[x] = src[x] & kColorMask;
  }
  return img;
}

std::optional<std::string> QtEncodePng(const Image& picture) {
  QImage out(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* dst = reinterpret_cast<Rgb*>(out.scanLine(y));
    const Rgb* src = picture.Row(y);
    // Every pixel is written fully opaque.
    for (int x = 0; x < picture.width; ++x) dst[x] = 0xFF000000u | src[x];
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!out.save(&buffer, "PNG")) return std::nullopt;
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace zurik
