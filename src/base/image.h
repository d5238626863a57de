#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zurik {

// A colour as the 24-bit value 0x00RRGGBB; raster operations work bitwise on it.
using Rgb = uint32_t;

constexpr Rgb MakeRgb(int r, int g, int b) {
  return (static_cast<Rgb>(r & 255) << 16) | (static_cast<Rgb>(g & 255) << 8) |
         static_cast<Rgb>(b & 255);
}
constexpr int RedOf(Rgb c) {
  return (c >> 16) & 255;
}
constexpr int GreenOf(Rgb c) {
  return (c >> 8) & 255;
}
constexpr int BlueOf(Rgb c) {
  return c & 255;
}

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kColorMask = 0xFFFFFF;

// A box of pixels, right and bottom excluded.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  // The smallest box holding both.
  PixelBox Union(const PixelBox& other) const;
  PixelBox Intersect(const PixelBox& other) const;
  bool operator==(const PixelBox&) const = default;
};

// A 32-bit image, rows top to bottom without padding; the top byte of a pixel is always 0.
// It remembers the box of pixels changed since `changed` was last cleared: every drawing
// operation records what it wrote, so the screen can be brought up to date from that part alone.
// A copied or reassigned image counts as changed all over.
//
// A new image of one colour holds no pixels until they are first read or written: the game
// makes a dozen scene-sized work surfaces at start, most of which the story never touches, and
// filling them would cost the start a megabyte of fresh memory each. An image may also show
// another's pixels (`Share`) until either writes: a loaded picture and the surfaces showing it
// hold one set of pixels between them. The writing accessors (Pixels, Data, At, Row of a
// non-const image) give the image pixels of its own; copies are copies.
struct Image {
  int width = 0;
  int height = 0;
  PixelBox changed;

  Image() = default;
  Image(int w, int h, Rgb fill = kBlack);
  Image(const Image& other);
  Image(Image&& other) noexcept;
  Image& operator=(const Image& other);
  Image& operator=(Image&& other) noexcept;

  bool Empty() const { return width <= 0 || height <= 0; }
  size_t Size() const { return static_cast<size_t>(width) * height; }
  // Every pixel, row after row.
  std::span<Rgb> Pixels() { return {Own(), Size()}; }
  std::span<const Rgb> Pixels() const { return {Read(), Size()}; }
  Rgb* Data() { return Own(); }
  const Rgb* Data() const { return Read(); }
  Rgb At(int x, int y) const { return Read()[static_cast<size_t>(y) * width + x]; }
  Rgb& At(int x, int y) { return Own()[static_cast<size_t>(y) * width + x]; }
  Rgb* Row(int y) { return Own() + static_cast<size_t>(y) * width; }
  const Rgb* Row(int y) const { return Read() + static_cast<size_t>(y) * width; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // True while the image is still of the one colour it was made with and holds no pixels.
  bool Unfilled() const { return !pixels_ && !Empty(); }

  // Becomes `other` (its size, its pixels, changed all over), sharing its pixels until one of
  // the two writes.
  void Share(const Image& other);
  void Fill(Rgb c);
  // Changes the size; the kept part stays in place, new pixels take `fill`.
  void Resize(int w, int h, Rgb fill);
  // Records that the pixels of a rectangle (clipped to the image) were written.
  void Touch(int x, int y, int w, int h);
  void TouchAll();
  // Forgets what changed, `changed` and the tiles' changes alike.
  void ClearChanges();

  // Beside `changed`, an image larger than one tile keeps the box changed in each tile of
  // kChangeTile pixels square, row after row of tiles, so that changes far apart (snow's
  // flakes) need not be composed again as the one box around them. They hold only while
  // `changed` has not been set from outside since; TileChanges() is then empty, and `changed`
  // is what changed.
  static constexpr int kChangeTile = 32;
  int TilesAcross() const { return (width + kChangeTile - 1) / kChangeTile; }
  const std::vector<PixelBox>& TileChanges() const {
    return changed == tiledBox_ ? tiles_ : kNoTiles;
  }
  // Two images are equal when their pixels are; what changed last does not count.
  bool operator==(const Image& other) const;

 private:
  using Buffer = std::vector<Rgb>;
  const Rgb* Read() const {
    if (!pixels_ && !Empty()) pixels_ = std::make_shared<Buffer>(Size(), fill_);
    return pixels_ ? pixels_->data() : nullptr;
  }
  // The pixels, no longer shared with a copy.
  Rgb* Own() {
    Read();
    if (pixels_ && pixels_.use_count() > 1) pixels_ = std::make_shared<Buffer>(*pixels_);
    return pixels_ ? pixels_->data() : nullptr;
  }

  mutable std::shared_ptr<Buffer> pixels_;
  Rgb fill_ = kBlack;  // every pixel's colour while there are no pixels
  // The changed box of each tile, and the `changed` they agree with; after a change all over
  // they do not (the box alone tells it).
  std::vector<PixelBox> tiles_;
  PixelBox tiledBox_;
  static const std::vector<PixelBox> kNoTiles;
};

}  // namespace zurik
