#include "libvorel/vorel32.h"

#include <algorithm>
#include <vector>

namespace {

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

// Every pixel of the rectangle blended by `a`/256 towards (r,g,b), from `from`.
void BlendAll(VorSurface* s, const std::vector<uint32_t>& from, int w, int h, uint32_t r,
              uint32_t g, uint32_t b, uint32_t a) {
  for (int y = 0; y < h; ++y) {
    uint32_t* row = s->pixels + static_cast<size_t>(y) * s->stride;
    const uint32_t* src = from.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) row[x] = Blend(src[x], r, g, b, a);
  }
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
    for (int x = 0; x < w; ++x) row[x] = Blend(row[x], kTintR, kTintG, kTintB, a);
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
  for (int y = 0; y < h; ++y) {
    uint32_t* d = dest->pixels + static_cast<size_t>(y) * dest->stride;
    const int by = back_y + y;
    const bool backRow = by >= 0 && by < back->height;
    const uint32_t* b = backRow ? back->pixels + static_cast<size_t>(by) * back->stride : nullptr;
    const uint32_t* s = y < sh ? source->pixels + static_cast<size_t>(y) * source->stride : nullptr;
    for (int x = 0; x < w; ++x) {
      // Dest may be the source or the back itself: each pixel reads its own inputs first.
      if (s && x < sw && s[x] != key) {
        d[x] = s[x];
      } else {
        const int bx = back_x + x;
        if (b && bx >= 0 && bx < back->width) d[x] = b[bx];
      }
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
