#include "platform/qt/qt_graphics.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/files/path_resolver.h"
#include "platform/qt/text_stamps.h"

namespace zurik {

namespace {

const std::map<std::string, const char*>& FamilyMap() {
  static const std::map<std::string, const char*> kMap = {
      {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"ＭＳ 明朝", "IPAMincho"},     {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"MS Gothic", "IPAGothic"},     {"MS PGothic", "IPAPGothic"},
      {"MS Mincho", "IPAMincho"},     {"MS PMincho", "IPAPMincho"},
  };
  return kMap;
}

struct FontCache {
  struct Font {
    QFont font;
    std::string key;  // names the font among the stamps
  };
  std::map<std::tuple<std::string, double, bool>, Font> fonts;
  TextStamps stamps;
  // Widths of short text: the typewriter measures every character it types.
  std::unordered_map<std::string, int> widths;

  const Font& Get(const FontSpec& spec) {
    auto key = std::make_tuple(spec.name, spec.points, spec.bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    QFont f(QtFamilyOf(spec.name));
    f.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    f.setBold(spec.bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap));
    f.setHintingPreference(QFont::PreferFullHinting);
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

void QtDrawText(Image& dst, int x, int y, std::string_view text, const FontSpec& font, Rgb color,
                const Rect* clip) {
  if (dst.Empty() || text.empty()) return;
  FontCache& cache = Cache();
  const FontCache::Font& f = cache.Get(font);
  const TextStamp* stamp = cache.stamps.Get(f.key, f.font, text);
  QRect area;
  if (stamp) {
    area = QRect(x, y, stamp->width, stamp->height);
  } else {
    const QFontMetrics metrics(f.font);
    area = QRect(x, y,
                 metrics.horizontalAdvance(
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) +
                     metrics.maxWidth(),
                 metrics.height());
  }
  if (clip) area &= QRect(clip->left, clip->top, clip->width, clip->height);
  area &= QRect(0, 0, dst.width, dst.height);
  if (area.isEmpty()) return;
  dst.Touch(area.left(), area.top(), area.width(), area.height());
  const PixelBox box{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
  if (!stamp) {
    PaintTextDirect(dst, x, y, text, f.font, color, box);
    return;
  }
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
  constexpr size_t kMaxBytes = 32, kMaxWidths = 4096;
  if (text.size() > kMaxBytes) return measure();
  std::string key = f.key;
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

std::optional<Image> QtLoadPicture(const std::string& path) {
  // Read through our own file layer: the path may hold raw Shift_JIS bytes.
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return QtDecodePicture(*bytes);
}

std::optional<Image> QtDecodePicture(std::string_view bytes) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  // The header's size, read before decoding; Qt's own limit stays as a second guard.
  const QSize size = reader.size();
  if (size.isValid() && int64_t{size.width()} * size.height() > kMaxPicturePixels)
    return std::nullopt;
  reader.setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 / (1024 * 1024)));
  QImage loaded = reader.read();
  if (loaded.isNull() || int64_t{loaded.width()} * loaded.height() > kMaxPicturePixels)
    return std::nullopt;
  loaded = loaded.convertToFormat(QImage::Format_RGB32);
  Image img(loaded.width(), loaded.height());
  for (int y = 0; y < img.height; ++y) {
    const auto* src = reinterpret_cast<const Rgb*>(loaded.constScanLine(y));
    Rgb* dst = img.Row(y);
    for (int x = 0; x < img.width; ++x) dst[x] = src[x] & kColorMask;
  }
  return img;
}

std::optional<std::string> QtEncodePng(const Image& picture) {
  QImage out(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* dst = reinterpret_cast<Rgb*>(out.scanLine(y));
    const Rgb* src = picture.Row(y);
    for (int x = 0; x < picture.width; ++x) dst[x] = 0xFF000000u | src[x];
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!out.save(&buffer, "PNG")) return std::nullopt;
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace zurik
