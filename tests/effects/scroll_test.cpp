/*
 * Checks SCROLL, which loads a picture larger than the 640x480 scene and shows one 640x480 crop of
 * it per frame, stepping in one of four directions. Each test builds a fresh CameraGame, writes a
 * picture into its folder and plays lines over the scene. It then reads what the platform
 * recorded: shown frames with their times, the commands run and any message boxes. The argument
 * has the form mode|step|name.
 */
#include <gtest/gtest.h>

#include "effects/camera_game.h"
#include "support/image_match.h"
#include "support/pictures.h"
#include "text/text_window.h"

namespace zurik {
namespace {

using test::CameraGame;
using test::Crop;
using test::Distinct;

void Scroll(CameraGame& g, const std::string& argument) {
  g.PlayOverScene({"SCROLL:" + argument});
}

// The picture is width x height, and offsets holds the top-left corner of each expected frame, in
// order.
struct ScrollCase {
  const char* name;
  int mode, width, height, step;
  std::vector<Point> offsets;  // where in the picture each frame is taken from
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
  *os << c.name;
}

class ScrollFrames : public testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollFrames, EachFrameIsTheNextPartOfThePicture) {
  const ScrollCase& c = GetParam();
  CameraGame g;
  const Image wide = Distinct(c.width, c.height);
  g.folder.WritePicture("wide.bmp", wide);
  Scroll(g, std::to_string(c.mode) + "|" + std::to_string(c.step) + "|wide");
  const auto& shown = g.platform.shown;
  // The last entry is the frame shown when the command's event ends.
  ASSERT_EQ(shown.size(), c.offsets.size() + 1);
  // Each frame must match the crop at its offset, so a wrong start, step or end fails on a named
  // frame.
  for (size_t i = 0; i < c.offsets.size(); ++i)
    ASSERT_SAME_IMAGE(shown[i].frame, Crop(wide, c.offsets[i].x, c.offsets[i].y, 640, 480))
        << "frame " << i;
  EXPECT_SAME_IMAGE(g.Scene().image, Crop(wide, c.offsets.back().x, c.offsets.back().y, 640, 480))
      << "the scene keeps the last frame";
  // Master holds the whole loaded picture, not the cropped last frame.
  EXPECT_SAME_IMAGE(g.engine->controls.Master.image, wide);
}

// A 700-wide picture at step 20 leaves 60 spare columns. Rightward gives 0, 20, 40 and never 60;
// leftward gives 60, 40, 20 and never 0. A step of 0 is taken as 2, so 6 spare rows give 0, 2, 4.
// A step of 255, or a single spare column, leaves only the frame at 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, ScrollFrames,
    testing::Values(
        ScrollCase{"RightStopsOneStepShort", 0, 700, 480, 20, {{0, 0}, {20, 0}, {40, 0}}},
        ScrollCase{"LeftStopsAboveZero", 1, 700, 480, 20, {{60, 0}, {40, 0}, {20, 0}}},
        ScrollCase{"DownStepZeroMeansTwo", 2, 640, 486, 0, {{0, 0}, {0, 2}, {0, 4}}},
        ScrollCase{"Up", 3, 640, 530, 25, {{0, 50}, {0, 25}}},
        ScrollCase{"LargeStepStaysInside", 0, 700, 480, 255, {{0, 0}}},
        ScrollCase{"RightEndsOnePixelShortOfTheEdge", 0, 641, 480, 1, {{0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no spare pixels in any mode, nothing is drawn and the scene keeps its own picture.
TEST(Scroll, APictureNoLargerThanTheSceneDrawsNoFrame) {
  for (const int mode : {0, 1, 2, 3}) {
    CameraGame g;
    g.folder.WritePicture("same.bmp", Distinct(640, 480, 2));
    Scroll(g, std::to_string(mode) + "|2|same");
    EXPECT_SAME_IMAGE(g.Scene().image, Distinct(640, 480, 1)) << "mode " << mode;
    EXPECT_SAME_IMAGE(g.engine->controls.Master.image, Distinct(640, 480, 2))
        << "loaded all the same";
    EXPECT_EQ(g.platform.shown.size(), 1u) << "only the end of the event";
  }
}

// Frames take at least 40 ms each; a frame slower than that is not stretched further.
TEST(Scroll, EachFrameLastsAtLeastFortyMilliseconds) {
  // frameMs is the expected gap between frames: 40, or presentCost when that is larger.
  struct Case {
    uint32_t presentCost, frameMs;
  };
  for (const Case c : {Case{0, 40}, Case{25, 40}, Case{40, 40}, Case{55, 55}}) {
    CameraGame g;
    g.platform.presentCost = c.presentCost;
    g.folder.WritePicture("wide.bmp", Distinct(700, 480));
    g.PlayOverScene({"RETURN:1", "WAIT:0", "SCROLL:0|20|wide", "HOLD:end"});
    const auto& shown = g.platform.shown;
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[1].at - shown[0].at, c.frameMs) << "present cost " << c.presentCost;
    EXPECT_EQ(shown[2].at - shown[1].at, c.frameMs) << "present cost " << c.presentCost;
    // RETURN:1 with WAIT:0 reads on at once, so SCROLL to HOLD is the three frames alone: 120 ms,
    // or 165 ms at 55 ms a frame.
    EXPECT_EQ(g.RanAt("HOLD", 1) - g.RanAt("SCROLL"), 3u * c.frameMs)
        << "present cost " << c.presentCost;
  }
}

TEST(Scroll, WaitsForThePlayerUnlessToldToReadOn) {
  CameraGame g;
  g.folder.WritePicture("wide.bmp", Distinct(700, 480));
  g.PlayOverScene({"SCROLL:0|20|wide", "HOLD:end"});
  EXPECT_EQ(g.platform.ran.back().command, "SCROLL");
  g.Click();
  EXPECT_EQ(g.platform.ran.back().command, "HOLD");

  CameraGame paused;
  paused.folder.WritePicture("wide.bmp", Distinct(700, 480));
  paused.PlayOverScene({"RETURN:1", "WAIT:500", "SCROLL:0|20|wide", "HOLD:end"});
  // The 500 ms wait follows the three 40 ms frames: 120 + 500.
  EXPECT_EQ(paused.RanAt("HOLD", 1) - paused.RanAt("SCROLL"), 3u * 40 + 500);
}

// The text window goes while the view moves and is rebuilt from the scene it ends on.
TEST(Scroll, HidesTheTextWindowAndRebuildsItFromTheNewScene) {
  CameraGame g;
  g.folder.WritePicture("wide.bmp", Distinct(700, 480));
  g.PlayOverScene({"あいう", "SCROLL:0|20|wide", "HOLD:end"});
  g.Advance(1000);
  ASSERT_TRUE(g.engine->controls.PicText.visible);
  g.Click();
  // The click runs SCROLL, which hides both the text window and the selection window.
  EXPECT_FALSE(g.engine->controls.PicText.visible);
  EXPECT_FALSE(g.engine->controls.PicSelect.visible);
  const Image window = g.engine->controls.PicText.image;
  RefreshTextWindow(*g.engine);
  EXPECT_SAME_IMAGE(g.engine->controls.PicText.image, window)
      << "already rebuilt from the last frame";
}

struct BadScroll {
  const char* argument;
  const char* message;
};

// Modes 4 and 255 parse but get the mode message. 256, -1, a non-number or a missing part fail
// with the general scenario error. An absent picture gets the file message. Each case must end the
// program with exactly one box and leave the scene undrawn.
TEST(Scroll, BadArgumentsEndTheProgram) {
  const char* const kFailure = "シナリオ記述エラー\n\nEXIT:がありません";
  for (const BadScroll c : {BadScroll{"4|2|wide", "SCROLLコマンドの指定が違いマス。"},
                            BadScroll{"255|2|wide", "SCROLLコマンドの指定が違いマス。"},
                            BadScroll{"0|2", kFailure}, BadScroll{"0", kFailure},
                            BadScroll{"x|2|wide", kFailure}, BadScroll{"256|2|wide", kFailure},
                            BadScroll{"0|256|wide", kFailure}, BadScroll{"0|-1|wide", kFailure},
                            BadScroll{"0|2|nothere", "ファイル nothere.bmp が見つかりません"}}) {
    CameraGame g;
    g.folder.WritePicture("wide.bmp", Distinct(700, 480));
    g.PlayOverScene({"SCROLL:" + std::string(c.argument), "HOLD:never"});
    EXPECT_TRUE(g.engine->Ended()) << c.argument;
    ASSERT_EQ(g.platform.messages.size(), 1u) << c.argument;
    EXPECT_EQ(g.platform.messages[0].text, c.message) << c.argument;
    EXPECT_EQ(g.platform.messages[0].title, "Zu.Rik");
    EXPECT_EQ(g.engine->globals.gQuitNow, kTrue);
    EXPECT_SAME_IMAGE(g.Scene().image, Distinct(640, 480, 1)) << c.argument << ": nothing drawn";
  }
}

TEST(Scroll, AModeAboveThreeIsToldWithoutIconAfterTheLoad) {
  CameraGame g;
  g.folder.WritePicture("wide.bmp", Distinct(700, 480));
  g.PlayOverScene({"SCROLL:4|2|wide"});
  ASSERT_EQ(g.platform.messages.size(), 1u);
  EXPECT_EQ(g.platform.messages[0].icon, MsgIcon::None);
  EXPECT_EQ(g.platform.messages[0].buttons, MsgButtons::Ok);
  EXPECT_SAME_IMAGE(g.engine->controls.Master.image, Distinct(700, 480))
      << "the picture was loaded first";
}

}  // namespace
}  // namespace zurik
