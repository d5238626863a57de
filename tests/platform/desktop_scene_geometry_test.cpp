/*
 * Checks SceneGeometry, which places the fixed-size scene (640 by 480 in every case here) inside a
 * view of any size and maps points between the two. Target gives the rectangle the scene covers
 * under a ScaleMode, and the two-argument constructor letterboxes in every case shown. ToScene
 * gives nullopt for view points outside that rectangle, ToSceneClamped pulls them onto the nearest
 * edge pixel, ToSceneAnywhere keeps scaling past the edges, and ToView goes from scene back to
 * view. The round-trip tests require ToScene(ToView(p)) == p even where a scene pixel spans a
 * fractional number of view pixels.
 */
#include <gtest/gtest.h>

#include "platform/desktop/scene_geometry.h"

namespace zurik {
namespace {

struct FitCase {
  int viewWidth, viewHeight;
  Rect target;
};

TEST(DesktopSceneGeometry, FitsTheSceneKeepingItsAspectWithBars) {
  // Worked: 1920x1080 scales by min(1920/640, 1080/480) = 2.25, so 640 becomes 1440 wide, centred
  // at (1920-1440)/2 = 240. For 1280x1024 the scale is min(2, 2.13) = 2, giving 960 rows centred
  // at (1024-960)/2 = 32.
  const FitCase cases[] = {
      {640, 480, {0, 0, 640, 480}},        // window, scale 1
      {1920, 1440, {0, 0, 1920, 1440}},    // window, scale 3
      {1920, 1080, {240, 0, 1440, 1080}},  // wide screen: bars left and right
      {1280, 1024, {0, 32, 1280, 960}},    // 5:4 screen: bars above and below
      {800, 600, {0, 0, 800, 600}},
  };
  for (const FitCase& c : cases) {
    const Rect r = SceneGeometry(c.viewWidth, c.viewHeight).Target();
    EXPECT_EQ(r.left, c.target.left) << c.viewWidth << "x" << c.viewHeight;
    EXPECT_EQ(r.top, c.target.top) << c.viewWidth << "x" << c.viewHeight;
    EXPECT_EQ(r.width, c.target.width) << c.viewWidth << "x" << c.viewHeight;
    EXPECT_EQ(r.height, c.target.height) << c.viewWidth << "x" << c.viewHeight;
  }
}

struct PointCase {
  int viewWidth, viewHeight;
  Point view;
  std::optional<Point> scene;
  Point clamped;
};

TEST(DesktopSceneGeometry, MapsViewPointsToScenePixels) {
  // For 1920x1080 the point (960,540) maps to ((960-240)/2.25, 540/2.25) = (320,240). Column 1680
  // = 240+1440 is one past the last scene column, so it lies outside; column 239 is in the left
  // bar and clamps to column 0.
  const PointCase cases[] = {
      {640, 480, {0, 0}, Point{0, 0}, {0, 0}},
      {640, 480, {639, 479}, Point{639, 479}, {639, 479}},
      {1280, 960, {3, 5}, Point{1, 2}, {1, 2}},
      {1280, 960, {1279, 959}, Point{639, 479}, {639, 479}},
      // 1920x1080: scene at x 240..1679, 2.25 view pixels per scene pixel.
      {1920, 1080, {240, 0}, Point{0, 0}, {0, 0}},
      {1920, 1080, {960, 540}, Point{320, 240}, {320, 240}},
      {1920, 1080, {239, 540}, std::nullopt, {0, 240}},
      {1920, 1080, {1680, 1079}, std::nullopt, {639, 479}},
      // 1280x1024: bars of 32 rows; the screen's top row is clamped to the scene's top row.
      {1280, 1024, {640, 0}, std::nullopt, {320, 0}},
      {1280, 1024, {640, 32}, Point{320, 0}, {320, 0}},
      {1280, 1024, {-5, 2000}, std::nullopt, {0, 479}},
  };
  for (const PointCase& c : cases) {
    const SceneGeometry g(c.viewWidth, c.viewHeight);
    const auto scene = g.ToScene(c.view);
    EXPECT_EQ(scene.has_value(), c.scene.has_value())
        << c.viewWidth << "x" << c.viewHeight << " at " << c.view.x << "," << c.view.y;
    // Only dereferenced when both sides hold a point; a mismatch in presence is already reported
    // just above.
    if (scene && c.scene) {
      EXPECT_EQ(*scene, *c.scene) << c.view.x << "," << c.view.y;
    }
    // The clamped result is checked for every case, including points inside the scene, where it
    // must equal ToScene's answer.
    EXPECT_EQ(g.ToSceneClamped(c.view), c.clamped) << c.view.x << "," << c.view.y;
  }
}

TEST(DesktopSceneGeometry, PointerPlacedOnAScenePixelIsReadBackAsThatPixel) {
  // Includes views where a scene pixel spans a fractional number of view pixels (2.25 at
  // 1920x1080, about 2.13 and 1.6 at 1366x768), where rounding in either direction could land on a
  // neighbour.
  for (const auto& [w, h] :
       {std::pair{640, 480}, {1280, 960}, {1920, 1080}, {1280, 1024}, {1366, 768}, {2560, 1600}}) {
    const SceneGeometry g(w, h);
    // Every 7th row and 3rd column is sampled rather than all 307,200 pixels.
    for (int y = 0; y < kSceneHeight; y += 7)
      for (int x = 0; x < kSceneWidth; x += 3) {
        const Point view = g.ToView({x, y});
        ASSERT_EQ(g.ToScene(view), (Point{x, y})) << w << "x" << h << " scene " << x << "," << y;
      }
  }
}

struct ModeCase {
  ScaleMode mode;
  int viewWidth, viewHeight;
  Rect target;
  Point view;
  std::optional<Point> scene;
  Point clamped;
};

TEST(DesktopSceneGeometry, EveryScalingModeMapsPointsBackToTheScene) {
  // Fit on 1366x768: scale min(2.13, 1.6) = 1.6, width 1024, left (1366-1024)/2 = 171. (170,10) is
  // in the bar and clamps to (0, 10/1.6 = 6.25 → 6); (1194,767) gives (1023/1.6, 767/1.6) =
  // (639.4, 479.4) → (639,479), and 1195 = 171+1024 is past the edge.
  const ModeCase cases[] = {
      // Fit on an odd wide screen: 1024x768 at x 171.
      {ScaleMode::Fit, 1366, 768, {171, 0, 1024, 768}, {171, 0}, Point{0, 0}, {0, 0}},
      {ScaleMode::Fit, 1366, 768, {171, 0, 1024, 768}, {170, 10}, std::nullopt, {0, 6}},
      {ScaleMode::Fit, 1366, 768, {171, 0, 1024, 768}, {1194, 767}, Point{639, 479}, {639, 479}},
      {ScaleMode::Fit, 1366, 768, {171, 0, 1024, 768}, {1195, 767}, std::nullopt, {639, 479}},
      // Whole multiples: only once on 1366x768, bars on all four sides.
      {ScaleMode::WholeMultiples, 1366, 768, {363, 144, 640, 480}, {363, 144}, Point{0, 0}, {0, 0}},
      {ScaleMode::WholeMultiples,
       1366,
       768,
       {363, 144, 640, 480},
       {362, 143},
       std::nullopt,
       {0, 0}},
      {ScaleMode::WholeMultiples,
       1366,
       768,
       {363, 144, 640, 480},
       {1002, 623},
       Point{639, 479},
       {639, 479}},
      {ScaleMode::WholeMultiples,
       1366,
       768,
       {363, 144, 640, 480},
       {1003, 624},
       std::nullopt,
       {639, 479}},
      {ScaleMode::WholeMultiples,
       1366,
       768,
       {363, 144, 640, 480},
       {700, 0},
       std::nullopt,
       {337, 0}},
      // Twice on 1920x1080.
      {ScaleMode::WholeMultiples, 1920, 1080, {320, 60, 1280, 960}, {321, 61}, Point{0, 0}, {0, 0}},
      {ScaleMode::WholeMultiples,
       1920,
       1080,
       {320, 60, 1280, 960},
       {960, 540},
       Point{320, 240},
       {320, 240}},
      {ScaleMode::WholeMultiples,
       1920,
       1080,
       {320, 60, 1280, 960},
       {1599, 1019},
       Point{639, 479},
       {639, 479}},
      // A view smaller than the scene: as large as fits.
      {ScaleMode::WholeMultiples, 600, 400, {33, 0, 533, 400}, {33, 0}, Point{0, 0}, {0, 0}},
      // Stretch: no bars, each axis scaled on its own.
      {ScaleMode::Stretch, 1366, 768, {0, 0, 1366, 768}, {0, 0}, Point{0, 0}, {0, 0}},
      {ScaleMode::Stretch, 1366, 768, {0, 0, 1366, 768}, {683, 384}, Point{320, 240}, {320, 240}},
      {ScaleMode::Stretch, 1366, 768, {0, 0, 1366, 768}, {1365, 767}, Point{639, 479}, {639, 479}},
      {ScaleMode::Stretch, 1366, 768, {0, 0, 1366, 768}, {-1, 5}, std::nullopt, {0, 3}},
      {ScaleMode::Stretch, 1001, 701, {0, 0, 1001, 701}, {1000, 700}, Point{639, 479}, {639, 479}},
      // A window of a whole multiple is filled whatever the mode.
      {ScaleMode::Stretch, 1280, 960, {0, 0, 1280, 960}, {3, 5}, Point{1, 2}, {1, 2}},
      {ScaleMode::WholeMultiples, 1280, 960, {0, 0, 1280, 960}, {3, 5}, Point{1, 2}, {1, 2}},
  };
  for (const ModeCase& c : cases) {
    const SceneGeometry g(c.viewWidth, c.viewHeight, c.mode);
    // ScaleMode is cast to int because the enum class cannot be streamed or converted to a string
    // directly.
    const std::string name = std::to_string(static_cast<int>(c.mode)) + " " +
                             std::to_string(c.viewWidth) + "x" + std::to_string(c.viewHeight) +
                             " at " + std::to_string(c.view.x) + "," + std::to_string(c.view.y);
    const Rect& r = g.Target();
    EXPECT_EQ(r.left, c.target.left) << name;
    EXPECT_EQ(r.top, c.target.top) << name;
    EXPECT_EQ(r.width, c.target.width) << name;
    EXPECT_EQ(r.height, c.target.height) << name;
    // The optionals are compared whole, so a point expected outside must also come back as
    // nullopt.
    EXPECT_EQ(g.ToScene(c.view), c.scene) << name;
    EXPECT_EQ(g.ToSceneClamped(c.view), c.clamped) << name;
  }
}

TEST(DesktopSceneGeometry, InEveryModeAPointerPlacedOnAScenePixelIsReadBackAsThatPixel) {
  for (ScaleMode mode : {ScaleMode::Fit, ScaleMode::WholeMultiples, ScaleMode::Stretch})
    for (const auto& [w, h] : {std::pair{640, 480}, {1366, 768}, {1001, 701}, {2560, 1600}}) {
      const SceneGeometry g(w, h, mode);
      for (int y = 0; y < kSceneHeight; y += 5)
        for (int x = 0; x < kSceneWidth; x += 3)
          ASSERT_EQ(g.ToScene(g.ToView({x, y})), (Point{x, y}))
              << static_cast<int>(mode) << " " << w << "x" << h << " scene " << x << "," << y;
    }
}

TEST(DesktopSceneGeometry, PointsOutsideTheSceneKeepTheirDistance) {
  const SceneGeometry g(1280, 960);
  // At scale 2, (-2,-1) maps to (-1,-1): -1/2 must round down to -1, not toward zero to 0, so
  // points past the top-left keep their distance. (1290,980) likewise gives (645,490), beyond the
  // bottom-right.
  EXPECT_EQ(g.ToSceneAnywhere({-2, -1}), (Point{-1, -1}));
  EXPECT_EQ(g.ToSceneAnywhere({1290, 980}), (Point{645, 490}));
}

}  // namespace
}  // namespace zurik
