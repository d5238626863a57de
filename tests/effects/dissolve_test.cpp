#include <gtest/gtest.h>

#include "effects/dissolve.h"
#include "effects/picture_game.h"
#include "game/game.h"
#include "kernel/engine.h"
#include "kernel/surface.h"
#include "support/image_match.h"
#include "support/pictures.h"
#include "support/recording_platform.h"

namespace zurik {
namespace {

using test::Busy;
using test::Crop;
using test::Figure;
using test::kSteps;
using test::MaskOf;
using test::Opens;
using test::RecordingPlatform;

// An engine whose scene and background are busy pictures, with the figure loaded.
struct Stage {
  RecordingPlatform platform;
  Game e{platform};

  Stage(const Image& figure, const Image& mask) {
    SetPicture(e.controls.Master, Busy(640, 480, 7));
    e.controls.MainPicture.image = Busy(640, 480, 91);
    SetPicture(e.controls.PicChr, figure);
    SetPicture(e.controls.PicMask, mask);
  }
};

Rgb Or(const Image& img, int x, int y, Rgb fallback) {
  return img.Contains(x, y) ? img.At(x, y) : fallback;
}

// Each step of a figure dissolving in, from the rule: the mask, opened where tile k is white
// (counted from the mask's corner), is ORed in; the figure is ANDed over its whole area.
std::vector<Image> ExpectedFigureSteps(Image scene, const Image& figure, const Image& mask, int x,
                                       int y) {
  std::vector<Image> steps;
  for (int k : kSteps) {
    for (int Y = 0; Y < scene.height; ++Y)
      for (int X = 0; X < scene.width; ++X) {
        const int u = X - x, v = Y - y;
        Rgb& d = scene.At(X, Y);
        if (mask.Contains(u, v) && Opens(k, u, v)) d |= mask.At(u, v);
        if (figure.Contains(u, v)) d &= figure.At(u, v);
      }
    steps.push_back(scene);
  }
  return steps;
}

// Each step of an area dissolving to its target: pixels opened by the tile counted from the
// scene's origin turn black, then pixels opened by the tile counted from the area's corner take
// the target (ORed in).
std::vector<Image> ExpectedAreaSteps(Image scene, const Image& master, const Image& mask,
                                     const Image& figure, int x, int y, int w, int h) {
  std::vector<Image> steps;
  for (int k : kSteps) {
    for (int Y = std::max(y, 0); Y < std::min(y + h, scene.height); ++Y)
      for (int X = std::max(x, 0); X < std::min(x + w, scene.width); ++X) {
        const int u = X - x, v = Y - y;
        const Rgb target = (Or(master, X, Y, 0) | Or(mask, u, v, 0)) & Or(figure, u, v, kWhite);
        Rgb& d = scene.At(X, Y);
        if (Opens(k, X, Y)) d = 0;
        if (Opens(k, u, v)) d |= target;
      }
    steps.push_back(scene);
  }
  return steps;
}

struct Place {
  const char* name;
  int x, y;
};

const Place kPlaces[] = {
    {"on the 8-pixel grid", 16, 8},
    {"off the grid", 3, 5},
    {"partly above and left of the scene", -5, -3},
    {"partly past the right and bottom edges", 630, 474},
};

TEST(DissolveFigureIn, EveryStepShowsTheOpenedMaskAndTheFigureAndedIn) {
  const Image figure = Figure(16, 12, 3);
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(p.name);
    Stage s(figure, MaskOf(figure));
    const auto expected =
        ExpectedFigureSteps(s.e.controls.MainPicture.image, figure, MaskOf(figure), p.x, p.y);
    DissolveFigureIn(s.e, s.e.controls.MainPicture, s.e.controls.PicMask, 16, 12, p.x, p.y,
                     s.e.controls.PicChr, 16, 12);
    ASSERT_EQ(s.platform.shown.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
      EXPECT_SAME_IMAGE(s.platform.shown[i].frame, expected[i]) << "step " << i;
    EXPECT_EQ(s.platform.now, 0u) << "the steps follow each other without a pause";
  }
}

TEST(DissolveFigureIn, UnopenedPixelsShowSceneAndFigureAndTheLastStepIsTheFastDrawing) {
  const Image figure(8, 8, MakeRgb(0x0F, 0xF0, 0x3C));  // the whole cell is figure
  Stage s(figure, Image(8, 8, kWhite));
  const Rgb scene = s.e.controls.MainPicture.image.At(8, 8);
  DissolveFigureIn(s.e, s.e.controls.MainPicture, s.e.controls.PicMask, 8, 8, 8, 8,
                   s.e.controls.PicChr, 8, 8);
  const Image& first = s.platform.shown[0].frame;
  // Tile 0 opens (1,1), (7,3), (0,6) and (3,7) of each cell.
  EXPECT_EQ(first.At(9, 9), figure.At(0, 0));
  EXPECT_EQ(first.At(8, 14), figure.At(0, 0));
  EXPECT_EQ(first.At(8, 8), scene & figure.At(0, 0));

  Stage fast(figure, Image(8, 8, kWhite));
  DrawFigureFast(fast.e, fast.e.controls.MainPicture, fast.e.controls.PicChr,
                 fast.e.controls.PicMask, 8, 8);
  EXPECT_SAME_IMAGE(s.e.controls.MainPicture.image, fast.e.controls.MainPicture.image);
}

TEST(DrawFigureFast, AMaskLargerThanTheFigureWhitensTheRestAndOneFrameIsShown) {
  const Image figure = Figure(8, 8, 1);
  Image mask(12, 10, kBlack);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x)
      if (x >= 8 || y >= 8 || figure.At(x, y) != kWhite) mask.At(x, y) = kWhite;
  Stage s(figure, mask);
  Image expected = s.e.controls.MainPicture.image;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      Rgb& d = expected.At(40 + x, 30 + y);
      d |= mask.At(x, y);
      if (x < 8 && y < 8) d &= figure.At(x, y);
    }
  DrawFigureFast(s.e, s.e.controls.MainPicture, s.e.controls.PicChr, s.e.controls.PicMask, 40, 30);
  EXPECT_SAME_IMAGE(s.e.controls.MainPicture.image, expected);
  EXPECT_EQ(s.platform.shown.size(), 1u);
  EXPECT_EQ(expected.At(50, 31), kWhite) << "the mask's extra part is white on the scene";
}

TEST(DissolveArea, EveryStepFollowsBothPatternsAndTheLastIsTheTarget) {
  const Image figure = Figure(16, 16, 5);
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(p.name);
    Stage s(figure, MaskOf(figure));
    const auto expected =
        ExpectedAreaSteps(s.e.controls.MainPicture.image, s.e.controls.Master.image, MaskOf(figure),
                          figure, p.x, p.y, 16, 16);
    DissolveArea(s.e, s.e.controls.MainPicture, s.e.controls.PicMask, p.x, p.y, s.e.controls.PicChr,
                 16, 16);
    ASSERT_EQ(s.platform.shown.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
      EXPECT_SAME_IMAGE(s.platform.shown[i].frame, expected[i]) << "step " << i;
    EXPECT_EQ(s.platform.now, 0u);
  }
}

TEST(DissolveArea, OffTheGridSomePixelsShowBlackOrTheOldPixelOrTheTargetUntilTheEnd) {
  const Image figure(8, 8, MakeRgb(0x10, 0x20, 0x30));
  Stage s(figure, Image(8, 8, kWhite));
  const Image before = s.e.controls.MainPicture.image;
  DissolveArea(s.e, s.e.controls.MainPicture, s.e.controls.PicMask, 3, 0, s.e.controls.PicChr, 8,
               8);
  const Image& first = s.platform.shown[0].frame;
  const Rgb target = figure.At(0, 0);
  // Tile 0 opens (1,1), (7,3), (0,6) and (3,7) of each cell. Scene pixels (7,3) and (3,7) open
  // by the scene's pattern but not by the area's (area pixels (4,3) and (0,7)): black.
  EXPECT_EQ(first.At(7, 3), kBlack);
  EXPECT_EQ(first.At(3, 7), kBlack);
  // Area pixels (1,1) and (0,6) open by the area's pattern only: old pixel OR target.
  EXPECT_EQ(first.At(4, 1), before.At(4, 1) | target);
  EXPECT_EQ(first.At(3, 6), before.At(3, 6) | target);
  EXPECT_SAME_IMAGE(Crop(s.e.controls.MainPicture.image, 3, 0, 8, 8), Image(8, 8, target));
}

TEST(DissolveArea, WithTheBackgroundAsMaskAndFigureTheSceneBecomesTheBackground) {
  Stage s(Figure(8, 8, 0), Image(8, 8, kWhite));
  DissolveArea(s.e, s.e.controls.MainPicture, s.e.controls.Master, 0, 0, s.e.controls.Master, 640,
               480);
  EXPECT_SAME_IMAGE(s.e.controls.MainPicture.image, s.e.controls.Master.image);
  EXPECT_EQ(s.platform.shown.size(), 6u);
}

}  // namespace
}  // namespace zurik
