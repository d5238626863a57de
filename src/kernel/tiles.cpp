#include "kernel/tiles.h"

namespace zurik {

namespace {

// Order in which the pixels of a tile turn white; each value stands in exactly four places.
constexpr int kOrder[8][8] = {
    {4, 14, 7, 10, 2, 12, 5, 10}, {9, 0, 10, 2, 15, 1, 8, 6},  {6, 15, 4, 8, 7, 11, 4, 15},
    {11, 5, 12, 1, 14, 2, 13, 0}, {3, 8, 3, 10, 5, 9, 7, 9},   {14, 2, 13, 7, 8, 1, 11, 6},
    {0, 11, 4, 12, 3, 12, 3, 14}, {13, 6, 9, 0, 15, 5, 13, 1},
};

}  // namespace

Image DitherTiles(bool masking) {
  // The bottom half is not used by any tile; it stays white in the masking form.
  Image img(128, 16, masking ? kWhite : kBlack);
  for (int k = 0; k < 16; ++k)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool white = kOrder[y][x] <= k;
        img.At(8 * k + x, y) = (white == masking) ? kWhite : kBlack;
      }
  return img;
}

}  // namespace zurik
