#include "base/image.h"

#include <algorithm>

namespace zurik {

PixelBox PixelBox::Union(const PixelBox& other) const {
  if (Empty()) return other;
  if (other.Empty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

PixelBox PixelBox::Intersect(const PixelBox& other) const {
  const PixelBox box{std::max(left, other.left), std::max(top, other.top),
                     std::min(right, other.right), std::min(bottom, other.bottom)};
  return box.Empty() ? PixelBox{} : box;
}

Image::Image(int w, int h, Rgb fill)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<size_t>(width) * height, fill & kColorMask),
      changed{0, 0, width, height} {}

Image::Image(const Image& other)
    : width(other.width),
      height(other.height),
      pixels(other.pixels),
      changed{0, 0, width, height} {}

Image::Image(Image&& other) noexcept
    : width(other.width),
      height(other.height),
      pixels(std::move(other.pixels)),
      changed{0, 0, width, height} {
  other.width = other.height = 0;
  other.changed = {};
}

Image& Image::operator=(const Image& other) {
  if (this != &other) {
    width = other.width;
    height = other.height;
    pixels = other.pixels;
  }
  TouchAll();
  return *this;
}

Image& Image::operator=(Image&& other) noexcept {
  if (this != &other) {
    width = other.width;
    height = other.height;
    pixels = std::move(other.pixels);
    other.width = other.height = 0;
    other.pixels.clear();
    other.changed = {};
  }
  TouchAll();
  return *this;
}

void Image::Fill(Rgb c) {
  std::fill(pixels.begin(), pixels.end(), c & kColorMask);
  TouchAll();
}

void Image::Touch(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  changed = changed.Union(PixelBox{x, y, x + w, y + h}.Intersect({0, 0, width, height}));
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
