#include "base/image.h"

#include <algorithm>

namespace zurik {

Image::Image(int w, int h, Rgb fill)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<size_t>(width) * height, fill & kColorMask) {}

void Image::Fill(Rgb c) {
  std::fill(pixels.begin(), pixels.end(), c & kColorMask);
}

void Image::Resize(int w, int h, Rgb fill) {
  if (w == width && h == height) return;
  Image next(w, h, fill);
  const int cw = std::min(width, next.width);
  const int ch = std::min(height, next.height);
  for (int y = 0; y < ch; ++y) std::copy(Row(y), Row(y) + cw, next.Row(y));
  *this = std::move(next);
}

}  // namespace zurik
