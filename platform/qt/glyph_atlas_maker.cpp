/*
 * Builds a bitmap glyph atlas with Qt. For each code point, one glyph is drawn in white on a black
 * canvas, and its ink is boxed and packed into one bit per pixel. The glyph also records its
 * advance and its offset from the line's top-left corner. The font and painter settings match the
 * desktop's text drawing, so the bits are the same as its pixels.
 */
#include "platform/qt/glyph_atlas_maker.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/qt/qt_graphics.h"

namespace zurik {

GlyphAtlas MakeGlyphAtlas(const FontSpec& font, const std::vector<uint32_t>& characters) {
  const QFont f = GameFont(font);
  const QFontMetrics metrics(f);
  GlyphAtlas atlas;
  atlas.height = metrics.height();
  atlas.ascent = metrics.ascent();
  atlas.maxWidth = metrics.maxWidth();
  // Room on every side: a glyph may reach out of its cell.
  const int pad = 2 * std::max(atlas.maxWidth, atlas.height);
  QImage canvas(3 * pad, 3 * pad, QImage::Format_RGB32);
  for (const uint32_t cp : characters) {
    const char32_t one[1] = {static_cast<char32_t>(cp)};
    const QString s = QString::fromUcs4(one, 1);
    // Cleared before each glyph, so the box found below holds only this character's ink.
    canvas.fill(Qt::black);
    {
      // The same painter settings as the desktop's text drawing.
      QPainter p(&canvas);
      p.setRenderHint(QPainter::TextAntialiasing, false);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(pad, pad + metrics.ascent(), s);
    }
    // The box starts empty; if right stays -1, nothing was drawn.
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
      for (int x = 0; x < canvas.width(); ++x) {
        // Any pixel that is not black counts as ink, since antialiasing is off.
        if ((row[x] & 0xFFFFFF) == 0) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    Glyph g;
    g.advance = metrics.horizontalAdvance(s);
    // A character with no ink, such as a space, keeps only its advance.
    if (right >= 0) {
      // The offsets are relative to the line's top-left corner, where the pen's line box begins at
      // (pad, pad).
      g.left = left - pad;
      g.top = top - pad;
      g.width = right - left + 1;
      g.height = bottom - top + 1;
      // Rows are packed with the leftmost pixel in the high bit; for example, a width of 10 takes
      // 2 bytes per row.
      const int rowBytes = (g.width + 7) / 8;
      g.bits.assign(static_cast<size_t>(rowBytes) * g.height, 0);
      for (int y = 0; y < g.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(top + y));
        for (int x = 0; x < g.width; ++x)
          if (row[left + x] & 0xFFFFFF)
            g.bits[static_cast<size_t>(y) * rowBytes + x / 8] |=
                static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
    // When a code point appears twice, emplace keeps the first glyph.
    atlas.glyphs.emplace(cp, std::move(g));
  }
  return atlas;
}

}  // namespace zurik
