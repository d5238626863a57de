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

#include "platform/files/path_resolver.h"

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
  std::map<std::tuple<std::string, double, bool>, QFont> fonts;
  const QFont& Get(const FontSpec& spec) {
    auto key = std::make_tuple(spec.name, spec.points, spec.bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    QFont f(QtFamilyOf(spec.name));
    f.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    f.setBold(spec.bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap));
    f.setHintingPreference(QFont::PreferFullHinting);
    return fonts.emplace(key, f).first->second;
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
  return Cache().Get(font);
}

void QtDrawText(Image& dst, int x, int y, std::string_view text, const FontSpec& font, Rgb color,
                const Rect* clip) {
  if (dst.Empty() || text.empty()) return;
  const QFont& f = Cache().Get(font);
  const QFontMetrics metrics(f);
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QRect area(x, y, metrics.horizontalAdvance(s) + metrics.maxWidth(), metrics.height());
  if (clip) area &= QRect(clip->left, clip->top, clip->width, clip->height);
  area &= QRect(0, 0, dst.width, dst.height);
  if (area.isEmpty()) return;
  dst.Touch(area.left(), area.top(), area.width(), area.height());

  QImage target(reinterpret_cast<uchar*>(dst.Data()), dst.width, dst.height, dst.width * 4,
                QImage::Format_RGB32);
  {
    QPainter p(&target);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(area);
    p.setFont(f);
    p.setPen(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    p.drawText(x, y + metrics.ascent(), s);
  }
  // Qt writes an opaque alpha byte; the engine's pixels keep it 0.
  for (int row = area.top(); row <= area.bottom(); ++row) {
    Rgb* px = dst.Row(row);
    for (int col = area.left(); col <= area.right(); ++col) px[col] &= kColorMask;
  }
}

int QtTextWidth(std::string_view text, const FontSpec& font) {
  const QFontMetrics metrics(Cache().Get(font));
  return metrics.horizontalAdvance(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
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
