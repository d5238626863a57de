/*
 * Tests the ZOOM scenario command through CameraGame, which plays script lines over a 640x480
 * scene whose pixels are all different and records every frame presented. Each mode picks the
 * centre or a corner of the scene. The command shows that part enlarged twofold, then threefold,
 * and leaves the threefold view as the scene while the scene as it was stays in gBackDC. Further
 * cases cover zooming twice in a row, a mode above 4, the length of each frame and modes that are
 * not numbers from 0 to 255.
 */
#include <gtest/gtest.h>

#include "effects/camera_game.h"
#include "support/image_match.h"

namespace zurik {
namespace {

using test::CameraGame;
using test::Distinct;

// The scene enlarged f times by repeating pixels, its corner (0,0) placed at (x, y).
Image Enlarged(const Image& scene, int f, int x, int y) {
  // The output keeps the scene's size, so only a window of the enlargement shows. Integer division
  // maps each f by f block to one scene pixel; for example, with f=2 and x=-320, output column 0
  // reads scene column (0+320)/2 = 160.
  Image out(scene.width, scene.height);
  for (int row = 0; row < out.height; ++row)
    for (int col = 0; col < out.width; ++col)
      out.At(col, row) = scene.At((col - x) / f, (row - y) / f);
  return out;
}

struct ZoomCase {
  const char* name;
  int mode;
  // Offsets are zero or negative because the enlarged scene is pushed left and up until the chosen
  // part fills the view.
  Point twice, thrice;  // where the enlarged scene's corner stands
};

// Lets gtest name a failing case by its name instead of printing the struct's bytes.
void PrintTo(const ZoomCase& c, std::ostream* os) {
  *os << c.name;
}

class ZoomFrames : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomFrames, EnlargesTheChosenPartTwiceThenThreeTimes) {
  const ZoomCase& c = GetParam();
  CameraGame g;
  g.PlayOverScene({"ZOOM:" + std::to_string(c.mode)});
  const Image scene = Distinct(640, 480, 1);
  const auto& shown = g.platform.shown;
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_SAME_IMAGE(shown[0].frame, Enlarged(scene, 2, c.twice.x, c.twice.y));
  EXPECT_SAME_IMAGE(shown[1].frame, Enlarged(scene, 3, c.thrice.x, c.thrice.y));
  EXPECT_SAME_IMAGE(g.Scene().image, shown[1].frame) << "the scene stays at the threefold view";
  EXPECT_SAME_IMAGE(*g.engine->globals.gBackDC, scene) << "the scene as it was is kept";
}

// Centre at threefold: x=-640 makes output column 0 read scene column 640/3 = 213. BottomRight at
// threefold: x=-1280 makes column 639 read 1919/3 = 639, the scene's last column.
INSTANTIATE_TEST_SUITE_P(Modes, ZoomFrames,
                         testing::Values(ZoomCase{"Centre", 0, {-320, -240}, {-640, -480}},
                                         ZoomCase{"TopLeft", 1, {0, 0}, {0, 0}},
                                         ZoomCase{"TopRight", 2, {-640, 0}, {-1280, 0}},
                                         ZoomCase{"BottomRight", 3, {-640, -480}, {-1280, -960}},
                                         ZoomCase{"BottomLeft", 4, {0, -480}, {0, -960}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Zoom, TwiceInARowEnlargesTheEnlargedScene) {
  CameraGame g;
  // The second ZOOM:1 enlarges the already threefold top-left view again, so the result is the
  // scene enlarged 9 times, still anchored at (0,0).
  g.PlayOverScene({"RETURN:1", "ZOOM:1", "ZOOM:1", "HOLD:end"});
  EXPECT_SAME_IMAGE(g.Scene().image, Enlarged(Distinct(640, 480, 1), 9, 0, 0));
}

TEST(Zoom, AnUnknownModeDrawsNothingButHidesTheTextWindow) {
  CameraGame g;
  // Mode 5 is a valid number but names no part, so the scene must stay unchanged; the click must
  // still hide the text window shown by the line before it.
  g.PlayOverScene({"あいう", "ZOOM:5"});
  g.Advance(1000);
  ASSERT_TRUE(g.engine->controls.PicText.visible);
  g.Click();
  EXPECT_FALSE(g.engine->controls.PicText.visible);
  EXPECT_SAME_IMAGE(g.Scene().image, Distinct(640, 480, 1));
}

// Two frames of at least 80 ms; slower frames are not stretched further.
TEST(Zoom, EachFrameLastsAtLeastEightyMilliseconds) {
  struct Case {
    uint32_t presentCost, frameMs;
  };
  // With no present cost, or a 50 ms one, a frame is padded to 80 ms. A 95 ms present already
  // exceeds 80, so the frame takes 95 ms and not 95+80. ZOOM to HOLD spans two frames.
  for (const Case c : {Case{0, 80}, Case{50, 80}, Case{95, 95}}) {
    CameraGame g;
    g.platform.presentCost = c.presentCost;
    g.PlayOverScene({"RETURN:1", "WAIT:0", "ZOOM:0", "HOLD:end"});
    ASSERT_EQ(g.platform.shown.size(), 3u);
    EXPECT_EQ(g.platform.shown[1].at - g.platform.shown[0].at, c.frameMs);
    EXPECT_EQ(g.RanAt("HOLD", 1) - g.RanAt("ZOOM"), 2u * c.frameMs)
        << "present cost " << c.presentCost;
  }
}

TEST(Zoom, AModeThatIsNotANumberFromZeroTo255EndsTheProgram) {
  // Covers empty, not a number, just above 255 and negative.
  for (const char* mode : {"", "x", "256", "-1"}) {
    CameraGame g;
    g.PlayOverScene({"ZOOM:" + std::string(mode)});
    EXPECT_TRUE(g.engine->Ended()) << mode;
    EXPECT_EQ(g.platform.messages.at(0).text, "シナリオ記述エラー\n\nEXIT:がありません") << mode;
  }
}

}  // namespace
}  // namespace zurik
