/*
 * Checks DitherTiles: a 128x16 image whose top eight rows hold sixteen 8x8 black-and-white tiles
 * side by side. In the masking version tile k is white exactly where test::Opens(k, x, y) holds,
 * each tile keeps the previous tile's white pixels and adds four, tile 7 is a checkerboard and
 * tile 15 all white; the pattern version is the same with black and white swapped. The last test
 * ties both images to the Pattern and Masking surfaces of Controls as their loaded pictures.
 */
#include <gtest/gtest.h>

#include "kernel/surface.h"
#include "kernel/tiles.h"
#include "support/dither_order.h"
#include "support/image_match.h"

namespace zurik {
namespace {

// Tile k takes columns 8k to 8k+7 of the top eight rows.
bool White(const Image& tiles, int k, int x, int y) {
  return tiles.At(8 * k + x, y) == kWhite;
}

int WhiteCount(const Image& tiles, int k) {
  int n = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) n += White(tiles, k, x, y);
  return n;
}

TEST(DitherTiles, AreSixteenBlackAndWhiteTilesInTheTopRows) {
  for (bool masking : {false, true}) {
    const Image tiles = DitherTiles(masking);
    ASSERT_EQ(tiles.width, 128);
    ASSERT_EQ(tiles.height, 16);
    // Only the top eight of the sixteen rows are checked.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 128; ++x) {
        const Rgb p = tiles.At(x, y);
        EXPECT_TRUE(p == kWhite || p == kBlack) << masking << " " << x << "," << y;
      }
  }
}

TEST(DitherTiles, MaskingTileKIsWhiteWhereTheOrderIsAtMostK) {
  const Image masking = DitherTiles(true);
  for (int k = 0; k < 16; ++k)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        EXPECT_EQ(White(masking, k, x, y), test::Opens(k, x, y))
            << "tile " << k << " at " << x << "," << y;
}

TEST(DitherTiles, EachMaskingTileAddsFourWhitePixelsToTheOneBefore) {
  const Image masking = DitherTiles(true);
  for (int k = 0; k < 16; ++k) {
    // Tile 0 has 4 white pixels and tile 15 all 64.
    EXPECT_EQ(WhiteCount(masking, k), 4 * (k + 1)) << "tile " << k;
    if (k == 0) continue;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (White(masking, k - 1, x, y)) {
          EXPECT_TRUE(White(masking, k, x, y)) << "tile " << k << " lost " << x << "," << y;
        }
  }
}

TEST(DitherTiles, TileSevenIsACheckerboardAndTileFifteenAllWhite) {
  const Image masking = DitherTiles(true);
  // The checkerboard's phase is read from the corner, so either phase passes.
  const bool corner = White(masking, 7, 0, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(White(masking, 7, x, y), ((x + y) % 2 == 0) == corner) << x << "," << y;
      EXPECT_TRUE(White(masking, 15, x, y)) << x << "," << y;
    }
}

TEST(DitherTiles, PatternIsMaskingWithBlackAndWhiteSwapped) {
  const Image masking = DitherTiles(true);
  const Image pattern = DitherTiles(false);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 128; ++x)
      EXPECT_EQ(pattern.At(x, y), masking.At(x, y) ^ kWhite) << x << "," << y;
}

TEST(DitherTiles, AreThePicturesOfThePatternAndMaskingSurfaces) {
  const Controls c;
  EXPECT_SAME_IMAGE(c.Pattern.image, DitherTiles(false));
  EXPECT_SAME_IMAGE(c.Masking.image, DitherTiles(true));
  // Clearing them gives the tiles back: they are the surfaces' loaded pictures.
  Controls d;
  d.Masking.image.Fill(kBlack);
  // Getting the tiles back after blackening shows they are the surface's loaded picture, not only
  // its first pixels.
  Cls(d.Masking);
  EXPECT_SAME_IMAGE(d.Masking.image, DitherTiles(true));
}

}  // namespace
}  // namespace zurik
