/*
 * Tests the picture commands GRP, CHR, CCHR and CHRGCLS, and the character menu item, against
 * scenes computed independently of the engine. Game writes a busy background bg.bmp and a 16x16
 * figure with its M mask. WithFigure gives the expected scene by copying every non-white figure
 * pixel that falls inside the picture. The tests play scenarios through PictureGame::Play, whose
 * flag chooses between drawing figures at once and the six-step dissolve, or dispatch one command
 * directly and count the frames and the clock. Failures are checked by the exact message the game
 * shows and by the engine having ended.
 */
#include <gtest/gtest.h>

#include "effects/picture_game.h"
#include "kernel/engine.h"
#include "script/reader.h"
#include "kernel/menu.h"
#include "support/image_match.h"
#include "support/pictures.h"
#include "text/text_window.h"

namespace zurik {
namespace {

using test::Busy;
using test::Crop;
using test::Figure;
using test::MaskOf;
using test::PictureGame;
using Ran = std::vector<std::string>;

// Message expected for malformed picture lines and for files that are not pictures.
const std::string kNoExit = "シナリオ記述エラー\n\nEXIT:がありません";

// The background with the figure drawn through its mask at (x, y), clipped to the scene.
Image WithFigure(Image scene, const Image& figure, int x, int y) {
  // Contains clips the figure, so at (-6, -9) only figure pixels with u >= 6 and v >= 9 land on
  // the scene.
  for (int v = 0; v < figure.height; ++v)
    for (int u = 0; u < figure.width; ++u)
      if (scene.Contains(x + u, y + v) && figure.At(u, v) != kWhite)
        scene.At(x + u, y + v) = figure.At(u, v);
  // scene was taken by value, so the caller's background is left as it was.
  return scene;
}

// The text window was rebuilt from the scene as it is now: rebuilding it again changes nothing.
bool TextWindowMatchesScene(Engine& e) {
  // Copied before the refresh, because RefreshTextWindow overwrites PicText.
  const Image now = e.controls.PicText.image;
  RefreshTextWindow(e);
  return now == e.controls.PicText.image;
}

struct Game : PictureGame {
  // Different seeds keep figure pixels distinct from the background beneath them.
  Image bg = Busy(640, 480, 11);
  Image fig = Figure(16, 16, 2);
  Game() {
    folder.WritePicture("bg.bmp", bg);
    WriteFigure("fig", fig);
  }
};

TEST(Grp, ShowsTheTopLeftOfALargerPictureAndMasterKeepsItAll) {
  Game g;
  const Image big = Busy(648, 490, 4);
  g.folder.WritePicture("big.bmp", big);
  // The text line runs first so that a text window is showing when GRP is read by Next().
  g.Play("文\nGRP:big\n", true);
  EXPECT_TRUE(g.engine->controls.PicText.visible);
  const Image windowBefore = g.engine->controls.PicText.image;
  g.Next();
  // Master keeps all 648x490 pixels, while the scene holds only the top-left 640x480 of them.
  EXPECT_SAME_IMAGE(g.engine->controls.Master.image, big);
  EXPECT_SAME_IMAGE(g.Scene(), Crop(big, 0, 0, 640, 480));
  EXPECT_SAME_IMAGE(g.platform.lastFrame, g.Scene()) << "shown with the text window hidden";
  EXPECT_FALSE(g.engine->controls.PicText.visible);
  // A changed window image means the window was rebuilt, not merely hidden.
  EXPECT_FALSE(g.engine->controls.PicText.image == windowBefore);
  EXPECT_TRUE(TextWindowMatchesScene(*g.engine));
}

TEST(Grp, WaitsForTheReaderOrPausesAndReadsOnUnderReturn) {
  {
    Game g;
    g.Play("RETURN:0\nGRP:bg\n次\n", true);
    // Under RETURN:0 reading stops after GRP, so the line that follows never runs.
    EXPECT_EQ(g.TakeRan(), Ran({"RETURN:0", "GRP:bg"}));
    EXPECT_SAME_IMAGE(g.Scene(), g.bg);
  }
  {
    Game g;
    g.Play("RETURN:1\nWAIT:500\nGRP:bg\n次\n", true);
    EXPECT_EQ(g.TakeRan(), Ran({"RETURN:1", "WAIT:500", "GRP:bg", ":次"}));
    // 16 from the first advance in Play, plus the 500 of WAIT; GRP and the text line add no time.
    EXPECT_EQ(g.platform.now, 16u + 500u);
  }
}

TEST(Chr, PlacesTheFigureFromTheArgumentFields) {
  struct Case {
    const char* argument;
    int x, y;
  };
  // Fields split at '|': the name may differ in case and carry .BMP, blanks around numbers are
  // allowed, and negative or edge positions are clipped.
  const Case cases[] = {
      {"fig", 0, 0},         {"fig|40", 40, 0},           {"FIG.BMP|40|25", 40, 25},
      {"fig|-6|-9", -6, -9}, {"fig| 630 |470", 630, 470},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    Game g;
    g.Play(std::string("RETURN:1\nGRP:bg\nCHR:") + c.argument + "\n", true);
    EXPECT_SAME_IMAGE(g.Scene(), WithFigure(g.bg, g.fig, c.x, c.y));
    // Figures are drawn on the scene only, so Master stays equal to bg.
    EXPECT_SAME_IMAGE(g.engine->controls.Master.image, g.bg)
        << "figures never reach the background";
  }
}

TEST(Chr, FastDisplayDrawsAtOnceAndTheDissolveShowsSixStepsWithoutPausing) {
  for (const bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "fast" : "dissolve");
    Game g;
    g.Play("RETURN:0\nGRP:bg\n", fast);
    const int frames = g.platform.framesPresented;
    const uint64_t now = g.platform.now;
    // Called directly, CHR reads on: one frame if fast, six dissolve frames if not, and no time
    // passes in either case.
    EXPECT_EQ(Dispatch(*g.engine, "CHR", "fig|8|8"), Then::ReadOn);
    EXPECT_EQ(g.platform.framesPresented - frames, fast ? 1 : 6);
    EXPECT_EQ(g.platform.now, now);
    EXPECT_SAME_IMAGE(g.platform.lastFrame, WithFigure(g.bg, g.fig, 8, 8));
  }
}

TEST(Chr, TwiceAtOnePlaceLooksAsOnceAndTheTextWindowFollowsTheScene) {
  for (const bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "fast" : "dissolve");
    Game g;
    // Drawing the same figure at the same place twice gives the same pixels as drawing it once,
    // because each opaque pixel is simply replaced again.
    g.Play("RETURN:1\nGRP:bg\n文\nCHR:fig|3|5\nCHR:fig|3|5\nSTOP:\n", fast);
    g.Next();
    EXPECT_EQ(g.TakeRan(),
              Ran({"RETURN:1", "GRP:bg", ":文", "CHR:fig|3|5", "CHR:fig|3|5", "STOP:"}));
    EXPECT_SAME_IMAGE(g.Scene(), WithFigure(g.bg, g.fig, 3, 5));
    EXPECT_FALSE(g.engine->controls.PicText.visible);
    EXPECT_TRUE(TextWindowMatchesScene(*g.engine));
  }
}

TEST(Cchr, RestoresOnlyTheNewFiguresRectangle) {
  const Image small = Figure(8, 8, 9);
  for (const bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "fast" : "dissolve");
    Game g;
    g.WriteFigure("small", small);
    // CCHR restores the background only under the new 8x8 figure's rectangle, so the rest of the
    // 16x16 figure stays on the scene.
    g.Play("RETURN:1\nGRP:bg\nCHR:fig|21|10\nCCHR:small|21|10\nSTOP:\n", fast);
    Image expected = WithFigure(g.bg, g.fig, 21, 10);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) expected.At(21 + x, 10 + y) = g.bg.At(21 + x, 10 + y);
    expected = WithFigure(expected, small, 21, 10);
    EXPECT_SAME_IMAGE(g.Scene(), expected);
    EXPECT_TRUE(TextWindowMatchesScene(*g.engine));
  }
}

TEST(ChrGcls, RestoresTheWholeBackground) {
  for (const bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "fast" : "dissolve");
    Game g;
    // The second figure lies partly off the left and bottom edges; CHRGCLS must clear both
    // figures.
    g.Play("RETURN:1\nGRP:bg\nCHR:fig|100|50\nCHR:fig|-4|470\nSTOP:\n", fast);
    ASSERT_FALSE(g.Scene() == g.bg);
    const int frames = g.platform.framesPresented;
    // The argument is not used.
    EXPECT_EQ(Dispatch(*g.engine, "CHRGCLS", "whatever"), Then::ReadOn);
    EXPECT_SAME_IMAGE(g.Scene(), g.bg);
    EXPECT_SAME_IMAGE(g.platform.lastFrame, g.bg);
    EXPECT_EQ(g.platform.framesPresented - frames, fast ? 1 : 6);
    EXPECT_TRUE(TextWindowMatchesScene(*g.engine));
  }
}

TEST(Pictures, FailuresEndTheProgramWithTheGamesMessages) {
  struct Case {
    const char* line;
    std::string message;
  };
  // A missing picture is named with .bmp added; for CHR and CCHR a missing mask is reported even
  // though nomask.bmp exists. Unreadable files, bad numbers, wrong field counts and a coordinate
  // of 40000 all give kNoExit.
  const Case cases[] = {
      {"GRP:nothing", "ファイル nothing.bmp が見つかりません"},
      {"CHR:nomask", "ファイル Mnomask.bmp が見つかりません"},
      {"CCHR:nomask|1|2", "ファイル Mnomask.bmp が見つかりません"},
      {"GRP:text.bmp", kNoExit},
      {"CHR:text", kNoExit},
      {"CHR:fig|x", kNoExit},
      {"CHR:fig|1|", kNoExit},
      {"CCHR:fig|1|2|3", kNoExit},
      {"CHR:fig|40000", kNoExit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Game g;
    g.folder.WritePicture("nomask.bmp", g.fig);
    g.folder.WriteRaw("text.bmp", "not a picture\r\n");
    g.folder.WriteRaw("Mtext.bmp", "not a picture\r\n");
    g.Play(std::string(c.line) + "\n", true);
    EXPECT_EQ(g.MessageTexts(), std::vector<std::string>({c.message}));
    EXPECT_TRUE(g.engine->Ended());
  }
}

TEST(MenuChr, FlipsTheCheckMarkAndFastDisplay) {
  Game g;
  g.Play("STOP:\n", true);
  // Reads the item again on each call, since MenuCommand changes it.
  const auto checked = [&] { return FindMenuItem(g.platform.menus, "mnuChr")->checked; };
  const bool before = checked();
  g.engine->MenuCommand("mnuChr");
  EXPECT_EQ(checked(), !before);
  // gChrFast follows the check mark each time it is flipped.
  EXPECT_EQ(g.engine->globals.gChrFast, before ? kFalse : kTrue);
  g.engine->MenuCommand("mnuChr");
  EXPECT_EQ(checked(), before);
  EXPECT_EQ(g.engine->globals.gChrFast, before ? kTrue : kFalse);
}

}  // namespace
}  // namespace zurik
