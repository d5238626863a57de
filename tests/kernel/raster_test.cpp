#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "kernel/raster.h"
#include "support/image_match.h"

namespace zurik {
namespace {

// A colour no other pixel of the fixtures has, so that every pixel can be traced to its origin.
Rgb Tag(int x, int y, int b = 0x99) {
  return MakeRgb(0x20 + x, 0x40 + y, b);
}

Image Tagged(int w, int h, int b = 0x99) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.At(x, y) = Tag(x, y, b);
  return img;
}

// Checks every pixel of `actual` against `expected(x, y)`.
void ExpectPixels(const Image& actual, const std::function<Rgb(int, int)>& expected,
                  const std::string& what) {
  EXPECT_SAME_IMAGE(actual, expected) << what;
}

bool Inside(int x, int y, const Rect& r) {
  return x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height;
}

TEST(BitBlt, CombinesDestinationAndSourceBitwise) {
  // D and S hold every combination of a set and a clear bit per channel; the results are worked
  // out by hand from D = S, D OR S, D AND S, NOT S and S AND P.
  const Rgb D = 0x00FF0F, S = 0x0F0FF0, P = 0x3C3C3C;
  struct Case {
    RasterOp op;
    Rgb result;
  } cases[] = {
      {RasterOp::SrcCopy, 0x0F0FF0},   {RasterOp::SrcPaint, 0x0FFFFF},
      {RasterOp::SrcAnd, 0x000F00},    {RasterOp::NotSrcCopy, 0xF0F00F},
      {RasterOp::MergeCopy, 0x0C0C30},
  };
  const PatternBrush brush = MakePatternBrush(Image(8, 8, P));
  const Rect area{1, 2, 3, 2};
  for (const Case& c : cases) {
    Image dest(6, 5, D);
    BitBlt(dest, area.left, area.top, area.width, area.height, Image(4, 4, S), 1, 0, c.op, &brush);
    ExpectPixels(
        dest, [&](int x, int y) { return Inside(x, y, area) ? c.result : D; },
        "op " + std::to_string(static_cast<int>(c.op)));
  }
}

TEST(BitBlt, MaskThenFigureDrawsAMaskedFigure) {
  // A 1x1 "figure" in the middle of a 3x3 picture that is white around it, with its mask.
  const Rgb scene = MakeRgb(10, 200, 30), figure = MakeRgb(200, 50, 90);
  Image dest(3, 3, scene);
  Image mask(3, 3, kBlack);
  mask.At(1, 1) = kWhite;
  Image picture(3, 3, kWhite);
  picture.At(1, 1) = figure;
  BitBlt(dest, 0, 0, 3, 3, mask, 0, 0, RasterOp::SrcPaint);
  EXPECT_EQ(dest.At(1, 1), kWhite);
  BitBlt(dest, 0, 0, 3, 3, picture, 0, 0, RasterOp::SrcAnd);
  ExpectPixels(
      dest, [&](int x, int y) { return x == 1 && y == 1 ? figure : scene; }, "masked figure");
}

TEST(BitBlt, DrawsOnlyWhatLiesInsideBothImages) {
  // Destination 8x6, source 5x4. `changed` is counted by hand from the rectangle, the
  // destination's edges and the source's edges.
  struct Case {
    const char* what;
    int x, y, w, h, sx, sy;
    int changed;
  } cases[] = {
      {"inside", 1, 1, 3, 2, 0, 0, 6},
      {"left of the destination", -2, 0, 4, 2, 0, 0, 4},
      {"above the destination and below the source", 0, -3, 2, 5, 0, 0, 2},
      {"right of the destination", 6, 0, 5, 1, 0, 0, 2},
      {"below the destination", 0, 4, 1, 5, 0, 0, 2},
      {"left of the source", 2, 0, 4, 1, -2, 0, 2},
      {"above the source", 0, 1, 1, 4, 0, -1, 3},
      {"right of the source", 0, 0, 6, 1, 3, 0, 2},
      {"below the source", 0, 0, 1, 6, 0, 2, 2},
      {"both negative", -1, -1, 4, 4, -1, 0, 9},
      {"bigger than both", -3, -3, 20, 20, -3, -3, 5 * 4},
      {"bigger than both, shifted", -3, -3, 20, 20, -1, -2, 3 * 3},
      {"wholly right", 8, 0, 2, 2, 0, 0, 0},
      {"wholly left", -3, 0, 3, 2, 0, 0, 0},
      {"wholly outside the source", 0, 0, 2, 2, 5, 0, 0},
      {"empty", 0, 0, 0, 3, 0, 0, 0},
      {"negative width", 3, 0, -2, 3, 0, 0, 0},
  };
  const Rgb background = MakeRgb(1, 2, 3);
  const Image source = Tagged(5, 4);
  for (const Case& c : cases) {
    for (RasterOp op : {RasterOp::SrcCopy, RasterOp::NotSrcCopy}) {
      Image dest(8, 6, background);
      BitBlt(dest, c.x, c.y, c.w, c.h, source, c.sx, c.sy, op);
      int changed = 0;
      ExpectPixels(
          dest,
          [&](int x, int y) {
            const int sx = x - c.x + c.sx, sy = y - c.y + c.sy;
            if (!Inside(x, y, {c.x, c.y, c.w, c.h}) || !source.Contains(sx, sy)) return background;
            ++changed;
            const Rgb s = source.At(sx, sy);
            return op == RasterOp::SrcCopy ? s : ~s & kColorMask;
          },
          c.what);
      EXPECT_EQ(changed, c.changed) << c.what;
    }
  }
}

// One destination pixel `d` combined with source pixel `s` (and pattern pixel `p`) by `op`.
Rgb Combine(RasterOp op, Rgb d, Rgb s, Rgb p = kBlack) {
  switch (op) {
    case RasterOp::SrcCopy:
      return s;
    case RasterOp::SrcPaint:
      return d | s;
    case RasterOp::SrcAnd:
      return d & s;
    case RasterOp::NotSrcCopy:
      return ~s & kColorMask;
    case RasterOp::MergeCopy:
      return s & p;
  }
  return d;
}

TEST(BitBlt, OverlappingBlitWithinOneImageReadsTheSourceAsItWas) {
  struct Shift {
    int dx, dy;
  } shifts[] = {{2, 0}, {-2, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {3, -2}, {-2, 2}};
  const RasterOp ops[] = {RasterOp::SrcCopy, RasterOp::SrcPaint, RasterOp::SrcAnd,
                          RasterOp::NotSrcCopy};
  for (RasterOp op : ops)
    for (const Shift& s : shifts) {
      const Image before = Tagged(9, 7);
      Image img = before;
      // The rectangle (1,1)-(7,5) moved by the shift; all of it stays inside the image.
      const Rect to{1 + s.dx, 1 + s.dy, 6, 4};
      BitBlt(img, to.left, to.top, to.width, to.height, img, 1, 1, op);
      ExpectPixels(
          img,
          [&](int x, int y) {
            if (!Inside(x, y, to)) return before.At(x, y);
            return Combine(op, before.At(x, y), before.At(x - s.dx, y - s.dy));
          },
          "op " + std::to_string(static_cast<int>(op)) + " shift " + std::to_string(s.dx) + "," +
              std::to_string(s.dy));
    }
}

// A brush picture whose top-left 8x8 pixels are all different and whose other pixels are
// black, so that a pattern taken from elsewhere, or misaligned, shows.
Image BrushPicture(int w, int h) {
  Image img(w, h, kBlack);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) img.At(x, y) = Tag(x, y, 0xEE);
  return img;
}

TEST(BitBlt, MergeCopyTilesTheBrushFromTheDestinationsOrigin) {
  struct Case {
    const char* what;
    int brushW, brushH;
    int x, y, w, h, sx, sy;
  } cases[] = {
      {"aligned", 8, 8, 0, 0, 24, 20, 0, 0},
      {"offset in the destination", 8, 8, 5, 3, 17, 13, 0, 0},
      {"offset in the source", 8, 8, 2, 1, 9, 9, 3, 6},
      {"partly left of and above the destination", 8, 8, -3, -5, 12, 12, 0, 0},
      {"brush picture bigger than 8x8", 16, 16, 5, 3, 17, 13, 0, 0},
      {"brush picture of the scene's size", 640, 480, 1, 2, 20, 15, 0, 0},
  };
  const Rgb background = MakeRgb(7, 7, 7);
  for (const Case& c : cases) {
    const PatternBrush brush = MakePatternBrush(BrushPicture(c.brushW, c.brushH));
    // A white source lets the pattern through unchanged (S AND P = P).
    Image dest(24, 20, background);
    BitBlt(dest, c.x, c.y, c.w, c.h, Image(30, 30, kWhite), c.sx, c.sy, RasterOp::MergeCopy,
           &brush);
    ExpectPixels(
        dest,
        [&](int x, int y) {
          return Inside(x, y, {c.x, c.y, c.w, c.h}) ? Tag(x % 8, y % 8, 0xEE) : background;
        },
        c.what);
  }
}

TEST(BitBlt, MergeCopyAndsSourceWithPattern) {
  // A one-bit-per-channel pattern over a tagged source: the result keeps exactly the source's
  // bits that the pattern pixel has.
  Image brushPicture(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) brushPicture.At(x, y) = (x + y) % 2 ? 0x0F0F0F : 0xF0F0F0;
  const PatternBrush brush = MakePatternBrush(brushPicture);
  const Image source = Tagged(10, 10);
  Image dest(10, 10, kWhite);
  BitBlt(dest, 0, 0, 10, 10, source, 0, 0, RasterOp::MergeCopy, &brush);
  ExpectPixels(
      dest, [&](int x, int y) { return source.At(x, y) & ((x + y) % 2 ? 0x0F0F0F : 0xF0F0F0); },
      "S AND P");
}

TEST(MakePatternBrush, TakesTheTopLeftEightByEight) {
  const PatternBrush brush = MakePatternBrush(BrushPicture(640, 480));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(brush.px[y][x], Tag(x, y, 0xEE)) << x << "," << y;
}

TEST(StretchBlt, EnlargesByRepeatingWholePixels) {
  for (int factor : {2, 3}) {
    const Image source = Tagged(5, 4);
    const Rgb background = MakeRgb(9, 9, 9);
    Image dest(20, 16, background);
    // Source (1,1) 3x2 to destination (2,3), factor times as big.
    StretchBlt(dest, 2, 3, 3 * factor, 2 * factor, source, 1, 1, 3, 2);
    ExpectPixels(
        dest,
        [&](int x, int y) {
          if (!Inside(x, y, {2, 3, 3 * factor, 2 * factor})) return background;
          return source.At(1 + (x - 2) / factor, 1 + (y - 3) / factor);
        },
        "factor " + std::to_string(factor));
  }
}

TEST(StretchBlt, ShrinksByDroppingWholePixels) {
  // Every destination pixel is one of the source pixels of its own block, never a blend.
  for (int factor : {2, 3}) {
    const Image source = Tagged(12, 12);
    Image dest(12 / factor, 12 / factor, kBlack);
    StretchBlt(dest, 0, 0, dest.width, dest.height, source, 0, 0, 12, 12);
    for (int y = 0; y < dest.height; ++y)
      for (int x = 0; x < dest.width; ++x) {
        const Rgb p = dest.At(x, y);
        const int sx = RedOf(p) - 0x20, sy = GreenOf(p) - 0x40;
        ASSERT_EQ(p, Tag(sx, sy)) << "blended pixel at " << x << "," << y;
        EXPECT_EQ(sx / factor, x) << "factor " << factor << " at " << x << "," << y;
        EXPECT_EQ(sy / factor, y) << "factor " << factor << " at " << x << "," << y;
      }
  }
}

TEST(StretchBlt, ClipsToTheDestination) {
  const Image source = Tagged(4, 4);
  Image dest(6, 6, kBlack);
  // Twice as big at (-2,-2): the first source row and column fall off the top-left edge, the
  // last ones off the bottom-right edge.
  StretchBlt(dest, -2, -2, 8, 8, source, 0, 0, 4, 4);
  ExpectPixels(
      dest, [&](int x, int y) { return source.At((x + 2) / 2, (y + 2) / 2); }, "clipped");
}

TEST(StretchBlt, EnlargesPartOfAnImageIntoItself) {
  // As a zoom does: the middle of the image, twice as big, over the whole image.
  const Image before = Tagged(8, 6);
  Image img = before;
  StretchBlt(img, 0, 0, 8, 6, img, 2, 1, 4, 3);
  ExpectPixels(
      img, [&](int x, int y) { return before.At(2 + x / 2, 1 + y / 2); }, "zoom in place");
}

TEST(FillBox, FillsBothCornersClippedToTheImage) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    Rect box;  // what gets filled, worked out by hand
  } cases[] = {
      {"inside", 1, 2, 4, 3, {1, 2, 4, 2}},
      {"one pixel", 3, 3, 3, 3, {3, 3, 1, 1}},
      {"corners swapped", 4, 3, 1, 2, {1, 2, 4, 2}},
      {"whole image", 0, 0, 7, 5, {0, 0, 8, 6}},
      {"past every edge", -3, -2, 20, 9, {0, 0, 8, 6}},
      {"over the right edge", 6, 1, 9, 1, {6, 1, 2, 1}},
      {"wholly right of the image", 8, 1, 12, 4, {}},
      {"wholly left of the image", -5, 1, -1, 4, {}},
      {"far right of the image", 10, 1, 12, 4, {}},
      {"far left of the image", -5, 1, -3, 4, {}},
      {"wholly below the image", 1, 6, 4, 9, {}},
      {"wholly above the image", 1, -4, 4, -1, {}},
  };
  const Rgb background = MakeRgb(5, 5, 5), colour = MakeRgb(250, 128, 3);
  for (const Case& c : cases) {
    Image img(8, 6, background);
    FillBox(img, c.x1, c.y1, c.x2, c.y2, colour);
    ExpectPixels(
        img, [&](int x, int y) { return Inside(x, y, c.box) ? colour : background; }, c.what);
  }
}

TEST(RoundRectFill, MakesTheWholeImageOneColour) {
  Image img = Tagged(24, 8);
  RoundRectFill(img, MakeRgb(128, 128, 255));
  ExpectPixels(
      img, [](int, int) { return MakeRgb(128, 128, 255); }, "filled");
}

TEST(BlitKeyed, LeavesOutTheKeyColourInsideTheClip) {
  const Rgb key = MakeRgb(128, 128, 255);
  Image source = Tagged(5, 4);
  source.At(0, 0) = key;
  source.At(2, 1) = key;
  source.At(4, 3) = key;
  struct Case {
    const char* what;
    int x, y;
    Rect clip;
  } cases[] = {
      {"inside", 1, 1, {0, 0, 8, 6}},
      {"clipped by the rectangle", 1, 1, {2, 0, 2, 3}},
      {"over the top-left edge", -2, -1, {0, 0, 8, 6}},
      {"over the bottom-right edge", 5, 4, {0, 0, 8, 6}},
      {"clip reaching outside the image", 4, 3, {-5, -5, 40, 40}},
  };
  const Image before = Tagged(8, 6, 0x11);
  for (const Case& c : cases) {
    Image dest = before;
    BlitKeyed(dest, c.x, c.y, source, key, c.clip);
    ExpectPixels(
        dest,
        [&](int x, int y) {
          const int sx = x - c.x, sy = y - c.y;
          if (!Inside(x, y, c.clip) || !source.Contains(sx, sy) || source.At(sx, sy) == key)
            return before.At(x, y);
          return source.At(sx, sy);
        },
        c.what);
  }
}

// Against a pixel-by-pixel reference, over many random rectangles: the fast paths (whole rows at
// once, vectors, repeated rows) must give exactly what drawing one pixel at a time from the images
// as they were gives, at every width, offset and overlap.

Image RandomImage(std::mt19937& rng, int w, int h) {
  Image img(w, h);
  for (Rgb& p : img.Pixels()) p = rng() & kColorMask;
  return img;
}

TEST(RasterOperations, MatchDrawingPixelByPixelAtRandom) {
  std::mt19937 rng(20240611);
  const auto between = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(rng); };
  const RasterOp ops[] = {RasterOp::SrcCopy, RasterOp::SrcPaint, RasterOp::SrcAnd,
                          RasterOp::NotSrcCopy, RasterOp::MergeCopy};
  for (int round = 0; round < 3000; ++round) {
    const Image before = RandomImage(rng, between(1, 40), between(1, 9));
    const bool same = between(0, 2) == 0;
    // A source as wide as the destination lets whole rows lie back to back in both.
    const Image otherSource =
        RandomImage(rng, between(0, 1) ? before.width : between(1, 40), between(1, 9));
    const Image& sourceBefore = same ? before : otherSource;
    // Now and then whole rows of the destination.
    const bool wholeRows = between(0, 3) == 0;
    const int x = wholeRows ? 0 : between(-8, 40), y = between(-4, 9);
    const int w = wholeRows ? before.width : between(-1, 44), h = between(0, 10);
    const int sx = between(-8, 40), sy = between(-4, 9);
    Image dest = before, source = otherSource;
    const std::string what = "round " + std::to_string(round);

    const RasterOp op = ops[between(0, 4)];
    const bool withBrush = between(0, 5) != 0;
    const PatternBrush brush = MakePatternBrush(RandomImage(rng, 8, 8));
    BitBlt(dest, x, y, w, h, same ? dest : source, sx, sy, op, withBrush ? &brush : nullptr);
    ExpectPixels(
        dest,
        [&](int px, int py) {
          const Rgb d = before.At(px, py);
          const int qx = px - x + sx, qy = py - y + sy;
          if (!Inside(px, py, {x, y, w, h}) || !sourceBefore.Contains(qx, qy)) return d;
          // Without a brush the pattern is black.
          const Rgb p = withBrush ? brush.px[py % 8][px % 8] : kBlack;
          return Combine(op, d, sourceBefore.At(qx, qy), p);
        },
        what + " BitBlt op " + std::to_string(static_cast<int>(op)));

    // Stretched by whole factors (as the zoom does) or by any ratio.
    const int sw = between(1, 12), shh = between(1, 6);
    const int factor = between(0, 3);
    const int dw = factor ? factor * sw : between(1, 30),
              dh = factor ? factor * shh : between(1, 18);
    dest = before;
    StretchBlt(dest, x, y, dw, dh, same ? dest : source, sx, sy, sw, shh);
    ExpectPixels(
        dest,
        [&](int px, int py) {
          const int dx = px - x, dy = py - y;
          if (!Inside(px, py, {x, y, dw, dh})) return before.At(px, py);
          const int qx = sx + static_cast<int>(int64_t{dx} * sw / dw);
          const int qy = sy + static_cast<int>(int64_t{dy} * shh / dh);
          return sourceBefore.Contains(qx, qy) ? sourceBefore.At(qx, qy) : before.At(px, py);
        },
        what + " StretchBlt " + std::to_string(dw) + "x" + std::to_string(dh));

    // Keyed, with a key that some source pixels have.
    const Rgb key =
        otherSource.Pixels()[between(0, static_cast<int>(otherSource.Pixels().size()) - 1)];
    const Rect clip{between(-5, 20), between(-3, 6), between(0, 45), between(0, 10)};
    dest = before;
    BlitKeyed(dest, x, y, otherSource, key, clip);
    ExpectPixels(
        dest,
        [&](int px, int py) {
          const int qx = px - x, qy = py - y;
          if (!Inside(px, py, clip) || !otherSource.Contains(qx, qy) ||
              otherSource.At(qx, qy) == key)
            return before.At(px, py);
          return otherSource.At(qx, qy);
        },
        what + " BlitKeyed");
  }
}

}  // namespace
}  // namespace zurik

namespace zurik {
namespace {

// Where an image keeps its changes tile by tile, a large copy writes and records only the tiles
// whose pixels differ; the pixels come out as a plain copy's. What changed before stays recorded.
TEST(RasterTiles, ALargeCopyRecordsOnlyTheTilesThatDiffer) {
  Image saved = Tagged(200, 100);
  Image scene = saved;
  scene.ClearChanges();
  FillBox(scene, 40, 10, 44, 12, kWhite);    // tile (1, 0)
  FillBox(scene, 100, 70, 130, 75, kWhite);  // tiles (3, 2) and (4, 2)
  scene.ClearChanges();
  FillBox(scene, 5, 90, 6, 91, kYellow);  // drawn since the frame: tile (0, 2), kept
  FillBox(saved, 5, 90, 6, 91, kYellow);
  BitBlt(scene, 0, 0, 200, 100, saved, 0, 0, RasterOp::SrcCopy);
  ExpectPixels(
      scene, [&](int x, int y) { return saved.At(x, y); }, "the copy");
  const std::vector<PixelBox>& tiles = scene.TileChanges();
  ASSERT_EQ(tiles.size(), 7u * 4u);
  const auto tile = [&](int tx, int ty) { return tiles[static_cast<size_t>(ty) * 7 + tx]; };
  EXPECT_EQ(tile(1, 0), (PixelBox{32, 10, 64, 13}));
  EXPECT_EQ(tile(3, 2), (PixelBox{96, 70, 128, 76}));
  EXPECT_EQ(tile(4, 2), (PixelBox{128, 70, 160, 76}));
  EXPECT_EQ(tile(0, 2), (PixelBox{5, 90, 7, 92}));
  int changedTiles = 0;
  for (const PixelBox& t : tiles) changedTiles += !t.Empty();
  EXPECT_EQ(changedTiles, 4);
  EXPECT_EQ(scene.changed, (PixelBox{5, 10, 160, 92}));
}

// The tiles hold only while they agree with `changed`: a change all over, a box set from outside
// or a new size leaves `changed` alone to tell what changed.
TEST(RasterTiles, TilesGiveWayToTheBoxWhenTheyNoLongerAgree) {
  Image img(100, 70);
  EXPECT_TRUE(img.TileChanges().empty()) << "nothing kept before the first clearing";
  img.ClearChanges();
  FillBox(img, 0, 0, 3, 3, kWhite);
  EXPECT_FALSE(img.TileChanges().empty());
  img.TouchAll();
  EXPECT_TRUE(img.TileChanges().empty());
  img.ClearChanges();
  FillBox(img, 0, 0, 3, 3, kWhite);
  img.changed = {0, 0, 100, 70};
  EXPECT_TRUE(img.TileChanges().empty());
  img = Image(300, 40);
  img.ClearChanges();
  FillBox(img, 290, 35, 299, 39, kWhite);
  ASSERT_EQ(img.TileChanges().size(), 10u * 2u);
  EXPECT_EQ(img.TileChanges()[19], (PixelBox{290, 35, 300, 40}));
}

}  // namespace
}  // namespace zurik
