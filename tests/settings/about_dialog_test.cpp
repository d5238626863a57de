/*
 * Tests the version dialog's animation. Tiles move from starts drawn afresh at each opening to
 * their places in the logo over 50 steps. The version text then grows for 30 more ticks, and the
 * effect timer stops. The pure helpers TileStart and TilePosition are checked with numbers, and
 * the frames against golden pictures and against pictures composed here. AboutGame opens the
 * dialog from the menu over a running game, and Tick advances the harness clock by one period of
 * the tmrEff timer.
 */
#include <gtest/gtest.h>

#include "dialogs/about_dialog.h"
#include "kernel/engine.h"
#include "kernel/raster.h"
#include "support/golden.h"
#include "support/harness.h"
#include "support/image_match.h"
#include "support/pictures.h"

namespace zurik {
namespace {

using test::Harness;

struct AboutGame : Harness {
  AboutGame() { Play("あ\nEXIT:\n"); }
  void Open() {
    engine->MenuCommand("mnuAbout");
    ASSERT_TRUE(platform.dialog);
    ASSERT_EQ(platform.dialog->id, DialogId::Version);
  }
  // One tick of the animation timer; the picture as the dialog shows it afterwards.
  const Image& Tick() {
    Advance(TimerPeriod(*engine, engine->timers[tmrEff]));
    return platform.dialogPicture;
  }
};

TEST(VersionDialog, TileStartsAreRoundedHalfToEvenInSinglePrecision) {
  // r(k) is k/2^24, so r(16777215) is the largest float below 1, and the start is r·span − 10
  // rounded: 0.25·270 − 10 = 57.5 gives the even 58.
  const auto r = [](int k) { return static_cast<float>(k) / 16777216.0f; };
  const struct {
    float r;
    int span;
    int16_t start;
  } cases[] = {
      {0.0f, 270, -10},
      {0.0f, 150, -10},
      {r(16777215), 270, 260},
      {r(16777215), 150, 140},
      {0.25f, 270, 58},
      {0.75f, 270, 192},
      {0.25f, 150, 28},
      {0.75f, 150, 102},
      // 63.4999996 exactly, but 63.5 in single precision, which rounds to the even 64.
      {r(4567131), 270, 64},
      {r(1149550), 270, 8},
  };
  // r(1149550)·270 − 10 is just above 8.5 but is 8.5 in single precision, so it rounds to the even
  // 8.
  for (const auto& c : cases) EXPECT_EQ(TileStart(c.r, c.span), c.start) << c.r << " " << c.span;
}

TEST(VersionDialog, TilesMoveFromStartToTargetTruncatingTowardsTheTarget) {
  const struct {
    int16_t start, target, s, at;
  } cases[] = {
      {-10, 22, 0, -10}, {-10, 22, 50, 22}, {-10, 22, 1, -9},    {260, 22, 1, 255},
      {260, 22, 49, 26}, {140, 45, 25, 92}, {-10, 105, 49, 103}, {22, 22, 10, 22},
  };
  // The position is start + (target − start)·s/50, cut towards the target. From 260 to 22 at step
  // 1 that is 255.24, so 255; from −10 at step 1 it is −9.36, so −9.
  for (const auto& c : cases)
    EXPECT_EQ(TilePosition(c.start, c.target, c.s), c.at)
        << c.start << " to " << c.target << " at " << c.s;
}

TEST(VersionDialog, TheAnimationMatchesItsGoldenFrames) {
  AboutGame g;
  g.Open();
  std::vector<Image> frames;
  while (g.engine->timers[tmrEff].enabled && frames.size() < 100) frames.push_back(g.Tick());
  ASSERT_EQ(frames.size(), 81u) << "51 frames of tiles, 30 of the growing text";
  const std::pair<size_t, const char*> goldens[] = {
      {0, "s00"}, {25, "s25"}, {50, "s50"}, {80, "last"}};
  for (const auto& [index, name] : goldens) {
    const std::string diff =
        test::CompareGolden(frames[index], std::string("settings/golden/version_") + name + ".png");
    EXPECT_TRUE(diff.empty()) << diff;
  }
}

TEST(VersionDialog, AtStep50TheLogoIsWholeAndTheOuterTilesCarryNothing) {
  AboutGame g;
  g.Open();
  Image frame;
  // Ticks 0 through 50 are 51 ticks, so frame is the one at index 50 of the golden test.
  for (int tick = 0; tick <= 50; ++tick) frame = g.Tick();
  const VersionDialog& d = g.engine->Part<VersionDialog>();
  ASSERT_EQ(d.PicSrc.width, 220);
  ASSERT_EQ(d.PicSrc.height, 60);
  Image expected(270, 150, kBlack);
  BitBlt(expected, 22, 45, 220, 60, d.PicSrc, 0, 0, RasterOp::SrcCopy);
  // At this step the frame is exactly the 220x60 source copied at (22, 45) on black, so every tile
  // stands on its target.
  EXPECT_SAME_IMAGE(frame, expected);
  // The phase has moved on from the tiles to the text.
  EXPECT_EQ(d.mEffPhase, 1);
}

// The text grows below the whole logo: at the end the picture is the one of step 50, when the
// logo stood whole, with the version text drawn apart and stretched to 81x29 at (169, 106).
TEST(VersionDialog, TheVersionTextEndsAt81x29AndTheTimerStops) {
  AboutGame g;
  g.Open();
  Image logo, frame;
  for (int tick = 0; tick < 81; ++tick) {
    frame = g.Tick();
    if (tick == 50) logo = frame;
  }
  EXPECT_FALSE(g.engine->timers[tmrEff].enabled);
  Image text(80, 30, kBlack);
  static_cast<Platform&>(g.platform)
      .DrawText(text, 0, 0, "Ver.1.01", FontSpec{"ＭＳ 明朝", 12, true}, kWhite);
  EXPECT_SAME_IMAGE(g.engine->Part<VersionDialog>().PicVer, text);
  Image stretched(81, 29, kBlack);
  // The shown text is stretched from 80x30 to 81x29, one pixel wider and one lower.
  StretchBlt(stretched, 0, 0, 81, 29, text, 0, 0, 80, 30);
  ASSERT_FALSE(stretched == Image(81, 29, kBlack)) << "the text shows";
  EXPECT_SAME_IMAGE(test::Crop(frame, 169, 106, 81, 29), stretched);
  EXPECT_SAME_IMAGE(frame, [&](int x, int y) {
    const bool inText = x >= 169 && x < 169 + 81 && y >= 106 && y < 106 + 29;
    return inText ? stretched.At(x - 169, y - 106) : logo.At(x, y);
  });
  const Image last = frame;
  EXPECT_SAME_IMAGE(g.Tick(), last) << "the picture stays";
}

TEST(VersionDialog, OkClosesItMidwayAndEachOpeningScattersAfresh) {
  AboutGame g;
  Engine& e = *g.engine;
  g.Open();
  // The starts are kept to compare with those of the next opening.
  const auto first = e.Part<VersionDialog>().mTileStartX;
  g.Tick();
  g.TakeRan();
  g.Click();
  // A click while the dialog is open runs no scenario line.
  EXPECT_TRUE(g.TakeRan().empty()) << "the window takes no input meanwhile";
  e.DialogOk();
  EXPECT_FALSE(g.platform.dialog);
  EXPECT_FALSE(e.timers[tmrEff].enabled);
  g.Open();
  // Reopening draws new tile starts and starts the animation again from step 0.
  EXPECT_NE(e.Part<VersionDialog>().mTileStartX, first);
  EXPECT_EQ(e.Part<VersionDialog>().mEffStep, 0);
  e.DialogCancel();
  EXPECT_FALSE(g.platform.dialog) << "its close box closes it as OK does";
}

}  // namespace
}  // namespace zurik
