/*
 * Checks the GCLS command's seven modes: clear to white, three fades, a two-screen dither switch,
 * a curtain and blinds. It also checks the hide and restore effects that share its timer.
 * TransitionGame plays to a GCLS line over a known old scene, with a distinct new picture on disk,
 * keeps every shown frame and steps tmrGcls one due time at a time. Expected frames are built by
 * mixing the two scenes pixel by pixel, or compared against golden images.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/state_printers.h"
#include "effects/transition_game.h"
#include "kernel/graphics_library.h"
#include "support/dither_order.h"
#include "support/golden.h"
#include "support/image_match.h"

namespace zurik {
namespace {

using test::NewScene;
using test::OldScene;
using test::TransitionGame;
using Lines = std::vector<std::string>;

// Old and new scenes mixed pixel by pixel.
Image Mix(const Image& from, const Image& to, const std::function<bool(int, int)>& isNew) {
  // Starts from a copy of from and takes the pixel from to wherever isNew says so.
  Image out = from;
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      if (isNew(x, y)) out.At(x, y) = to.At(x, y);
  return out;
}

Image Blinds(int frame) {
  // Frame n shows the new scene in the first n columns of every 8-column band, so frame 8 is
  // wholly new.
  return Mix(OldScene(), NewScene(), [&](int x, int) { return x % 8 < frame; });
}

// After `strips` strip ticks: 5-pixel strips from the left at 0, 10, 20 ... and from the right
// at 635, 625, 615 ...
Image Curtain(int strips) {
  // Each 10-pixel band's left half fills from the left and its right half from the right. With 1
  // strip, columns 0-4 and 635-639 are new; 64 strips cover all 640 columns.
  return Mix(OldScene(), NewScene(),
             [&](int x, int) { return x % 10 < 5 ? x / 10 < strips : (639 - x) / 10 < strips; });
}

// A pixel joins the new picture at the step of its dither order.
Image Dissolved(const Image& from, const Image& to, int tile) {
  return Mix(from, to, [&](int x, int y) { return test::Opens(tile, x, y); });
}

// Clicks and right clicks made here stay off the quit label.
constexpr Point kAwayFromTheQuitLabel{100, 100};

Image Flat(Rgb colour) {
  return Image(640, 480, colour);
}

// Besides 7 and 9, a leading space, a leading zero, a full-width digit, a sign, trailing text or
// an empty mode all count as bad. Each ends the program with the list of modes in an OK-only box
// with no icon.
TEST(Gcls, ModeTextsOtherThanZeroToSixShowTheListAndClose) {
  const std::string expected =
      "GCLSコマンドの指定が違いマス。\n\n"
      "GCLS:0\u3000そのまま消去\n"
      "GCLS:1\u3000フェードアウト\n"
      "GCLS:2\u3000フェードイン\n"
      "GCLS:3\u3000白フェードアウト\n"
      "GCLS:4\u3000２画面切り替え\n"
      "GCLS:5\u3000カーテン風切り替え\n"
      "GCLS:6\u3000移動切り替え";
  for (const char* mode : {"7", " 1", "01", "", "1x", "１", "-0", "9|new", " |new", "|new"}) {
    SCOPED_TRACE(std::string("mode \"") + mode + "\"");
    TransitionGame g;
    g.PlayGcls(mode);
    ASSERT_EQ(g.platform.messages.size(), 1u);
    const auto& box = g.platform.messages[0];
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.title, "Zu.Rik");
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_TRUE(g.engine->Ended());
    EXPECT_EQ(g.TakeRan(), Lines{"GCLS:" + std::string(mode)}) << "nothing read after it";
    EXPECT_EQ(g.platform.diagnostics.size(), 1u) << "the author learns which line";
  }
}

TEST(Gcls, APictureThatIsMissingOrNotGivenClosesTheProgram) {
  struct Case {
    const char* argument;
    const char* message;
  };
  // Mode 2 with no picture part names an empty file with no extension. An empty part after "|"
  // gets ".bmp". A name that already carries an extension is kept as given.
  for (const Case& c :
       std::vector<Case>{{"2", "ファイル  が見つかりません"},
                         {"4|", "ファイル .bmp が見つかりません"},
                         {"5|nothere", "ファイル nothere.bmp が見つかりません"},
                         {"6|nothere.pic", "ファイル nothere.pic が見つかりません"}}) {
    SCOPED_TRACE(c.argument);
    TransitionGame g;
    g.PlayGcls(c.argument);
    ASSERT_EQ(g.platform.messages.size(), 1u);
    EXPECT_EQ(g.platform.messages[0].text, c.message);
    EXPECT_TRUE(g.engine->Ended());
  }
}

TEST(Gcls, ModeZeroClearsToWhiteUnderAVisibleTextWindowAndGoesOnAfterTheWait) {
  TransitionGame g;
  // RETURN:1 with WAIT:250 reads on after the pause, and the white frame must already be on screen
  // during it.
  g.PlayGcls("0|new", "RETURN:1\nWAIT:250\n");
  const Engine& e = *g.engine;
  EXPECT_SAME_IMAGE(g.Scene(), Flat(kWhite));
  EXPECT_SAME_IMAGE(e.controls.Master.image, Flat(kWhite)) << "mode 0 ignores the picture";
  EXPECT_TRUE(e.controls.PicText.visible);
  ASSERT_FALSE(g.platform.shown.empty());
  // The white scene is on screen during the pause, under the tinted text window.
  EXPECT_EQ(g.platform.shown.front().frame.At(630, 470),
            test::Tinted(*g.engine, Flat(kWhite)).At(630, 470));
  EXPECT_EQ(g.TakeRan(), (Lines{"GCLS:0|new", ":次"}));
}

TEST(Gcls, ModeSixOpensEightBlindsAtOnce) {
  TransitionGame g;
  g.PlayGcls("6|new");
  ASSERT_GE(g.platform.shown.size(), 8u);
  for (int i = 1; i <= 8; ++i)
    EXPECT_SAME_IMAGE(g.platform.shown[i - 1].frame, Blinds(i)) << "frame " << i;
  for (size_t i = 8; i < g.platform.shown.size(); ++i)
    EXPECT_SAME_IMAGE(g.platform.shown[i].frame, NewScene())
        << "only the last frame is shown again";
  EXPECT_SAME_IMAGE(g.engine->controls.Master.image, NewScene());
  EXPECT_FALSE(g.engine->controls.PicText.visible);
  EXPECT_EQ(g.TakeRan(), Lines{"GCLS:6|new"}) << "without RETURN the story waits for a click";
  g.Click();
  EXPECT_EQ(g.TakeRan(), Lines{":次"});
}

TEST(Gcls, TheCurtainTakesSixtySixTicksOneStripFromEachSidePerTick) {
  TransitionGame g;
  g.PlayGcls("5|new", "RETURN:1\n");
  const Engine& e = *g.engine;
  const uint64_t started = g.platform.now;
  EXPECT_EQ(e.window.mGclsMode, GclsMode::CurtainStarting);
  EXPECT_TRUE(e.timers[tmrGcls].enabled);

  // The first tick only hides the text window, shows the old scene and switches the mode to
  // Curtain.
  g.Tick();
  EXPECT_EQ(e.window.mGclsMode, GclsMode::Curtain);
  EXPECT_FALSE(e.controls.PicText.visible);
  EXPECT_SAME_IMAGE(g.platform.lastFrame, OldScene());
  // Ticks 2 to 65 each add one strip per side, so after 64 strips all 640 columns are new.
  for (int strips = 1; strips <= 64; ++strips) {
    g.Tick();
    if (strips == 1 || strips == 32 || strips == 63) {
      EXPECT_SAME_IMAGE(g.platform.lastFrame, Curtain(strips)) << strips << " strips";
    }
    g.Click();  // a click does not move the story on while the curtain runs
  }
  EXPECT_SAME_IMAGE(g.platform.lastFrame, NewScene());
  EXPECT_EQ(e.window.mGclsMode, GclsMode::Curtain)
      << "the whole picture shows one tick before the end";
  EXPECT_EQ(g.TakeRan(), Lines{"GCLS:5|new"});

  // The 66th tick ends the effect: 66 ticks of 20 ms each is 1320 ms from the start.
  g.Tick();
  EXPECT_EQ(e.window.mGclsMode, GclsMode::Idle);
  EXPECT_FALSE(e.timers[tmrGcls].enabled);
  EXPECT_EQ(g.platform.now - started, 66u * 20u);
  EXPECT_EQ(g.TakeRan(), Lines{":次"}) << "RETURN:1 reads on at the end";
}

TEST(Gcls, TheTwoScreenSwitchOpensEveryOtherTileThenShowsTheNewPicture) {
  TransitionGame g;
  g.PlayGcls("4|new");
  const Engine& e = *g.engine;
  EXPECT_SAME_IMAGE(*e.globals.gBackDC, OldScene());

  // The first tick only enters TwoScreen. Eight ticks then open tiles 0, 2 and on to 14, and a
  // tenth ends the switch, which is the 10 that RunToEnd counts below.
  g.Tick();
  EXPECT_EQ(e.window.mGclsMode, GclsMode::TwoScreen);
  EXPECT_SAME_IMAGE(g.platform.lastFrame, OldScene());
  for (int tile = 0; tile <= 14; tile += 2) {
    g.Tick();
    EXPECT_SAME_IMAGE(g.platform.lastFrame, Dissolved(OldScene(), NewScene(), tile))
        << "tile " << tile;
  }
  g.Tick();
  EXPECT_EQ(e.window.mGclsMode, GclsMode::Idle);
  EXPECT_SAME_IMAGE(g.platform.lastFrame, NewScene());
  EXPECT_SAME_IMAGE(*e.controls.MainPicture.picture, NewScene())
      << "the new picture is the scene's";
}

TEST(Gcls, TheTwoScreenSwitchTakesItsOldSceneFromTheScreenNotFromMaster) {
  TransitionGame g;
  g.folder.WritePicture("other.bmp", Flat(MakeRgb(9, 9, 9)));
  g.Play("頁\nGCLS:4|new\n次\nEXIT:\n");
  g.TypeOut();
  // Master and the scene hold different pictures here. The switch must start from the scene's
  // picture, captured in gBackDC.
  LoadPictureFile(*g.engine, g.engine->controls.Master, "other");
  LoadPictureFile(*g.engine, g.engine->controls.MainPicture, "old");
  g.Click();
  EXPECT_SAME_IMAGE(*g.engine->globals.gBackDC, OldScene());
  EXPECT_SAME_IMAGE(g.engine->controls.Master.image, NewScene());
  EXPECT_EQ(g.RunToEnd(), 10);
  EXPECT_SAME_IMAGE(g.Scene(), NewScene());
}

TEST(Gcls, ATwoScreenSwitchFrameOfFlatPictures) {
  // Flat pictures keep the golden picture small and the pattern easy to see.
  TransitionGame g;
  g.folder.WritePicture("old.bmp", Flat(MakeRgb(20, 40, 160)));
  g.folder.WritePicture("new.bmp", Flat(MakeRgb(250, 200, 60)));
  g.PlayGcls("4|new");
  for (int tick = 0; tick < 5; ++tick) g.Tick();  // the first tick and tiles 0, 2, 4, 6
  const std::string diff =
      test::CompareGolden(g.platform.lastFrame, "effects/golden/two_screen_switch_tile6.png");
  EXPECT_TRUE(diff.empty()) << diff;
}

// Each fade takes two ticks. The first hides the window; the second shows every fade step within
// the tick and ends Idle.
TEST(Gcls, FadesTakeTwoTicksAndEndOnTheirColour) {
  struct Case {
    const char* argument;
    Image end;
    bool darkensFirst;  // the first frame of the fade is darker than the scene it ends on
  };
  const std::vector<Case> cases = {{"1", Flat(kBlack), false},
                                   {"1|new", Flat(kBlack), false},
                                   {"3", Flat(kWhite), false},
                                   {"2|new", NewScene(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    TransitionGame g;
    g.PlayGcls(c.argument, "RETURN:1\nWAIT:100\n");
    g.Tick();
    EXPECT_SAME_IMAGE(g.platform.lastFrame, OldScene()) << "the first tick only hides the window";
    const size_t before = g.platform.shown.size();
    const uint64_t due = g.engine->timers[tmrGcls].due;
    g.Tick();
    EXPECT_EQ(g.engine->window.mGclsMode, GclsMode::Idle);
    EXPECT_SAME_IMAGE(g.Scene(), c.end);
    ASSERT_GT(g.platform.shown.size(), before + 2) << "the fade shows its steps";
    const Image& first = g.platform.shown[before].frame;
    EXPECT_FALSE(first == OldScene() || first == c.end);
    if (c.darkensFirst) {
      // Compares only the lowest byte of one pixel, which is enough to show that the fade-in
      // starts below its final value.
      EXPECT_LT(first.At(600, 400) & 0xFF, c.end.At(600, 400) & 0xFF);
    }
    // The WAIT:100 runs after the fade, counted from the second tick's due time.
    EXPECT_GE(g.platform.now, due + 100) << "the wait after the fade";
    EXPECT_EQ(g.TakeRan(), (Lines{"GCLS:" + std::string(c.argument), ":次"}));
  }
}

TEST(Gcls, AFadeOutGivenAPictureLeavesMasterAsItWas) {
  TransitionGame g;
  g.PlayGcls("1|new");
  EXPECT_SAME_IMAGE(g.engine->controls.Master.image, Flat(kWhite)) << "Master keeps what it held";
  EXPECT_EQ(g.RunToEnd(), 2);
}

TEST(Gcls, WithoutReturnTheBlackScreenStaysUntilAClick) {
  TransitionGame g;
  g.PlayGcls("1");
  EXPECT_EQ(g.RunToEnd(), 2);
  // Five seconds pass without reading on, since no RETURN:1 was given.
  g.Advance(5000);
  EXPECT_EQ(g.TakeRan(), Lines{"GCLS:1"});
  EXPECT_SAME_IMAGE(g.platform.lastFrame, Flat(kBlack));
  EXPECT_FALSE(g.engine->controls.PicText.visible);
  g.Click();
  EXPECT_EQ(g.TakeRan(), Lines{":次"});
}

TEST(Gcls, HideAndRestoreStillRunOnTheSameTimerAfterATransition) {
  TransitionGame g;
  g.PlayGcls("5|new", "RETURN:1\n");
  g.RunToEnd();
  g.TypeOut();
  const Image scene = g.Scene();
  ASSERT_SAME_IMAGE(scene, NewScene());
  const Engine& e = *g.engine;

  // A right click away from the quit label starts the hide effect on tmrGcls.
  g.engine->MouseDown(kRightButton, kAwayFromTheQuitLabel.x, kAwayFromTheQuitLabel.y);
  g.engine->MouseUp(kRightButton, kAwayFromTheQuitLabel.x, kAwayFromTheQuitLabel.y);
  EXPECT_EQ(e.window.mGclsMode, GclsMode::HideStarting);
  EXPECT_EQ(g.RunToEnd(), 2);
  EXPECT_FALSE(g.Scene() == scene) << "dimmed";
  EXPECT_EQ(e.window.mTextHidden, kTrue);

  g.Click(kAwayFromTheQuitLabel.x, kAwayFromTheQuitLabel.y);
  EXPECT_EQ(e.window.mGclsMode, GclsMode::RestoreStarting);
  // Restoring takes three ticks against hiding's two, and brings back exactly the scene from
  // before the dimming.
  EXPECT_EQ(g.RunToEnd(), 3);
  EXPECT_SAME_IMAGE(g.Scene(), scene);
  EXPECT_TRUE(e.controls.PicText.visible);
  EXPECT_EQ(g.TakeRan(), (Lines{"GCLS:5|new", ":次"})) << "neither effect moves the story on";
}

}  // namespace
}  // namespace zurik
