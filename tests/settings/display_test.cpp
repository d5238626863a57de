/*
 * Tests switching between window and full screen on a harness platform that reports a desktop size
 * and can refuse the switch. DisplayGame sets both before Play, because the start itself picks the
 * mode: desktops of 640x480 and 640x1024 start full screen, and 1024x768 starts in a window.
 * Checks read the engine's gFullScreen, the platform's window state, the placement of the scene
 * pictures, and which of the two menu commands is enabled.
 */
#include <gtest/gtest.h>

#include "display/display.h"
#include "kernel/menu.h"
#include "support/harness.h"

namespace zurik {
namespace {

using test::Harness;

// The warning shown whenever the switch to full screen is refused, at start or from the menu.
constexpr const char* kRefused = "解像度を変更できませんでした。\nウィンドウ表示で起動します。";

// Whether the named menu item can be chosen now.
bool Enabled(Harness& h, const char* name) {
  return FindMenuItem(h.engine->menus, name)->enabled;
}

struct DisplayGame : Harness {
  explicit DisplayGame(Size desktop, bool refuse = false) {
    platform.desktop = desktop;
    platform.fullScreenFails = refuse;
    Play("あ\n");
  }
  // True when the main picture sits at the left edge with the text picture on the same top row and
  // the picture keeps the scene's 640x480 size.
  bool ScenePlacedAt(int top) {
    const Engine& e = *engine;
    return e.controls.MainPicture.left == 0 && e.controls.MainPicture.top == top &&
           e.controls.PicText.top == top && e.controls.MainPicture.width == 640 &&
           e.controls.MainPicture.height == 480;
  }
};

TEST(DisplayMode, FullScreenAndBackOnALargerDesktop) {
  DisplayGame g({1024, 768});
  ASSERT_EQ(g.engine->globals.gFullScreen, kFalse);
  g.engine->MenuCommand("mnuFullScreen");
  EXPECT_EQ(g.engine->globals.gFullScreen, kTrue);
  EXPECT_TRUE(g.platform.fullScreen);
  EXPECT_FALSE(g.platform.framed);
  EXPECT_EQ(g.platform.windowPos, (Point{0, 0}));
  EXPECT_FALSE(g.platform.menuBarVisible);
  // On the 1024x768 desktop the scene sits one row down, at top 1; in a window it is at top 0.
  EXPECT_TRUE(g.ScenePlacedAt(1));
  EXPECT_FALSE(Enabled(g, "mnuFullScreen"));
  EXPECT_TRUE(Enabled(g, "mnuWindow"));

  g.engine->MenuCommand("mnuWindow");
  EXPECT_EQ(g.engine->globals.gFullScreen, kFalse);
  EXPECT_FALSE(g.platform.fullScreen);
  EXPECT_TRUE(g.platform.framed);
  EXPECT_TRUE(g.platform.centered);
  EXPECT_EQ(g.platform.clientSize.width, 640);
  EXPECT_EQ(g.platform.clientSize.height, 480);
  EXPECT_TRUE(g.platform.menuBarVisible);
  EXPECT_TRUE(g.ScenePlacedAt(0));
  EXPECT_TRUE(Enabled(g, "mnuFullScreen"));
  EXPECT_FALSE(Enabled(g, "mnuWindow"));
  EXPECT_TRUE(g.platform.messages.empty());
}

TEST(DisplayMode, ARefusedSwitchSaysSoAndChangesNothingElse) {
  DisplayGame g({1024, 768}, true);
  g.engine->MenuCommand("mnuFullScreen");
  ASSERT_EQ(g.MessageTexts(), std::vector<std::string>{kRefused});
  EXPECT_EQ(g.platform.messages[0].title, "Zu.Rik");
  EXPECT_EQ(g.platform.messages[0].icon, MsgIcon::Warning);
  EXPECT_EQ(g.platform.messages[0].buttons, MsgButtons::Ok);
  // After the refusal the engine still reports the window mode, and the menu still offers full
  // screen.
  EXPECT_EQ(g.engine->globals.gFullScreen, kFalse);
  EXPECT_TRUE(g.platform.framed);
  EXPECT_TRUE(g.platform.menuBarVisible);
  EXPECT_TRUE(g.ScenePlacedAt(0));
  EXPECT_TRUE(Enabled(g, "mnuFullScreen"));
  EXPECT_FALSE(Enabled(g, "mnuWindow"));
}

TEST(DisplayMode, TheStartUpRefusalIsReportedAndTheGameRunsInAWindow) {
  DisplayGame g({640, 480}, true);
  // A 640x480 desktop asks for full screen at start, so the refusal comes before any menu command.
  EXPECT_EQ(g.MessageTexts(), std::vector<std::string>{kRefused});
  EXPECT_EQ(g.engine->globals.gFullScreen, kFalse);
  EXPECT_TRUE(g.platform.centered);
  EXPECT_TRUE(g.ScenePlacedAt(0));
}

TEST(DisplayMode, OnADesktopOfTheScenesSizeTheWindowCommandLeavesFullScreen) {
  DisplayGame g({640, 480});
  // This desktop starts full screen, and the window command still leaves it and can switch back.
  ASSERT_TRUE(g.platform.fullScreen);
  g.engine->MenuCommand("mnuWindow");
  EXPECT_FALSE(g.platform.fullScreen);
  EXPECT_EQ(g.engine->globals.gFullScreen, kFalse);
  g.engine->MenuCommand("mnuFullScreen");
  EXPECT_TRUE(g.platform.fullScreen);
}

TEST(DisplayMode, TheDesktopSizeIsMeasuredAgainAtTheFirstSwitchOnly) {
  DisplayGame g({1024, 768});
  g.platform.desktop = {1280, 1024};  // the player changed the desktop meanwhile
  g.engine->MenuCommand("mnuFullScreen");
  // The first switch reads the desktop again and sees the 1280x1024 set after start. The 800x600
  // set before the second switch is never read.
  EXPECT_EQ(g.engine->globals.gScreenW, 1280);
  EXPECT_EQ(g.engine->globals.gScreenH, 1024);
  g.engine->MenuCommand("mnuWindow");
  g.platform.desktop = {800, 600};
  g.engine->MenuCommand("mnuFullScreen");
  EXPECT_EQ(g.engine->globals.gScreenW, 1280) << "later switches keep the first measure";
}

TEST(DisplayMode, LeavingInFullScreenPutsTheDesktopBack) {
  for (const Size desktop : {Size{640, 1024}, Size{1024, 768}}) {
    DisplayGame g(desktop);
    // 640x1024 is already full screen at start, while 1024x768 is switched from the menu; closing
    // either gives the desktop back.
    if (desktop.width != 640) g.engine->MenuCommand("mnuFullScreen");
    ASSERT_TRUE(g.platform.fullScreen) << desktop.width;
    g.engine->CloseNow();
    EXPECT_FALSE(g.platform.fullScreen) << desktop.width;
  }
}

TEST(DisplayMode, TheShortcutTakesWhicheverCommandIsEnabled) {
  struct Case {
    int key;
    bool alt;
    // F11, with or without Alt, and Alt+Enter toggle; Enter alone and F12 do nothing.
    bool toggles;
  } cases[] = {{kKeyF11, false, true},
               {kKeyF11, true, true},
               {kKeyEnter, true, true},
               {kKeyEnter, false, false},
               {kKeyF12, false, false}};
  for (const Case& c : cases) {
    DisplayGame g({1024, 768});
    g.engine->KeyDown(c.key, c.alt);
    EXPECT_EQ(g.engine->globals.gFullScreen == kTrue, c.toggles) << c.key << " alt " << c.alt;
    EXPECT_EQ(Enabled(g, "mnuWindow"), c.toggles) << c.key;
    if (!c.toggles) continue;
    // The same key now reaches the window command, since that is the one enabled.
    g.engine->KeyDown(c.key, c.alt);
    EXPECT_EQ(g.engine->globals.gFullScreen, kFalse) << c.key << " alt " << c.alt;
  }
}

TEST(DisplayMode, TheMenuBarComesAtTheTopRowOfTheScaledFullScreen) {
  DisplayGame g({1024, 768});
  g.engine->MenuCommand("mnuFullScreen");
  ASSERT_FALSE(g.platform.menuBarVisible);
  // Row 0 is the window's own, row 1 the picture's top row, row 2 that of the text window
  // placed one row down inside the picture: the top of each.
  for (const int row : {0, 1, 2}) {
    // The move to row 200 comes first, so each top row is reached with the bar hidden, as row 3
    // shows it is below the top rows.
    g.engine->MouseMove(0, 300, 200);
    g.engine->MouseMove(0, 300, row);
    EXPECT_TRUE(g.platform.menuBarVisible) << row;
  }
  g.engine->MouseMove(0, 300, 3);
  EXPECT_FALSE(g.platform.menuBarVisible);
  g.engine->MenuCommand("mnuWindow");
  g.engine->MouseMove(0, 300, 200);
  // Once back in a window, the bar shows even with the pointer low in the scene.
  EXPECT_TRUE(g.platform.menuBarVisible) << "in a window the bar stays";
}

}  // namespace
}  // namespace zurik
