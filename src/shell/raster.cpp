/*
 * Software raster operations on Image pixels: rectangle copies with raster operations,
 * nearest-sample stretching, box fills and colour-keyed blits. The copying routines clip to the
 * destination and, where they read one, to the source. All but RoundRectFill call Touch on the
 * destination before writing.
 */
#include "shell/raster.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zurik {

namespace {

struct Span {
  int x, y, sx, sy, w, h;
};

// Clips a blit rectangle to both images; false when nothing is left.
bool Clip(const Image& dest, const Image& source, int x, int y, int w, int h, int sx, int sy,
          Span& out) {
  // A negative destination start shrinks the width and moves the source start by the same amount,
  // so x = -3, w = 10, sx = 0 becomes x = 0, w = 7, sx = 3; negative source starts are handled the
  // other way round.
  if (x < 0) {
    w += x;
    sx -= x;
    x = 0;
  }
  if (y < 0) {
    h += y;
    sy -= y;
    y = 0;
  }
  if (sx < 0) {
    w += sx;
    x -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    y -= sy;
    sy = 0;
  }
  // The span is then cut to what fits in both images: x = 635 with w = 10 in a 640-wide
  // destination leaves w = 5.
  w = std::min({w, dest.width - x, source.width - sx});
  h = std::min({h, dest.height - y, source.height - sy});
  if (w <= 0 || h <= 0) return false;
  out = {x, y, sx, sy, w, h};
  return true;
}

}  // namespace

PatternBrush MakePatternBrush(const Image& source) {
  PatternBrush b{};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) b.px[y][x] = source.Contains(x, y) ? source.At(x, y) : kBlack;
  return b;
}

void BitBlt(Image& dest, int x, int y, int width, int height, const Image& source, int sx, int sy,
            RasterOp op, const PatternBrush* brush) {
  Span s;
  if (!Clip(dest, source, x, y, width, height, sx, sy, s)) return;
  dest.Touch(s.x, s.y, s.w, s.h);
  const bool overlap = &dest == &source;
  // Copying within one image may overlap; walk rows in the safe direction.
  const bool upward = overlap && s.y > s.sy;
  // Within one row only memmove copes with the overlap; the other operations read the source
  // span from a copy so that every pixel combines with the source as it was.
  const bool sameRow = overlap && s.y == s.sy && op != RasterOp::SrcCopy;
  std::vector<Rgb> rowCopy(sameRow ? s.w : 0);
  for (int r = 0; r < s.h; ++r) {
    // Rows go bottom up when the destination lies below the source in the same image, so no source
    // row is overwritten before it is read.
    const int row = upward ? s.h - 1 - r : r;
    Rgb* d = dest.Row(s.y + row) + s.x;
    const Rgb* src = source.Row(s.sy + row) + s.sx;
    if (sameRow) {
      std::copy_n(src, s.w, rowCopy.begin());
      src = rowCopy.data();
    }
    switch (op) {
      case RasterOp::SrcCopy:
        std::memmove(d, src, sizeof(Rgb) * s.w);
        break;
      case RasterOp::SrcPaint:
        for (int i = 0; i < s.w; ++i) d[i] |= src[i];
        break;
      case RasterOp::SrcAnd:
        for (int i = 0; i < s.w; ++i) d[i] &= src[i];
        break;
      case RasterOp::NotSrcCopy:
        for (int i = 0; i < s.w; ++i) d[i] = ~src[i] & kColorMask;
        break;
      case RasterOp::MergeCopy: {
        // The brush row follows the destination row and its column the destination column, both
        // modulo 8, so the pattern is fixed to the image; with no brush every pixel becomes 0.
        const Rgb* p = brush ? brush->px[(s.y + row) & 7] : nullptr;
        for (int i = 0; i < s.w; ++i) d[i] = p ? src[i] & p[(s.x + i) & 7] : 0;
        break;
      }
    }
  }
}

void StretchBlt(Image& dest, int x, int y, int width, int height, const Image& source, int sx,
                int sy, int sourceWidth, int sourceHeight) {
  if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
  dest.Touch(x, y, width, height);
  const Image* src = &source;
  Image copy;
  if (&dest == &source) {
    copy = source;
    src = &copy;
  }
  for (int dy = std::max(0, -y); dy < height && y + dy < dest.height; ++dy) {
    // Nearest sample, rounded down and computed in 64 bits against overflow: with height 480 and
    // sourceHeight 240, dy = 3 reads row sy + 1.
    const int ry = sy + static_cast<int>(static_cast<int64_t>(dy) * sourceHeight / height);
    if (ry < 0 || ry >= src->height) continue;
    Rgb* d = dest.Row(y + dy);
    const Rgb* s = src->Row(ry);
    for (int dx = std::max(0, -x); dx < width && x + dx < dest.width; ++dx) {
      const int rx = sx + static_cast<int>(static_cast<int64_t>(dx) * sourceWidth / width);
      if (rx >= 0 && rx < src->width) d[x + dx] = s[rx];
    }
  }
}

void FillBox(Image& dest, int x1, int y1, int x2, int y2, Rgb color) {
  // Corners are inclusive and may come in either order: (10, 5) and (3, 2) fill x 3 to 10 and y 2
  // to 5, an 8x4 box.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, dest.width - 1);
  y2 = std::min(y2, dest.height - 1);
  // A box wholly outside the image leaves nothing to fill.
  if (x1 > x2 || y1 > y2) return;
  dest.Touch(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  for (int y = y1; y <= y2; ++y) std::fill(dest.Row(y) + x1, dest.Row(y) + x2 + 1, color);
}

void RoundRectFill(Image& dest, Rgb color) {
  dest.Fill(color);
}

void BlitKeyed(Image& dest, int x, int y, const Image& source, Rgb key, const Rect& clip) {
  // Only the overlap of the source placement, the clip rectangle and the destination is drawn;
  // source pixels equal to key leave the destination unchanged.
  const int x0 = std::max({x, clip.left, 0});
  const int y0 = std::max({y, clip.top, 0});
  const int x1 = std::min({x + source.width, clip.left + clip.width, dest.width});
  const int y1 = std::min({y + source.height, clip.top + clip.height, dest.height});
  dest.Touch(x0, y0, x1 - x0, y1 - y0);
  for (int dy = y0; dy < y1; ++dy) {
    Rgb* d = dest.Row(dy);
    const Rgb* s = source.Row(dy - y);
    for (int dx = x0; dx < x1; ++dx)
      if (s[dx - x] != key) d[dx] = s[dx - x];
  }
}

}  // namespace zurik
