/*
 * Splits an image painted on transparency into a picture and a mask. The input is converted to
 * non-premultiplied ARGB32, and each pixel's alpha is compared with 128: at or above it the colour
 * is kept and made opaque, below it the picture is white and the mask black.
 */
#include "figure_mask.h"

namespace zurik::demo {

MaskedFigure CutFigure(const QImage& painted) {
  const QImage src = painted.convertToFormat(QImage::Format_ARGB32);
  MaskedFigure out{QImage(src.size(), QImage::Format_RGB32),
                   QImage(src.size(), QImage::Format_RGB32)};
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* picture = reinterpret_cast<QRgb*>(out.picture.scanLine(y));
    QRgb* mask = reinterpret_cast<QRgb*>(out.mask.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const bool inside = qAlpha(in[x]) >= 128;
      picture[x] = inside ? (in[x] | 0xFF000000u) : 0xFFFFFFFFu;
      mask[x] = inside ? 0xFFFFFFFFu : 0xFF000000u;
    }
  }
  return out;
}

}  // namespace zurik::demo
