/*
 * Builds the snow's 96x16 sprite picture in code. It starts all black and turns the right half
 * white, then paints each flake shape from its runs: white into its mask cell, and in the flake
 * colour into the matching cell 48 pixels to the right.
 */
#include "effects/snow_sprites.h"

namespace zurik {

namespace {

// One horizontal stretch of a shape: its row, and its first to last column.
struct Run {
  int row;
  int first;
  int last;
};

// Rows of each flake shape inside its 16x16 cell, columns inclusive.
constexpr Run kSize0[] = {{7, 7, 8}, {8, 7, 8}};
// For example, {7, 6, 9} fills row 7, columns 6 to 9 of the size 1 cells: x 22 to 25 in the mask
// and x 70 to 73 in the flake.
constexpr Run kSize1[] = {{6, 7, 8}, {7, 6, 9}, {8, 6, 9}, {9, 7, 8}};
constexpr Run kSize2[] = {{4, 8, 8},  {5, 8, 8}, {6, 6, 9},  {7, 4, 9},
                          {8, 6, 11}, {9, 6, 9}, {10, 7, 7}, {11, 7, 7}};

template <size_t N>
void PaintShape(Image& sprites, int size, const Run (&runs)[N]) {
  for (const Run& run : runs)
    for (int x = run.first; x <= run.last; ++x) {
      sprites.At(kSnowCell * size + x, run.row) = kWhite;
      sprites.At(kSnowFlakeCellOffset + kSnowCell * size + x, run.row) = kSnowFlakeColor;
    }
}

}  // namespace

Image SnowSprites() {
  Image sprites(6 * kSnowCell, kSnowCell, kBlack);
  for (int y = 0; y < kSnowCell; ++y)
    for (int x = kSnowFlakeCellOffset; x < sprites.width; ++x) sprites.At(x, y) = kWhite;
  PaintShape(sprites, 0, kSize0);
  PaintShape(sprites, 1, kSize1);
  PaintShape(sprites, 2, kSize2);
  return sprites;
}

}  // namespace zurik
