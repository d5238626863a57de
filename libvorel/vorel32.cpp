#include "port/vorel32.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "base/row_loop.h"

namespace {

// Eight pixels, and the same bytes as sixteen 16-bit halves; the compiler maps the operations on
// them to whatever vector instructions the target has.
typedef uint32_t Pixels __attribute__((vector_size(32)));
typedef uint16_t Halves __attribute__((vector_size(32)));
constexpr int kLanes = sizeof(Pixels) / sizeof(uint32_t);

// The tint is a blend towards a deep night blue: strong enough at level 100 for white text with
// a black shadow to read over any scene, weak enough at low levels that repeated dimming still
// leaves the picture recognisable.
constexpr uint32_t kTintR = 16, kTintG = 16, kTintB = 64;

// Fades take about half a second in this many steps, each one shown.
constexpr int kFadeSteps = 16;
constexpr uint32_t kFadeStepMs = 31;

inline uint32_t Blend(uint32_t c, uint32_t r, uint32_t g, uint32_t b, uint32_t a /* of 256 */) {
  const uint32_t k = 256 - a;
  const uint32_t cr = (((c >> 16) & 255) * k + r * a) >> 8;
  const uint32_t cg = (((c >> 8) & 255) * k + g * a) >> 8;
  const uint32_t cb = ((c & 255) * k + b * a) >> 8;
  return (cr << 16) | (cg << 8) | cb;
}

int ClampW(const VorSurface* s, int32_t w) {
  return std::clamp(w, 0, s->width);
}
int ClampH(const VorSurface* s, int32_t h) {
  return std::clamp(h, 0, s->height);
}

void Show(const VorHost* host, uint32_t ms) {
  if (!host) return;
  if (host->present) host->present(host->context);
  if (host->sleep) host->sleep(host->context, ms);
}

// `Blend` over a row: `to` may be `from` itself. Per channel c * k + t * a is at most 255 * 256,
// which fits in 16 bits, so red and blue, 16 bits apart in a pixel, are multiplied as two 16-bit
// halves and summed in 32 bits without either reaching into the other; green goes alone.
ZURIK_ROW_LOOP void BlendRow(uint32_t* to, const uint32_t* from, int n, uint32_t r, uint32_t g,
                             uint32_t b, uint32_t a) {
  const uint32_t k = 256 - a;
  const Halves kk = Halves{} + static_cast<uint16_t>(k);
  const uint32_t addRB = (r * a) << 16 | b * a, addG = g * a;
  int x = 0;
  for (; x + kLanes <= n; x += kLanes) {
    Pixels c;
    std::memcpy(&c, from + x, sizeof c);
    const Pixels rb = reinterpret_cast<Pixels>(reinterpret_cast<Halves>(c & 0xFF00FF) * kk);
    const Pixels gg = reinterpret_cast<Pixels>(reinterpret_cast<Halves>((c >> 8) & 0xFF) * kk);
    const Pixels out = (((rb + addRB) >> 8) & 0xFF00FF) | ((gg + addG) & 0xFF00);
    std::memcpy(to + x, &out, sizeof out);
  }
  for (; x < n; ++x) to[x] = Blend(from[x], r, g, b, a);
}

// Every pixel of the rectangle blended by `a`/256 towards (r,g,b), from `from`.
void BlendAll(VorSurface* s, const std::vector<uint32_t>& from, int w, int h, uint32_t r,
              uint32_t g, uint32_t b, uint32_t a) {
  for (int y = 0; y < h; ++y)
    BlendRow(s->pixels + static_cast<size_t>(y) * s->stride,
             from.data() + static_cast<size_t>(y) * w, w, r, g, b, a);
}

// Draws the pixels of `s` that are not `key`; the others take `b` or, where `b` is null, stay.
// `d` may be `s` itself. Each loop reads a pixel's inputs before writing it, and the compiler,
// checking at run time that the rows do not overlap, vectorises it.
ZURIK_ROW_LOOP void KeyedRow(uint32_t* d, const uint32_t* s, const uint32_t* b, int n,
                             uint32_t key) {
  // Both inputs are read unconditionally, so that no load needs a mask.
  const auto keyed = [key](uint32_t source, uint32_t other) {
    return source != key ? source : other;
  };
  if (!b)
    for (int x = 0; x < n; ++x) d[x] = keyed(s[x], d[x]);
  else if (s == d)
    for (int x = 0; x < n; ++x) d[x] = keyed(d[x], b[x]);
  else
    for (int x = 0; x < n; ++x) d[x] = keyed(s[x], b[x]);
}

// VorTransBlt one pixel after another, for a dest that overlaps its inputs in any other way.
void TransBltInOrder(VorSurface* dest, const VorSurface* back, int w, int h, int back_x, int back_y,
                     const VorSurface* source, int sw, int sh, uint32_t key) {
  for (int y = 0; y < h; ++y) {
    uint32_t* d = dest->pixels + static_cast<size_t>(y) * dest->stride;
    const int by = back_y + y;
    const bool backRow = by >= 0 && by < back->height;
    const uint32_t* b = backRow ? back->pixels + static_cast<size_t>(by) * back->stride : nullptr;
    const uint32_t* s = y < sh ? source->pixels + static_cast<size_t>(y) * source->stride : nullptr;
    for (int x = 0; x < w; ++x) {
      if (s && x < sw && s[x] != key) {
        d[x] = s[x];
      } else {
        const int bx = back_x + x;
        if (b && bx >= 0 && bx < back->width) d[x] = b[bx];
      }
    }
  }
}

// The memory a surface's rows take up, as addresses.
std::pair<uintptr_t, uintptr_t> Extent(const VorSurface* s) {
  const auto begin = reinterpret_cast<uintptr_t>(s->pixels);
  const size_t rows = s->height > 0 ? static_cast<size_t>(s->height - 1) : 0;
  return {begin, begin + (rows * s->stride + std::max(s->width, 0)) * sizeof(uint32_t)};
}

bool Overlap(const VorSurface* a, const VorSurface* b) {
  const auto [a0, a1] = Extent(a);
  const auto [b0, b1] = Extent(b);
  return a0 < b1 && b0 < a1;
}

std::vector<uint32_t> Save(const VorSurface* s, int w, int h) {
  std::vector<uint32_t> saved(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    std::copy_n(s->pixels + static_cast<size_t>(y) * s->stride, w,
                saved.data() + static_cast<size_t>(y) * w);
  return saved;
}

}  // namespace

extern "C" {

void VorColorBlt(const VorHost*, VorSurface* surface, int32_t width, int32_t height,
                 int32_t level) {
  if (!surface || !surface->pixels) return;
  const int w = ClampW(surface, width), h = ClampH(surface, height);
  const uint32_t a = 20 + static_cast<uint32_t>(std::clamp(level, 0, 100)) * 120 / 100;
  for (int y = 0; y < h; ++y) {
    uint32_t* row = surface->pixels + static_cast<size_t>(y) * surface->stride;
    BlendRow(row, row, w, kTintR, kTintG, kTintB, a);
  }
}

void VorTransBlt(VorSurface* dest, const VorSurface* back, int32_t width, int32_t height,
                 int32_t back_x, int32_t back_y, const VorSurface* source, int32_t source_width,
                 int32_t source_height) {
  if (!dest || !back || !source || !dest->pixels || !back->pixels || !source->pixels) return;
  if (source->width <= 0 || source->height <= 0) return;
  // The key colour is the source's bottom-right pixel, which a key-coloured layer never covers.
  const uint32_t key =
      source->pixels[static_cast<size_t>(source->height - 1) * source->stride + source->width - 1];
  const int w = ClampW(dest, width), h = ClampH(dest, height);
  const int sw = std::min(source_width, source->width);
  const int sh = std::min(source_height, source->height);
  // Dest may be the source or the back itself, pixel for pixel, which the row loops allow for;
  // any other overlap goes pixel by pixel in order.
  const bool destIsSource = dest->pixels == source->pixels && dest->stride == source->stride;
  const bool destIsBack =
      dest->pixels == back->pixels && dest->stride == back->stride && back_x == 0 && back_y == 0;
  if ((!destIsSource && Overlap(dest, source)) || (!destIsBack && Overlap(dest, back))) {
    TransBltInOrder(dest, back, w, h, back_x, back_y, source, sw, sh, key);
    return;
  }
  for (int y = 0; y < h; ++y) {
    uint32_t* d = dest->pixels + static_cast<size_t>(y) * dest->stride;
    const int by = back_y + y;
    const bool backRow = by >= 0 && by < back->height;
    // The columns that have a source pixel, and those that have a back pixel.
    const int sEnd = y < sh ? std::clamp(sw, 0, w) : 0;
    const int bBegin = backRow ? std::clamp(-back_x, 0, w) : 0;
    const int bEnd = backRow ? std::clamp(back->width - back_x, bBegin, w) : 0;
    const uint32_t* s = sEnd ? source->pixels + static_cast<size_t>(y) * source->stride : nullptr;
    const uint32_t* b = bEnd ? back->pixels + static_cast<size_t>(by) * back->stride : nullptr;
    // Between these borders, whether a column has either stays the same.
    int borders[] = {0, sEnd, bBegin, bEnd, w};
    std::sort(std::begin(borders), std::end(borders));
    for (int i = 0; i + 1 < 5; ++i) {
      const int x0 = borders[i], n = borders[i + 1] - x0;
      if (n <= 0) continue;
      const bool hasSource = x0 < sEnd, hasBack = x0 >= bBegin && x0 < bEnd;
      // Where dest is the back, a pixel the source leaves out keeps what it is.
      const uint32_t* backPixels = hasBack && !destIsBack ? b + back_x + x0 : nullptr;
      if (hasSource)
        KeyedRow(d + x0, s + x0, backPixels, n, key);
      else if (backPixels)
        std::memcpy(d + x0, backPixels, n * sizeof(uint32_t));
    }
  }
}

void VorFeedOut(const VorHost* host, VorSurface* surface, int32_t width, int32_t height, int32_t,
                int32_t colour) {
  if (!surface || !surface->pixels) return;
  const int w = ClampW(surface, width), h = ClampH(surface, height);
  const uint32_t level = colour == 0 ? 255 : 0;  // 0 fades to white, 1 to black
  const std::vector<uint32_t> from = Save(surface, w, h);
  for (int step = 1; step <= kFadeSteps; ++step) {
    BlendAll(surface, from, w, h, level, level, level, step * 256 / kFadeSteps);
    Show(host, kFadeStepMs);
  }
}

void VorFeedIn(const VorHost* host, VorSurface* surface, int32_t width, int32_t height, int32_t,
               int32_t) {
  if (!surface || !surface->pixels) return;
  const int w = ClampW(surface, width), h = ClampH(surface, height);
  const std::vector<uint32_t> picture = Save(surface, w, h);
  for (int step = 0; step < kFadeSteps; ++step) {
    BlendAll(surface, picture, w, h, 0, 0, 0, 256 - step * 256 / kFadeSteps);
    Show(host, kFadeStepMs);
  }
  BlendAll(surface, picture, w, h, 0, 0, 0, 0);
  Show(host, 0);
}

}  // extern "C"
