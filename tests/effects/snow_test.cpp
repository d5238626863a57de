#include <gtest/gtest.h>

#include <functional>

#include "effects/effects.h"
#include "effects/snow.h"
#include "effects/snow_sprites.h"
#include "kernel/engine.h"
#include "kernel/geometry.h"
#include "support/harness.h"
#include "support/golden.h"
#include "support/image_match.h"

namespace zurik {
namespace {

constexpr Rgb kSky = MakeRgb(20, 40, 90);

// A game whose scene is painted before the first line runs, with a fixed random seed and
// timers ticking at their own 10 ms.
struct SnowGame : test::Harness {
  explicit SnowGame(
      const std::string& scenario, uint32_t seed = 1234,
      const std::function<void(Image&)>& paint = [](Image& s) { s.Fill(kSky); }) {
    engine->timerGranularity = 1;
    Play(scenario, false);
    paint(Scene());
    Scene().TouchAll();  // painted pixel by pixel, past the drawing operations
    engine->rnd.Seed(seed);
    Advance(1);  // tmrLogo reads the first line
  }
  Image& Scene() { return engine->controls.MainPicture.image; }
  bool Snowing() const { return engine->timers[tmrSnow].enabled; }
};

int CountColor(const Image& image, int x0, int width, Rgb color) {
  int n = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = x0; x < x0 + width; ++x) n += image.At(x, y) == color;
  return n;
}

TEST(SnowSprites, MasksAndFlakesShareEachShape) {
  const Image sprites = SnowSprites();
  ASSERT_EQ(sprites.width, 96);
  ASSERT_EQ(sprites.height, 16);
  const int pixels[] = {4, 12, 24};
  for (int size = 0; size < 3; ++size) {
    SCOPED_TRACE(size);
    EXPECT_EQ(CountColor(sprites, 16 * size, 16, kWhite), pixels[size]);
    EXPECT_EQ(CountColor(sprites, 16 * size, 16, kBlack), 256 - pixels[size]);
    EXPECT_EQ(CountColor(sprites, 48 + 16 * size, 16, kSnowFlakeColor), pixels[size]);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        EXPECT_EQ(sprites.At(16 * size + x, y) == kWhite,
                  sprites.At(48 + 16 * size + x, y) == kSnowFlakeColor);
  }
  // The biggest flake's arms reach column 4 on row 7 and column 11 on row 8.
  EXPECT_EQ(sprites.At(32 + 4, 7), kWhite);
  EXPECT_EQ(sprites.At(32 + 11, 8), kWhite);
  EXPECT_EQ(sprites.At(32 + 11, 7), kBlack);
}

TEST(Snow, RandomPixelsRoundHalvesToTheEvenNeighbour) {
  struct Case {
    float r;
    int extent;
    int expected;
  };
  const Case cases[] = {{0.5f, 1, 0},       {0.5f, 3, 2},     {0.25f, 2, 0},
                        {0.25f, 6, 2},      {0.25f, 10, 2},   {0.0f, 640, 0},
                        {0.999f, 640, 639}, {0.3f, 640, 192}, {0.2999f, 480, 144}};
  for (const Case& c : cases)
    EXPECT_EQ(RandomPixel(c.r, c.extent), c.expected) << c.r << " x " << c.extent;
}

TEST(Snow, SwayGrowsWithSizeAndFollowsTheSineOfXPlusY) {
  struct Case {
    int x, y, size, expected;
  };
  const Case cases[] = {
      {100, 80, 0, 100},  // small flakes never sway
      {50, 40, 1, 56},    // sin 90° = 1: six pixels right
      {50, 40, 2, 62},    // twelve for the big ones
      {200, 70, 2, 188},  // sin 270° = -1
      {10, 0, 2, 12},     // sin 10° × 12 = 2.08
      {0, 180, 1, 0},     // sin 180° is a hair above 0 with the game's pi
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwayedX(c.x, c.y, c.size), c.expected) << c.x << "," << c.y << " size " << c.size;
}

TEST(Snow, SnowWaitsForThePlayerWithTheTextWindowHidden) {
  SnowGame g("最初の行。\nSNOW:\n雪の中の行。\nEXIT:\n");
  g.Next();
  EXPECT_EQ(g.TakeRan(), (std::vector<std::string>{":最初の行。", "SNOW:"}));
  EXPECT_TRUE(g.Snowing());
  EXPECT_FALSE(g.engine->controls.PicText.visible);
  EXPECT_SAME_IMAGE(*g.engine->globals.gBackDC, g.Scene()) << "the scene without flakes is saved";
}

TEST(Snow, FlakesFallBySizePlusTenEachTickOnTheVirtualClock) {
  SnowGame g("SNOW:\nEXIT:\n");
  ASSERT_TRUE(g.Snowing());
  const auto before = g.engine->window.mSnow;
  g.Advance(100);  // ten ticks of 10 ms
  const auto& after = g.engine->window.mSnow;
  int checked = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    const int fall = 10 * (before[i].size + 10);
    if (before[i].y + fall > 480) continue;  // wrapped on the way
    ++checked;
    EXPECT_EQ(after[i].y, before[i].y + fall) << i;
    EXPECT_EQ(after[i].x, before[i].x) << i;
    EXPECT_EQ(after[i].size, before[i].size) << i;
  }
  EXPECT_GT(checked, 50);
}

TEST(Snow, SeedingDrawsPositionsAndSizesFromTheSharedRandomSource) {
  SnowGame g("SNOW:\nEXIT:\n", 777);
  Rnd rnd;
  rnd.Seed(777);
  int sizes[3] = {};
  for (const SnowFlake& flake : g.engine->window.mSnow) {
    EXPECT_EQ(flake.x, RandomPixel(rnd.Next(), 640));
    EXPECT_EQ(flake.y, RandomPixel(rnd.Next(), 480));
    EXPECT_EQ(flake.size, static_cast<int>(rnd.Next() * 3.0));
    ++sizes[flake.size];
  }
  for (int n : sizes) EXPECT_GT(n, 15) << "all three sizes fall";
}

TEST(Snow, EachTickRedrawsTheSavedSceneWithEveryFlakeSwayed) {
  SnowGame g("SNOW:\nEXIT:\n");
  Engine& e = *g.engine;
  // Three flakes one over another, the rest off the scene to the left.
  for (SnowFlake& f : e.window.mSnow) f = {-100, 100, 0};
  e.window.mSnow[0] = {100, 100, 0};
  e.window.mSnow[1] = {300, 60, 1};  // x + y = 360: no sway
  e.window.mSnow[2] = {400, 50, 2};  // x + y = 450, sin 90°: 12 right
  g.Advance(10);
  const Image& scene = g.Scene();
  const Image sprites = SnowSprites();
  const struct { int x, y, size; } drawn[] = {{100, 100, 0}, {300, 60, 1}, {412, 50, 2}};
  for (const auto& d : drawn)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const bool flake = sprites.At(16 * d.size + x, y) == kWhite;
        ASSERT_EQ(scene.At(d.x + x, d.y + y), flake ? kSnowFlakeColor : kSky)
            << d.size << " at " << x << "," << y;
      }
  EXPECT_EQ(CountColor(scene, 0, 640, kSnowFlakeColor), 4 + 12 + 24) << "nothing else drawn";
  EXPECT_EQ(e.window.mSnow[0].y, 110);
  EXPECT_EQ(e.window.mSnow[1].y, 71);
  EXPECT_EQ(e.window.mSnow[2].y, 62);
}

// A tick changes the flakes' old and new places only: what is handed on to the window is about
// them, not the scene, and lies in rows of rectangles of equal height, apart, top to bottom (the
// harness checks that it covers every change).
TEST(Snow, EachTickHandsOnTheFlakesNotTheScene) {
  SnowGame g("SNOW:\nEXIT:\n", 77, [](Image& s) {
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) s.At(x, y) = MakeRgb(x, y, 3 * x + y);
  });
  for (int tick = 0; tick < 20; ++tick) {
    g.Advance(10);
    const std::vector<Rect>& rects = g.platform.lastChanged;
    ASSERT_FALSE(rects.empty());
    int64_t pixels = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
      const Rect& r = rects[i];
      pixels += int64_t{r.width} * r.height;
      if (i == 0) continue;
      const Rect& before = rects[i - 1];
      const bool sameRow =
          r.top == before.top && r.height == before.height && r.left > before.left + before.width;
      EXPECT_TRUE(sameRow || r.top >= before.top + before.height)
          << "tick " << tick << " part " << i;
    }
    // 100 flakes of at most 16x16, each where it was and where it is, rows shared by neighbours.
    EXPECT_LT(pixels, kSceneWidth * kSceneHeight / 5) << "tick " << tick;
  }
}

TEST(Snow, AFlakeExactlyAtTheBottomFallsOnceMoreThenWrapsToTheTop) {
  SnowGame g("SNOW:\nEXIT:\n");
  Engine& e = *g.engine;
  for (SnowFlake& f : e.window.mSnow) f = {-100, 0, 0};
  e.window.mSnow[5] = {320, 470, 0};
  g.Advance(10);
  EXPECT_EQ(e.window.mSnow[5].y, 480) << "480 is not below the scene yet";
  EXPECT_EQ(e.window.mSnow[5].x, 320);
  const Image kept = g.Scene();
  Rnd next = e.rnd;
  g.Advance(10);
  EXPECT_EQ(CountColor(g.Scene(), 0, 640, kSnowFlakeColor), 0) << "drawn wholly below";
  EXPECT_EQ(e.window.mSnow[5].y, 0);
  EXPECT_EQ(e.window.mSnow[5].x, RandomPixel(next.Next(), 640))
      << "a fresh x from the shared source";
  EXPECT_EQ(e.rnd.State(), next.State()) << "one draw, for the one flake that wrapped";
}

TEST(Snow, FlakesAtTheEdgesAreClipped) {
  SnowGame g("SNOW:\nEXIT:\n");
  Engine& e = *g.engine;
  for (SnowFlake& f : e.window.mSnow) f = {-100, 0, 0};
  e.window.mSnow[0] = {-8, 200, 0};   // right column of the flake shows
  e.window.mSnow[1] = {632, 300, 0};  // left column shows
  e.window.mSnow[2] = {300, -8, 0};   // bottom row shows
  g.Advance(10);
  EXPECT_EQ(CountColor(g.Scene(), 0, 640, kSnowFlakeColor), 2 + 2 + 2);
  EXPECT_EQ(g.Scene().At(0, 207), kSnowFlakeColor);
  EXPECT_EQ(g.Scene().At(639, 307), kSnowFlakeColor);
  EXPECT_EQ(g.Scene().At(307, 0), kSnowFlakeColor);
}

TEST(Snow, TheNextCommandStopsTheSnowAndKeepsTheLastFrame) {
  SnowGame g("SNOW:\n雪がやんだ。\nEXIT:\n");
  g.Advance(200);
  const Image last = g.Scene();
  ASSERT_GT(CountColor(last, 0, 640, kSnowFlakeColor), 100);
  g.Click();
  EXPECT_EQ(g.TakeRan(), (std::vector<std::string>{"SNOW:", ":雪がやんだ。"}));
  EXPECT_FALSE(g.Snowing());
  const auto flakes = g.engine->window.mSnow;
  g.Advance(500);
  EXPECT_SAME_IMAGE(g.Scene(), last) << "the flakes stay in the scene";
  EXPECT_EQ(g.engine->window.mSnow[0].y, flakes[0].y);
  EXPECT_TRUE(g.engine->controls.PicText.visible) << "the text line shows the window again";
}

TEST(Snow, ASecondSnowKeepsTheOldFlakesAsBackground) {
  SnowGame g("SNOW:\nSNOW:\nEXIT:\n");
  g.Advance(50);
  const Image withFlakes = g.Scene();
  g.Click();
  EXPECT_TRUE(g.Snowing());
  EXPECT_SAME_IMAGE(*g.engine->globals.gBackDC, withFlakes);
}

TEST(Snow, FrameWithAFixedSeed) {
  // A night gradient under the flakes so they stand out.
  SnowGame g("SNOW:\nEXIT:\n", 4242, [](Image& scene) {
    for (int y = 0; y < scene.height; ++y)
      for (int x = 0; x < scene.width; ++x)
        scene.At(x, y) = MakeRgb(10 + y / 12, 20 + y / 8, 60 + y / 5);
  });
  g.Advance(120);
  const std::string diff = test::CompareGolden(g.engine->ComposeFrame(), "effects/golden/snow.png");
  EXPECT_TRUE(diff.empty()) << diff;
}

}  // namespace
}  // namespace zurik
