#include "kernel/raster.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/row_loop.h"

namespace zurik {

namespace {

struct Span {
  int x, y, sx, sy, w, h;
};

// Clips a blit rectangle to both images; false when nothing is left.
bool Clip(const Image& dest, const Image& source, int x, int y, int w, int h, int sx, int sy,
          Span& out) {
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
  w = std::min({w, dest.width - x, source.width - sx});
  h = std::min({h, dest.height - y, source.height - sy});
  if (w <= 0 || h <= 0) return false;
  out = {x, y, sx, sy, w, h};
  return true;
}

// Each operation is one branch-free loop over a row so that the compiler vectorises it.
ZURIK_ROW_LOOP void CombineRow(Rgb* d, const Rgb* s, int n, RasterOp op, const Rgb* pattern) {
  switch (op) {
    case RasterOp::SrcCopy:
      std::memmove(d, s, sizeof(Rgb) * n);
      break;
    case RasterOp::SrcPaint:
      for (int i = 0; i < n; ++i) d[i] |= s[i];
      break;
    case RasterOp::SrcAnd:
      for (int i = 0; i < n; ++i) d[i] &= s[i];
      break;
    case RasterOp::NotSrcCopy:
      for (int i = 0; i < n; ++i) d[i] = ~s[i] & kColorMask;
      break;
    case RasterOp::MergeCopy: {
      // `pattern` is the brush row rotated to this row's first pixel: whole runs of 8 pixels take
      // it as it stands, which the compiler turns into two vector ANDs.
      int i = 0;
      for (; i + 8 <= n; i += 8)
        for (int j = 0; j < 8; ++j) d[i + j] = s[i + j] & pattern[j];
      for (int j = 0; i < n; ++i, ++j) d[i] = s[i] & pattern[j];
      break;
    }
  }
}

// Each of `count` source pixels `F` times over; a fixed F lets the compiler vectorise it.
template <int F>
void RepeatEach(Rgb* d, const Rgb* s, int count) {
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < F; ++k) d[F * i + k] = s[i];
}

// Whether two short rows hold the same pixels: one loop the compiler vectorises, cheaper than a
// call of memcmp for a row of one tile.
ZURIK_ROW_LOOP bool SameRow(const Rgb* a, const Rgb* b, int n) {
  Rgb differ = 0;
  for (int i = 0; i < n; ++i) differ |= a[i] ^ b[i];
  return differ == 0;
}

// A copy at least this large between two images writes only the tiles whose pixels differ.
constexpr int kCompareArea = 64 * 64;

// Copies tile by tile of the destination, writing and recording only the rows of a tile that
// differ: snow puts the whole saved scene back at every tick, over a scene that differs from it
// only where the flakes were.
void CopyDiffering(Image& dest, const Image& source, const Span& s) {
  constexpr int kTile = Image::kChangeTile;
  for (int top = s.y; top < s.y + s.h;) {
    const int bottom = std::min(s.y + s.h, (top / kTile + 1) * kTile);
    for (int left = s.x; left < s.x + s.w;) {
      const int right = std::min(s.x + s.w, (left / kTile + 1) * kTile);
      const size_t bytes = sizeof(Rgb) * static_cast<size_t>(right - left);
      int first = bottom, last = top - 1;
      for (int y = top; y < bottom; ++y) {
        Rgb* d = dest.Row(y) + left;
        const Rgb* from = source.Row(s.sy + y - s.y) + s.sx + (left - s.x);
        if (SameRow(d, from, right - left)) continue;
        std::memcpy(d, from, bytes);
        first = std::min(first, y);
        last = y;
      }
      if (first <= last) dest.Touch(left, first, right - left, last + 1 - first);
      left = right;
    }
    top = bottom;
  }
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
  if (op == RasterOp::SrcCopy && &dest != &source && s.w * s.h >= kCompareArea &&
      !dest.TileChanges().empty()) {
    CopyDiffering(dest, source, s);
    return;
  }
  dest.Touch(s.x, s.y, s.w, s.h);
  if (op == RasterOp::MergeCopy && !brush) {
    // Without a brush the pattern is black, and S AND black is black.
    for (int r = 0; r < s.h; ++r) std::fill_n(dest.Row(s.y + r) + s.x, s.w, kBlack);
    return;
  }
  if (op == RasterOp::SrcCopy && s.w == dest.width && s.w == source.width) {
    // Whole rows of both images lie back to back: one move copies them all, overlap included.
    std::memmove(dest.Row(s.y), source.Row(s.sy), sizeof(Rgb) * s.w * s.h);
    return;
  }
  const bool overlap = &dest == &source;
  // Copying within one image may overlap; walk rows in the safe direction.
  const bool upward = overlap && s.y > s.sy;
  // Within one row only memmove copes with a shifted overlap; the other operations read the
  // source span from a copy so that every pixel combines with the source as it was. Unshifted,
  // each pixel reads its own source pixel before writing it, so no copy is needed.
  const bool sameRow = overlap && s.y == s.sy && s.x != s.sx && op != RasterOp::SrcCopy;
  std::vector<Rgb> rowCopy(sameRow ? s.w : 0);
  Rgb pattern[8] = {};
  for (int r = 0; r < s.h; ++r) {
    const int row = upward ? s.h - 1 - r : r;
    Rgb* d = dest.Row(s.y + row) + s.x;
    const Rgb* src = source.Row(s.sy + row) + s.sx;
    if (sameRow) {
      std::copy_n(src, s.w, rowCopy.begin());
      src = rowCopy.data();
    }
    if (op == RasterOp::MergeCopy)
      for (int j = 0; j < 8; ++j) pattern[j] = brush->px[(s.y + row) & 7][(s.x + j) & 7];
    CombineRow(d, src, s.w, op, pattern);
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
  // The source column only grows with the destination column, so the columns that land inside
  // both images form one run; their source columns are worked out once for all rows.
  std::vector<int> columns;
  int first = -1;
  for (int dx = std::max(0, -x); dx < width && x + dx < dest.width; ++dx) {
    const int rx = sx + static_cast<int>(static_cast<int64_t>(dx) * sourceWidth / width);
    if (rx < 0 || rx >= src->width) continue;
    if (first < 0) first = x + dx;
    columns.push_back(rx);
  }
  if (columns.empty()) return;
  const int n = static_cast<int>(columns.size());
  const int factor = width % sourceWidth == 0 ? width / sourceWidth : 0;
  const int lead = factor ? std::min(n, (factor - (first - x) % factor) % factor) : 0;
  const Rgb* previous = nullptr;  // the destination row drawn from the same source row
  int previousRy = -1;
  for (int dy = std::max(0, -y); dy < height && y + dy < dest.height; ++dy) {
    const int ry = sy + static_cast<int>(static_cast<int64_t>(dy) * sourceHeight / height);
    if (ry < 0 || ry >= src->height) continue;
    Rgb* d = dest.Row(y + dy) + first;
    if (ry == previousRy) {
      // An enlarged source row repeats: the row just drawn from it is the same pixels.
      std::memcpy(d, previous, sizeof(Rgb) * n);
    } else {
      const Rgb* s = src->Row(ry);
      int i = 0;
      if (factor == 2 || factor == 3) {
        // Enlarged by a whole factor, destination column dx shows source column sx + dx / factor:
        // after the first boundary every source pixel fills `factor` columns in a row.
        for (; i < lead; ++i) d[i] = s[columns[i]];
        const int runs = (n - i) / factor;
        if (runs > 0 && factor == 2) RepeatEach<2>(d + i, s + columns[i], runs);
        if (runs > 0 && factor == 3) RepeatEach<3>(d + i, s + columns[i], runs);
        i += runs * factor;
      }
      for (; i < n; ++i) d[i] = s[columns[i]];
    }
    previous = d;
    previousRy = ry;
  }
}

void FillBox(Image& dest, int x1, int y1, int x2, int y2, Rgb color) {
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

ZURIK_ROW_LOOP void BlitKeyed(Image& dest, int x, int y, const Image& source, Rgb key,
                              const Rect& clip) {
  const int x0 = std::max({x, clip.left, 0});
  const int y0 = std::max({y, clip.top, 0});
  const int x1 = std::min({x + source.width, clip.left + clip.width, dest.width});
  const int y1 = std::min({y + source.height, clip.top + clip.height, dest.height});
  dest.Touch(x0, y0, x1 - x0, y1 - y0);
  for (int dy = y0; dy < y1; ++dy) {
    Rgb* d = dest.Row(dy);
    const Rgb* s = source.Row(dy - y);
    // Rewriting a keyed pixel with itself keeps the loop free of branches, so it vectorises.
    for (int dx = x0; dx < x1; ++dx) d[dx] = s[dx - x] != key ? s[dx - x] : d[dx];
  }
}

}  // namespace zurik
