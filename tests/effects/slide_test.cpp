/*
 * Checks SLID, which slides a loaded picture onto the top-left of the scene 40 pixels per frame in
 * one of four directions, with no pause between frames. A row of cases runs a 130x90 picture
 * through each mode. Other tests cover a full-scene picture, unknown modes, the text window,
 * reading on and bad arguments.
 */
#include <gtest/gtest.h>

#include "effects/camera_game.h"
#include "kernel/raster.h"
#include "support/image_match.h"

namespace zurik {
namespace {

using test::CameraGame;
using test::Distinct;

// The scene with the part of `picture` at (sx, sy), w x h, copied to (x, y).
Image With(Image scene, const Image& picture, int x, int y, int w, int h, int sx, int sy) {
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) scene.At(x + col, y + row) = picture.At(sx + col, sy + row);
  return scene;
}

// frames counts the picture frames before the event-end frame. eventsBetweenFrames says whether
// pending events are handled after each frame.
struct SlideCase {
  const char* name;
  int mode;
  int frames;
  bool eventsBetweenFrames;
};

void PrintTo(const SlideCase& c, std::ostream* os) {
  *os << c.name;
}

class SlideFrames : public testing::TestWithParam<SlideCase> {};

// A 130x90 picture: 40-pixel steps reach 80 of its height and 120 of its width, so the last
// frame leaves the remainder out.
TEST_P(SlideFrames, SlidesInFortyPixelsAFrame) {
  const SlideCase& c = GetParam();
  CameraGame g;
  const Image picture = Distinct(130, 90, 2);
  g.folder.WritePicture("small.bmp", picture);
  g.PlayOverScene({"SLID:" + std::to_string(c.mode) + "|small"});
  const Image scene = Distinct(640, 480, 1);
  const auto& shown = g.platform.shown;
  ASSERT_EQ(shown.size(), static_cast<size_t>(c.frames) + 1);
  EXPECT_SAME_IMAGE(shown[0].frame, scene) << "the first frame shows none of the picture";
  // o is how much of the picture the last frame shows: 3 frames give 80 rows, and 4 frames give
  // 120 columns.
  const int o = (c.frames - 1) * 40;
  Image last;
  // Take mode 0 with o = 80: picture rows 10 to 89 land on scene rows 0 to 79, so the picture's
  // bottom edge leads in from the top. Mode 3 puts picture columns 0 to 119 at scene columns 10 to
  // 129.
  switch (c.mode) {
    case 0:
      last = With(scene, picture, 0, 0, 130, o, 0, 90 - o);
      break;
    case 1:
      last = With(scene, picture, 0, 90 - o, 130, o, 0, 0);
      break;
    case 2:
      last = With(scene, picture, 0, 0, o, 90, 130 - o, 0);
      break;
    case 3:
      last = With(scene, picture, 130 - o, 0, o, 90, 0, 0);
      break;
  }
  EXPECT_SAME_IMAGE(shown[c.frames - 1].frame, last);
  EXPECT_SAME_IMAGE(g.Scene().image, last);
  EXPECT_SAME_IMAGE(g.engine->controls.Master.image, picture);
  std::vector<int> expectedEvents;
  if (c.eventsBetweenFrames)
    for (int i = 1; i <= c.frames; ++i) expectedEvents.push_back(i);
  EXPECT_EQ(g.platform.eventsAfterFrame, expectedEvents) << "pending events after each frame";
  EXPECT_EQ(shown.back().at, shown.front().at) << "no pause";
}

// Modes 0 and 1 move along the 90-pixel height, and modes 2 and 3 along the 130-pixel width. Only
// mode 2 handles no events between frames.
INSTANTIATE_TEST_SUITE_P(Modes, SlideFrames,
                         testing::Values(SlideCase{"DownFromTheTop", 0, 3, true},
                                         SlideCase{"UpFromTheBottom", 1, 3, true},
                                         SlideCase{"InFromTheLeft", 2, 4, false},
                                         SlideCase{"InFromTheRight", 3, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Offsets run 0, 40, and on up to the full extent inclusive. So 480 / 40 = 12 steps give 13
// frames, 640 / 40 = 16 give 17, and the last frame covers the whole scene.
TEST(Slide, AWholeScenePictureTakesThirteenOrSeventeenFramesAndEndsWhole) {
  for (const auto& [mode, frames] :
       {std::pair{0, 13}, std::pair{1, 13}, std::pair{2, 17}, std::pair{3, 17}}) {
    CameraGame g;
    g.folder.WritePicture("full.bmp", Distinct(640, 480, 3));
    g.PlayOverScene({"SLID:" + std::to_string(mode) + "|full"});
    EXPECT_EQ(g.platform.shown.size(), static_cast<size_t>(frames) + 1) << "mode " << mode;
    EXPECT_SAME_IMAGE(g.Scene().image, Distinct(640, 480, 3)) << "mode " << mode;
  }
}

// Unlike SCROLL, an unknown mode is no error here: the picture goes into Master and nothing is
// drawn.
TEST(Slide, OtherModesOnlyLoadThePicture) {
  for (const int mode : {-1, 4, 300}) {
    CameraGame g;
    g.folder.WritePicture("small.bmp", Distinct(130, 90, 2));
    g.PlayOverScene({"SLID:" + std::to_string(mode) + "|small"});
    EXPECT_EQ(g.platform.shown.size(), 1u) << "mode " << mode;
    EXPECT_SAME_IMAGE(g.Scene().image, Distinct(640, 480, 1));
    EXPECT_SAME_IMAGE(g.engine->controls.Master.image, Distinct(130, 90, 2));
  }
}

TEST(Slide, LeavesTheTextWindowAsItIs) {
  CameraGame g;
  g.folder.WritePicture("small.bmp", Distinct(130, 90, 2));
  g.PlayOverScene({"あいう", "SLID:0|small"});
  g.Advance(1000);
  const Image window = g.engine->controls.PicText.image;
  g.Click();
  EXPECT_TRUE(g.engine->controls.PicText.visible);
  EXPECT_SAME_IMAGE(g.engine->controls.PicText.image, window);
}

TEST(Slide, ReadsOnAfterThePauseUnderAutoNext) {
  CameraGame g;
  g.folder.WritePicture("small.bmp", Distinct(130, 90, 2));
  g.PlayOverScene({"RETURN:1", "WAIT:300", "SLID:0|small", "HOLD:end"});
  // With RETURN:1 the only delay is the 300 ms WAIT, since the frames take no time.
  EXPECT_EQ(g.RanAt("HOLD", 1) - g.RanAt("SLID"), 300u);
}

TEST(Slide, BadArgumentsEndTheProgram) {
  struct Case {
    const char* argument;
    const char* message;
  };
  // With only a mode given, the picture name is empty and the message shows a bare ".bmp".
  for (const Case c : {Case{"x|small", "シナリオ記述エラー\n\nEXIT:がありません"},
                       Case{"|small", "シナリオ記述エラー\n\nEXIT:がありません"},
                       Case{"0", "ファイル .bmp が見つかりません"},
                       Case{"0|nothere", "ファイル nothere.bmp が見つかりません"}}) {
    CameraGame g;
    g.folder.WritePicture("small.bmp", Distinct(130, 90, 2));
    g.PlayOverScene({"SLID:" + std::string(c.argument)});
    EXPECT_TRUE(g.engine->Ended()) << c.argument;
    EXPECT_EQ(g.platform.messages.at(0).text, c.message) << c.argument;
  }
}

}  // namespace
}  // namespace zurik
