/*
 * Draws short text through Qt once and keeps the pixels it sets as rows of runs, so the same text
 * in the same font can be put down again without a painter. Get builds its key from the font name
 * and the text. On a miss it paints the text in white on a black scratch image with
 * PaintTextDirect and scans each row for runs of lit pixels. Text that is too long, or whose box
 * is too large, gets no stamp and is drawn by PaintTextDirect on the target itself.
 */
#include "platform/qt/text_stamps.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace zurik {

namespace {

// Longer text (a row of the history, a long caption) is drawn straight through Qt.
constexpr size_t kMaxBytes = 32;
// At most 131072 pixels a stamp and no side past 4096, which also keeps every run coordinate
// within int16_t.
constexpr int kMaxPixels = 1 << 17;
constexpr int kMaxSide = 4096;
// A game uses a few hundred different characters in a handful of fonts; past this many the
// stamps start again.
constexpr size_t kMaxStamps = 4096;

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void PaintTextDirect(Image& dst, int x, int y, std::string_view text, const QFont& font, Rgb color,
                     const PixelBox& area) {
  const QFontMetrics metrics(font);
  // The QImage paints straight into dst's pixels, four bytes a pixel, with no copy.
  QImage target(reinterpret_cast<uchar*>(dst.Data()), dst.width, dst.height, dst.width * 4,
                QImage::Format_RGB32);
  {
    QPainter p(&target);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
    p.setFont(font);
    p.setPen(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    // y is the top of the line, but drawText takes the baseline, so the ascent is added.
    p.drawText(x, y + metrics.ascent(), ToQString(text));
  }
  // Qt writes an opaque alpha byte; the engine's pixels keep it 0.
  for (int row = area.top; row < area.bottom; ++row) {
    Rgb* px = dst.Row(row);
    // Only pixels inside the area are masked; that covers every pixel the clipped painter can have
    // written.
    for (int col = area.left; col < area.right; ++col) px[col] &= kColorMask;
  }
}

const TextStamp* TextStamps::Get(const std::string& key, const QFont& font, std::string_view text) {
  if (text.size() > kMaxBytes) return nullptr;
  // A NUL between font name and text keeps one name and text pair from matching another split of
  // the same bytes, as long as the name holds no NUL.
  lookup_.assign(key).append(1, '\0').append(text);
  if (const auto it = stamps_.find(lookup_); it != stamps_.end()) return &it->second;

  const QFontMetrics metrics(font);
  TextStamp stamp;
  // The widest glyph is added to the advance to leave room for glyphs that reach past it.
  stamp.width = metrics.horizontalAdvance(ToQString(text)) + metrics.maxWidth();
  stamp.height = metrics.height();
  if (stamp.width <= 0 || stamp.height <= 0 || stamp.width > kMaxSide || stamp.height > kMaxSide ||
      stamp.width > kMaxPixels / stamp.height)
    return nullptr;
  Image scratch(stamp.width, stamp.height, kBlack);
  PaintTextDirect(scratch, 0, 0, text, font, kWhite, {0, 0, stamp.width, stamp.height});
  for (int y = 0; y < stamp.height; ++y) {
    const Rgb* row = scratch.Row(y);
    for (int x = 0; x < stamp.width;) {
      // The alpha masking in PaintTextDirect lets a pixel the text left untouched compare equal to
      // the black background.
      if (row[x] == kBlack) {
        ++x;
        continue;
      }
      const int left = x;
      while (x < stamp.width && row[x] != kBlack) ++x;
      stamp.runs.push_back(
          {static_cast<int16_t>(y), static_cast<int16_t>(left), static_cast<int16_t>(x)});
    }
  }
  // Clearing drops every stamp, so a pointer from an earlier call lasts only until a call that
  // clears; an insertion alone leaves earlier elements where they are.
  if (stamps_.size() >= kMaxStamps) stamps_.clear();
  return &stamps_.emplace(lookup_, std::move(stamp)).first->second;
}

}  // namespace zurik
