/*
 * Implements Image's lazily made pixel buffer and its change tracking. The buffer may be absent,
 * in which case every pixel is fill_, or it may be shared. The copy operations duplicate it, Share
 * aliases it, and the private Own detaches it before any write. The assignments, Share and Fill
 * end in TouchAll. Touch grows `changed`, and also the box of each tile it crosses while the tiles
 * still agree with `changed`. ClearChanges resets both and sizes the tile grid, so an image has
 * tiles only after its first clearing.
 */
#include "base/image.h"

#include <algorithm>

namespace zurik {

// The empty vector TileChanges returns by reference while the tiles do not agree with `changed`.
const std::vector<PixelBox> Image::kNoTiles;

PixelBox PixelBox::Union(const PixelBox& other) const {
  // An empty box adds nothing, so it is passed over rather than letting its corners stretch the
  // result.
  if (Empty()) return other;
  if (other.Empty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

PixelBox PixelBox::Intersect(const PixelBox& other) const {
  const PixelBox box{std::max(left, other.left), std::max(top, other.top),
                     std::min(right, other.right), std::min(bottom, other.bottom)};
  // Boxes that do not overlap give an inverted box, which becomes the all-zero box so that every
  // empty result compares equal.
  return box.Empty() ? PixelBox{} : box;
}

// Negative sizes become 0, and no buffer is made yet: Read builds one from fill_ on first access.
Image::Image(int w, int h, Rgb fill)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      changed{0, 0, width, height},
      fill_(fill & kColorMask) {}

// Makes a copy of the buffer rather than sharing it; an unfilled source stays unfilled here.
// tiles_ starts empty, so the copy has no tile tracking until ClearChanges.
Image::Image(const Image& other)
    : width(other.width),
      height(other.height),
      changed{0, 0, width, height},
      pixels_(other.pixels_ ? std::make_shared<Buffer>(*other.pixels_) : nullptr),
      fill_(other.fill_) {}

Image::Image(Image&& other) noexcept
    : width(other.width),
      height(other.height),
      changed{0, 0, width, height},
      pixels_(std::move(other.pixels_)),
      fill_(other.fill_) {
  // The source is left as a 0×0 image with no buffer and nothing changed.
  other.width = other.height = 0;
  other.pixels_.reset();
  other.changed = {};
}

Image& Image::operator=(const Image& other) {
  if (this != &other) {
    // Pixels of its own of the same size are written over, so they stay where they are.
    if (pixels_.use_count() == 1 && other.pixels_ && pixels_->size() == other.pixels_->size())
      std::copy(other.pixels_->begin(), other.pixels_->end(), pixels_->begin());
    else
      pixels_ = other.pixels_ ? std::make_shared<Buffer>(*other.pixels_) : nullptr;
    width = other.width;
    height = other.height;
    fill_ = other.fill_;
  }
  // Runs even on self-assignment, so `a = a` still marks everything changed and stops the tiles
  // from agreeing.
  TouchAll();
  return *this;
}

void Image::Share(const Image& other) {
  if (this != &other) {
    width = other.width;
    height = other.height;
    pixels_ = other.pixels_;
    fill_ = other.fill_;
  }
  TouchAll();
}

Image& Image::operator=(Image&& other) noexcept {
  if (this != &other) {
    width = other.width;
    height = other.height;
    pixels_ = std::move(other.pixels_);
    fill_ = other.fill_;
    other.width = other.height = 0;
    other.pixels_.reset();
    other.changed = {};
  }
  TouchAll();
  return *this;
}

bool Image::operator==(const Image& other) const {
  if (width != other.width || height != other.height) return false;
  // Two unfilled images compare by fill colour alone, without making a buffer for either.
  if (Unfilled() && other.Unfilled()) return fill_ == other.fill_;
  if (pixels_ && pixels_ == other.pixels_) return true;
  // Reading through const Data() builds a buffer for an unfilled side, so an unfilled image
  // compares correctly against a filled one.
  return std::equal(Data(), Data() + Size(), other.Data());
}

void Image::Fill(Rgb c) {
  // Pixels of its own once given stay: a cleared surface is soon drawn on again. Shared ones
  // are left to the image sharing them.
  if (pixels_.use_count() == 1) {
    std::fill(pixels_->begin(), pixels_->end(), c & kColorMask);
  } else {
    pixels_.reset();
    fill_ = c & kColorMask;
  }
  TouchAll();
}

void Image::Touch(int x, int y, int w, int h) {
  // Empty or inverted rectangles record nothing, and neither do rectangles wholly outside the
  // image.
  if (w <= 0 || h <= 0) return;
  const PixelBox box = PixelBox{x, y, x + w, y + h}.Intersect({0, 0, width, height});
  if (box.Empty()) return;
  // Tiles are kept from the first clearing on, and only while they agree with `changed`.
  const bool tiled = !tiles_.empty() && changed == tiledBox_;
  changed = changed.Union(box);
  if (!tiled) return;
  const int across = TilesAcross();
  // Each loop starts at the tile holding the box's first pixel and stops at the first tile that
  // begins at or past the excluded edge: with 32-pixel tiles, a box spanning x from 30 to 70
  // touches tiles 0, 1 and 2.
  for (int ty = box.top / kChangeTile; ty * kChangeTile < box.bottom; ++ty)
    for (int tx = box.left / kChangeTile; tx * kChangeTile < box.right; ++tx) {
      PixelBox& tile = tiles_[static_cast<size_t>(ty) * across + tx];
      tile = tile.Union(box.Intersect(
          {tx * kChangeTile, ty * kChangeTile, (tx + 1) * kChangeTile, (ty + 1) * kChangeTile}));
    }
  // Recording the new `changed` keeps the tiles in agreement for the next Touch; assigning
  // `changed` directly from outside breaks the agreement, and TileChanges then returns the empty
  // vector.
  tiledBox_ = changed;
}

void Image::TouchAll() {
  changed = {0, 0, width, height};
  // The box says it all; the tiles no longer agree with it.
  tiledBox_ = {};
}

void Image::ClearChanges() {
  changed = {};
  tiledBox_ = {};
  // Sized anew: the image may have been given another size since.
  const size_t count =
      width > kChangeTile || height > kChangeTile
          ? static_cast<size_t>(TilesAcross()) * ((height + kChangeTile - 1) / kChangeTile)
          : 0;
  // An image no wider and no taller than one tile gets no tiles, so Touch only grows `changed` for
  // it; a 100×40 image gets 4 by 2 tiles.
  tiles_.assign(count, PixelBox{});
}

void Image::Resize(int w, int h, Rgb fill) {
  if (w == width && h == height) return;
  Image next(w, h, fill);
  // An unfilled image with the same fill colour has no pixels worth copying, so it is simply
  // replaced.
  if (Unfilled() && fill_ == (fill & kColorMask)) {
    *this = std::move(next);
    return;
  }
  const int cw = std::min(width, next.width);
  const int ch = std::min(height, next.height);
  // Only the overlap of the old and new sizes is copied, row by row; the rest keeps `fill`, and
  // the move assignment then marks everything changed.
  for (int y = 0; y < ch; ++y) std::copy(Row(y), Row(y) + cw, next.Row(y));
  *this = std::move(next);
}

}  // namespace zurik
