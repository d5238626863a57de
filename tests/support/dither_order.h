#pragma once

namespace zurik::test {

// The order matrix of the dither tiles, written out by hand so that tests do not lean on the
// engine's own table: a pixel of tile k is open (white in the masking picture) where its value
// is at most k.
inline constexpr int kDitherOrder[8][8] = {
    {4, 14, 7, 10, 2, 12, 5, 10}, {9, 0, 10, 2, 15, 1, 8, 6},  {6, 15, 4, 8, 7, 11, 4, 15},
    {11, 5, 12, 1, 14, 2, 13, 0}, {3, 8, 3, 10, 5, 9, 7, 9},   {14, 2, 13, 7, 8, 1, 11, 6},
    {0, 11, 4, 12, 3, 12, 3, 14}, {13, 6, 9, 0, 15, 5, 13, 1},
};

// Whether tile k opens the pixel (x, y), the tile repeated from (0, 0) in every direction.
inline bool Opens(int k, int x, int y) {
  return kDitherOrder[((y % 8) + 8) % 8][((x % 8) + 8) % 8] <= k;
}

}  // namespace zurik::test
