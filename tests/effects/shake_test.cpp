/*
 * Checks PUNCH, a one-off jolt of the scene, and JISHIN, a steady swing that a second JISHIN
 * stops. The tests read where the scene sat in each shown frame and at chosen times. Full-screen
 * games keep a scene top of 1 rather than 0.
 */
#include <gtest/gtest.h>

#include "effects/camera_game.h"

namespace zurik {
namespace {

using test::CameraGame;
using test::Distinct;

// Collects the scene position recorded with each shown frame, in order.
std::vector<Point> PlacesShown(const CameraGame& g) {
  std::vector<Point> places;
  for (const auto& s : g.platform.shown) places.push_back(s.scenePlace);
  return places;
}

Point ScenePlace(const CameraGame& g) {
  return {g.Scene().left, g.Scene().top};
}

TEST(Punch, JoltsSidewaysThenUpAndDownAndReadsOn) {
  struct Case {
    bool fullScreen;
    int top;
  };
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    CameraGame g(c.fullScreen);
    g.PlayOverScene({"PUNCH:", "HOLD:end"});
    ASSERT_EQ(ScenePlace(g), (Point{0, c.top})) << "back in place, full screen " << c.fullScreen;
    // The scene moves twenty pixels left, right, up and down, then returns home, each frame 50 ms
    // after the last.
    const std::vector<Point> expected = {
        {-20, c.top}, {20, c.top}, {0, c.top - 20}, {0, c.top + 20}, {0, c.top}};
    EXPECT_EQ(PlacesShown(g), expected) << "full screen " << c.fullScreen;
    const auto& shown = g.platform.shown;
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i].at - shown[i - 1].at, 50u);
    EXPECT_EQ(g.platform.ran.back().command, "HOLD") << "reads on";
  }
}

TEST(Punch, TheUncoveredWindowIsBlack) {
  CameraGame g;
  g.PlayOverScene({"PUNCH:"});
  const Image scene = Distinct(640, 480, 1);
  const Image& left = g.platform.shown.at(0).frame;  // the scene 20 pixels to the left
  EXPECT_EQ(left.At(0, 100), scene.At(20, 100));
  EXPECT_EQ(left.At(619, 100), scene.At(639, 100));
  // Shifted 20 pixels left, the scene's rightmost 20 columns are uncovered and show black.
  EXPECT_EQ(left.At(620, 100), kBlack);
  EXPECT_EQ(left.At(639, 479), kBlack);
}

TEST(Jishin, SwingsTwoPixelsEachWayUntilTheNextJishin) {
  CameraGame g;
  g.Play({"JISHIN:", "HOLD:a", "JISHIN:", "HOLD:b", "EXIT:"});
  ASSERT_EQ(g.platform.ran.back().command, "HOLD") << "reads on";
  std::vector<int> lefts;
  for (int i = 0; i < 5; ++i) {
    g.Advance(100);
    lefts.push_back(g.Scene().left);
  }
  // Each 100 ms tick moves the scene 4 pixels, from +2 to -2 and back.
  EXPECT_EQ(lefts, (std::vector<int>{2, -2, 2, -2, 2}));
  EXPECT_EQ(g.platform.lastFrame.At(0, 100), kBlack) << "the shown scene swings too";
  g.Click();
  EXPECT_EQ(g.Scene().left, 0);
  EXPECT_EQ(g.engine->window.mQuakePhase, 0);
  EXPECT_FALSE(g.engine->timers[tmrJishin].enabled);
  g.Advance(1000);
  EXPECT_EQ(g.Scene().left, 0) << "stopped";
}

TEST(Jishin, StoppingInFullScreenKeepsTheTopOfOne) {
  CameraGame g(true);
  g.Play({"JISHIN:", "HOLD:a", "JISHIN:", "HOLD:b", "EXIT:"});
  g.Advance(300);
  EXPECT_EQ(ScenePlace(g), (Point{2, 1}));
  g.Click();
  EXPECT_EQ(ScenePlace(g), (Point{0, 1}));
}

TEST(Jishin, APunchDuringTheQuakeEndsAtZeroAndTheQuakeGoesOn) {
  CameraGame g;
  g.Play({"JISHIN:", "HOLD:a", "PUNCH:", "HOLD:b", "EXIT:"});
  g.Advance(100);
  ASSERT_EQ(g.Scene().left, 2);
  g.Record();
  g.Click();
  // The punch offsets are added to the quake's +2, giving -18 and 22, and the punch ends at 0.
  const std::vector<Point> expected = {{-18, 0}, {22, 0}, {0, -20}, {0, 20}, {0, 0}};
  EXPECT_EQ(PlacesShown(g), std::vector<Point>(expected.begin(), expected.end()));
  EXPECT_TRUE(g.engine->timers[tmrJishin].enabled);
  g.Advance(1);  // the tick that fell due during the punch
  // The tick that fell due during the punch moves the scene 4 pixels left of 0, to -4, rather than
  // back to -2.
  EXPECT_EQ(g.Scene().left, -4) << "swinging on from 0";
}

}  // namespace
}  // namespace zurik
