/*
 * Drives the choice panel, keys, clicks, hide mode and menu bar through ChoiceGame. It checks
 * which scenario lines run, where the pointer goes and what the engine's window state holds. Keys
 * pick rows or walk a ring, over three panel rows or five bookmark-screen places. Going on is
 * refused while another mode holds the story. A right press hides the text over timer ticks and a
 * left press restores it. In full screen the menu bar shows only at the top edge.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/state_printers.h"
#include "kernel/compositor.h"
#include "kernel/engine.h"
#include "support/image_match.h"
#include "text/choice_game.h"
#include "text/input.h"

namespace zurik {
namespace {

using test::ChoiceGame;
using test::kAllMenus;
using test::kThreeChoices;
using test::LineOfRow;

// The empty record of run lines, for steps that must run nothing.
const std::vector<std::string> kNothing;

// A point of the picture away from the text, the quit label and the panel's rows.
constexpr int kX = 100;
constexpr int kY = 440;

// Both the row digits and the numeric keypad digits pick directly, without walking the ring first.
TEST(Keys, DigitsPickTheirRow) {
  const std::pair<int, int> cases[] = {{kKey1, 1},    {kKey2, 2},    {kKey3, 3},
                                       {kKeyNum1, 1}, {kKeyNum2, 2}, {kKeyNum3, 3}};
  for (const auto& [key, row] : cases) {
    ChoiceGame g;
    g.Play(kThreeChoices);
    g.TakeRan();
    g.Key(key);
    EXPECT_EQ(g.TakeRan(), std::vector<std::string>{LineOfRow(row)}) << key;
  }
}

// Digits do nothing on a plain text line, even with the bookmark screen open. Over a panel, the
// open bookmark screen keeps the panel from picking and the story waits.
TEST(Keys, DigitsNeedAChoicePanelEvenOnTheBookmarkScreen) {
  ChoiceGame g;
  g.Play("あ\nい\nEXIT:\n");
  g.TypeOut();
  g.TakeRan();
  for (int key : {kKey1, kKeyNum2}) g.Key(key);
  g.engine->window.mShioriOpen = kTrue;
  g.Key(kKey3);
  EXPECT_EQ(g.TakeRan(), kNothing);

  ChoiceGame over;
  over.Play(kThreeChoices);
  over.engine->window.mShioriOpen = kTrue;
  over.TakeRan();
  over.Key(kKey2);
  EXPECT_EQ(over.engine->window.mSelecting, kFalse) << "picked under the bookmark screen";
  EXPECT_EQ(over.TakeRan(), std::vector<std::string>{}) << "the story waits for the screen";
}

// From no row, either arrow lights row 1. After that, Down walks 1→2→3→1 and Up walks 1→3→2→1.
// Enter or Space picks the lit row, so "" picks nothing.
TEST(Keys, ArrowsWalkTheChoiceRingAndEnterPicks) {
  struct Case {
    const char* keys;  // U up, D down, then Enter (or Space with S)
    int picked;        // 0: nothing
  };
  const Case cases[] = {{"", 0},   {"D", 1},   {"U", 1},    {"UU", 3}, {"UUU", 2}, {"UUUU", 1},
                        {"DD", 2}, {"DDD", 3}, {"DDDD", 1}, {"UD", 2}, {"DS", 1},  {"UUS", 3}};
  for (const Case& c : cases) {
    ChoiceGame g;
    g.Play(kThreeChoices);
    g.TakeRan();
    bool space = false;
    for (const char* k = c.keys; *k; ++k) {
      if (*k == 'S') {
        space = true;
        continue;
      }
      g.Key(*k == 'U' ? kKeyUp : kKeyDown);
      // gSelCursor holds the row after the lit one, wrapping, and 1 stands for row 3. For "DD",
      // row 2 is lit and gSelCursor is 3. The pointer goes to (10, 97), the y being 39 + 26 + 32 ×
      // (2 − 1).
      const int row = g.engine->globals.gSelCursor == 1 ? 3 : g.engine->globals.gSelCursor - 1;
      EXPECT_EQ(g.platform.cursor, (Point{10, 39 + 26 + 32 * (row - 1)})) << c.keys;
    }
    g.Key(space ? kKeySpace : kKeyEnter);
    EXPECT_EQ(g.TakeRan(),
              c.picked ? std::vector<std::string>{LineOfRow(c.picked)} : std::vector<std::string>{})
        << c.keys;
  }
}

// Two Downs light row 2 and put the pointer on it. Moving the pointer to that same spot lights the
// same row in both screen modes.
TEST(Keys, APointerJumpLightsUpTheRowAsARealMoveDoes) {
  for (bool fullScreen : {false, true}) {
    ChoiceGame jumped;
    jumped.Play(kThreeChoices, fullScreen);
    jumped.Key(kKeyDown);
    jumped.Key(kKeyDown);
    const Point at = jumped.platform.cursor;

    ChoiceGame moved;
    moved.Play(kThreeChoices, fullScreen);
    moved.Move(at.x, at.y);
    EXPECT_EQ(jumped.Faces(), "WYW") << fullScreen;
    EXPECT_EQ(moved.Faces(), jumped.Faces()) << fullScreen;
    EXPECT_EQ(jumped.engine->globals.gSelCursor, 3);
    // A move only lights a row, so its gSelCursor stays 0 and a later Enter picks nothing.
    EXPECT_EQ(moved.engine->globals.gSelCursor, 0)
        << "a move lights up but does not move the cursor";
  }
}

// The third choice has empty text. Two Ups still reach it, shown by gSelCursor 1, but Enter leaves
// the panel waiting.
TEST(Keys, TheRingVisitsAnEmptyThirdRowWhereEnterDoesNothing) {
  ChoiceGame g;
  g.Play("SELECT1:a|one\nSELECT2:b|one\nSELECT3:|one\n*:one\n一\nEXIT:\n");
  g.TakeRan();
  g.Key(kKeyUp);
  g.Key(kKeyUp);
  EXPECT_EQ(g.engine->globals.gSelCursor, 1);
  g.Key(kKeyEnter);
  EXPECT_EQ(g.TakeRan(), kNothing);
  EXPECT_EQ(g.engine->window.mSelecting, kTrue);
}

// The pointer hovers over the second row while gSelCursor is still 0, so Enter picks nothing.
// Setting gSelCursor to 1 makes Enter pick row 3.
TEST(Keys, EnterPicksTheCursorsRowNotTheHoveredOne) {
  ChoiceGame g;
  g.Play(kThreeChoices);
  g.TakeRan();
  g.Move(320, g.PanelTop() + 60);
  g.Key(kKeyEnter);
  EXPECT_EQ(g.TakeRan(), kNothing);
  g.engine->globals.gSelCursor = 1;
  g.Key(kKeyEnter);
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{LineOfRow(3)});
}

TEST(Keys, ArrowsWalkTheBookmarkRingAndShowTheMenuBar) {
  struct Case {
    int key;
    std::vector<int> cursors;
  };
  // The first press of either key lands on place 2. Down then walks 2→3→4→5→1, and Up walks
  // 2→1→5→4→3. targets is indexed by place; entry 0 is unused.
  const Case cases[] = {{kKeyDown, {2, 3, 4, 5, 1, 2}}, {kKeyUp, {2, 1, 5, 4, 3, 2}}};
  const Point targets[] = {{}, {446, 427}, {22, 42}, {22, 174}, {22, 306}, {20, 427}};
  for (const Case& c : cases) {
    ChoiceGame g;
    g.Play("あ\nEXIT:\n", true);
    g.engine->window.mShioriOpen = kTrue;
    for (int cursor : c.cursors) {
      // Each step moves the pointer away so the bar is hidden. It also lights a label so the key
      // can be seen to clear it.
      g.Move(kX, kY);
      g.engine->controls.lblInit[1].foreColor = kYellow;
      ASSERT_EQ(g.MenusShown(), "");
      // Not delivered: the slots that would take the move come with the bookmark screen.
      g.engine->KeyDown(c.key);
      EXPECT_EQ(g.engine->globals.gSelCursor, cursor) << c.key;
      EXPECT_EQ(g.platform.cursor, targets[cursor]) << c.key << " to " << cursor;
      EXPECT_EQ(g.MenusShown(), kAllMenus) << c.key;
      EXPECT_EQ(g.engine->controls.lblInit[1].foreColor, kWhite) << "highlights are cleared";
    }
  }
  ChoiceGame g;
  g.Play("あ\nEXIT:\n");
  g.engine->window.mShioriOpen = kTrue;
  // A place outside 1 to 5 is left as it is, and the pointer does not move.
  g.engine->globals.gSelCursor = 7;
  g.platform.cursorMoved = false;
  g.engine->KeyDown(kKeyDown);
  EXPECT_EQ(g.engine->globals.gSelCursor, 7);
  EXPECT_FALSE(g.platform.cursorMoved);
}

// While sKeyBusy is set, Enter is dropped. Once it is cleared, each key handled, whether acted on
// or not, leaves it clear. Only the Enter reads the next line.
TEST(Keys, ABusyKeyHandlerDropsKeysAndIsFreedOnEveryPath) {
  ChoiceGame g;
  g.Play("あ\nい\nEXIT:\n");
  g.TypeOut();
  g.TakeRan();
  g.engine->window.sKeyBusy = kTrue;
  g.Key(kKeyEnter);
  EXPECT_EQ(g.TakeRan(), kNothing);
  g.engine->window.sKeyBusy = kFalse;
  for (int key : {kKeyUp, 65, kKeyEnter}) {
    g.Key(key);
    EXPECT_EQ(g.engine->window.sKeyBusy, kFalse) << key;
  }
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{":い"});
  g.TypeOut();
  g.Key(kKeySpace);  // reads EXIT: the window closes under the handler
  EXPECT_TRUE(g.engine->Ended());
  EXPECT_EQ(g.engine->window.sKeyBusy, kFalse);
}

TEST(GoOn, RefusedWhileSomethingElseHoldsTheStory) {
  // Each case sets one mode that owns the story. In each, a click on the text window, Enter and
  // Space must all run nothing.
  const std::pair<const char*, std::function<void(MainWindowState&)>> cases[] = {
      {"fast drawing", [](MainWindowState& m) { m.mFastDrawing = kTrue; }},
      {"text hidden", [](MainWindowState& m) { m.mTextHidden = kTrue; }},
      {"transition", [](MainWindowState& m) { m.mGclsMode = GclsMode::FadeIn; }},
      {"choices", [](MainWindowState& m) { m.mSelecting = kTrue; }},
      {"bookmark screen", [](MainWindowState& m) { m.mShioriOpen = kTrue; }},
      {"liner notes", [](MainWindowState& m) { m.mLinerMode = kTrue; }},
      {"typing", [](MainWindowState& m) { m.mTypePos = 2; }}};
  for (const auto& [name, set] : cases) {
    ChoiceGame g;
    g.Play("あ\nい\nEXIT:\n");
    g.TypeOut();
    g.TakeRan();
    set(g.engine->window);
    g.Click(630, 470);
    g.Key(kKeyEnter);
    g.Key(kKeySpace);
    EXPECT_EQ(g.TakeRan(), kNothing) << name;
  }
  ChoiceGame g;
  g.Play("あ\nい\nEXIT:\n");
  g.TakeRan();
  g.Click(630, 470);
  // While the line is still being typed, a click does not finish it or read on. After the line is
  // typed out, the same click reads on.
  EXPECT_EQ(g.TakeRan(), kNothing) << "a line being typed cannot be skipped";
  g.TypeOut();
  g.Click(630, 470);
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{":い"});
}

// Fast display is turned on before the first tick, so one tick shows line one whole. Each click
// then shows exactly one more line.
TEST(GoOn, OneClickShowsOneLineInFastDisplay) {
  ChoiceGame g;
  g.Play("一\n二\n三\n四\nEXIT:\n", false, false);
  g.engine->MenuCommand("mnuTxtSpeed");
  g.Advance(g.engine->timerGranularity);
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{":一"});
  for (const char* line : {":二", ":三"}) {
    g.Click(630, 470);
    EXPECT_EQ(g.TakeRan(), std::vector<std::string>{line});
  }
}

// In full screen, y 0 is the window's own strip. Pressing there does nothing; releasing reads on.
TEST(GoOn, TheWindowsOwnAreaGoesOnWithTheClickNotThePress) {
  ChoiceGame g;
  g.Play("あ\nい\nEXIT:\n", true);
  g.TypeOut();
  g.TakeRan();
  g.engine->MouseDown(kLeftButton, 320, 0);
  EXPECT_EQ(g.TakeRan(), kNothing);
  g.engine->MouseUp(kLeftButton, 320, 0);
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{":い"});
}

TEST(GoOn, APressOnTheNextMarkGoesOn) {
  ChoiceGame g;
  g.Play("あ\nい\nEXIT:\n");
  g.TypeOut();
  g.TakeRan();
  // Waits up to 100 steps for the first blink, since a press on a hidden mark would not reach it.
  g.AdvanceUntil([&] { return g.engine->controls.lblNext[1].visible; }, "the next mark to show",
                 100);
  const Point mark = WindowOrigin(g.engine->controls.lblNext[1]);
  ASSERT_EQ(HitTest(g.engine->controls, {mark.x + 3, mark.y + 3}), &g.engine->controls.lblNext[1]);
  g.Click(mark.x + 3, mark.y + 3);
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{":い"});
}

TEST(Hide, RightPressRefusedWhileTheStoryIsBusyElsewhere) {
  // In each case a right press must change neither the hidden flag nor the transition mode, and
  // must not start the transition timer. The typing case skips TypeOut, so its line is still being
  // typed.
  const std::pair<const char*, std::function<void(ChoiceGame&)>> cases[] = {
      {"typing", [](ChoiceGame&) {}},
      {"transition", [](ChoiceGame& g) { g.engine->window.mGclsMode = GclsMode::FadeOutStarting; }},
      {"bookmark screen", [](ChoiceGame& g) { g.engine->window.mShioriOpen = kTrue; }},
      {"liner notes", [](ChoiceGame& g) { g.engine->window.mLinerMode = kTrue; }},
      {"already hidden", [](ChoiceGame& g) { g.engine->window.mTextHidden = kTrue; }}};
  for (const auto& [name, set] : cases) {
    ChoiceGame g;
    g.Play("あいうえお\nEXIT:\n");
    if (std::string(name) != "typing") g.TypeOut();
    set(g);
    const MainWindowState before = g.engine->window;
    g.Press(kRightButton, kX, kY);
    EXPECT_EQ(g.engine->window.mTextHidden, before.mTextHidden) << name;
    EXPECT_EQ(g.engine->window.mGclsMode, before.mGclsMode) << name;
    EXPECT_FALSE(g.engine->timers[tmrGcls].enabled) << name;
  }
  // When idle, the middle button is ignored. A right press sets the hidden flag, enters
  // HideStarting and starts the transition timer.
  ChoiceGame g;
  g.Play("あ\nEXIT:\n");
  g.TypeOut();
  g.Press(kMiddleButton, kX, kY);
  EXPECT_EQ(g.engine->window.mTextHidden, kFalse) << "other buttons do nothing";
  g.Press(kRightButton, kX, kY);
  EXPECT_EQ(g.engine->window.mTextHidden, kTrue);
  EXPECT_EQ(g.engine->window.mGclsMode, GclsMode::HideStarting);
  EXPECT_TRUE(g.engine->timers[tmrGcls].enabled);
}

// The scene as the engine's own tint helper renders it with these arguments, used as the dimmed
// hidden view.
Image Dimmed(ChoiceGame& g, const Image& picture) {
  return test::Tinted(*g.engine, picture, {0, 5, 10, 15, 20});
}

// OR-ing with grey only sets bits, so every pixel is at least as light as the scene. This is the
// middle frame of a restore.
Image Lightened(const Image& picture, Rgb grey) {
  Image out = picture;
  for (Rgb& p : out.Pixels()) p |= grey;
  return out;
}

// Hiding takes two ticks: the first hides the window and shows the bare scene, the second shows it
// dimmed. Restoring takes three ticks: a frame still dimmed, a lightened frame, then the scene
// with the text window. The saved copy of the scene stays undimmed.
TEST(Hide, HideInOneTickRestoreInTwo) {
  ChoiceGame g;
  g.Play("RETURN:1\n文を読む\nEXIT:\n", false, false);
  test::PaintBands(g.engine->controls.MainPicture.image);
  g.Advance(g.engine->timerGranularity);
  g.TypeOut();
  g.TakeRan();
  const Image scene = g.engine->controls.MainPicture.image;
  const Image window = g.engine->controls.PicText.image;
  const Engine& e = *g.engine;

  g.Press(kRightButton, kX, kY);
  EXPECT_EQ(e.window.mTextWasVisible, kTrue);
  EXPECT_EQ(e.window.mSelWasVisible, kFalse);
  g.GclsTick();  // shared first tick
  EXPECT_EQ(e.window.mGclsMode, GclsMode::Hide);
  EXPECT_FALSE(e.controls.PicText.visible);
  EXPECT_SAME_IMAGE(g.platform.lastFrame, scene);

  g.GclsTick();
  const Image dimmed = Dimmed(g, scene);
  EXPECT_SAME_IMAGE(*e.globals.gBackDC, scene);
  EXPECT_SAME_IMAGE(e.controls.MainPicture.image, dimmed);
  EXPECT_FALSE(dimmed == scene);
  EXPECT_EQ(e.window.mGclsMode, GclsMode::Idle);
  EXPECT_FALSE(e.timers[tmrGcls].enabled);
  EXPECT_TRUE(e.controls.lblExit[0].visible && e.controls.lblExit[1].visible);
  EXPECT_EQ(g.platform.lastFrame.At(kX, kY), dimmed.At(kX, kY));
  EXPECT_EQ(e.window.mTextHidden, kTrue);

  g.Press(kLeftButton, kX, kY);
  EXPECT_FALSE(e.controls.lblExit[0].visible || e.controls.lblExit[1].visible);
  EXPECT_EQ(e.window.mGclsMode, GclsMode::RestoreStarting);
  g.GclsTick();  // shared first tick
  EXPECT_SAME_IMAGE(g.platform.lastFrame, dimmed);

  g.GclsTick();
  const Image lightened = Lightened(scene, MakeRgb(15, 15, 15));
  EXPECT_SAME_IMAGE(e.controls.MainPicture.image, lightened);
  EXPECT_SAME_IMAGE(g.platform.lastFrame, lightened);
  EXPECT_EQ(e.controls.Brush.width, 640);
  EXPECT_EQ(e.controls.Brush.height, 480);
  EXPECT_EQ(e.window.mTextHidden, kTrue);

  g.GclsTick();
  EXPECT_SAME_IMAGE(e.controls.MainPicture.image, scene);
  EXPECT_EQ(e.window.mTextHidden, kFalse);
  EXPECT_EQ(e.window.mGclsMode, GclsMode::Idle);
  EXPECT_FALSE(e.timers[tmrGcls].enabled);
  EXPECT_TRUE(e.controls.PicText.visible);
  EXPECT_FALSE(e.controls.PicSelect.visible);
  EXPECT_SAME_IMAGE(g.platform.lastFrame, window);
  g.Advance(1000);
  EXPECT_EQ(g.TakeRan(), kNothing) << "the story does not go on by itself, whatever RETURN says";
  EXPECT_FALSE(g.engine->Ended());
}

// With a panel, only the panel's visibility is recorded. Restoring brings back the panel, not the
// text window, and the digit still picks from it.
TEST(Hide, AChoicePanelIsHiddenAndComesBack) {
  ChoiceGame g;
  g.Play(kThreeChoices);
  g.Press(kRightButton, kX, kY);
  for (int i = 0; i < 2; ++i) g.GclsTick();
  EXPECT_FALSE(g.engine->controls.PicSelect.visible);
  EXPECT_EQ(g.engine->window.mSelWasVisible, kTrue);
  EXPECT_EQ(g.engine->window.mTextWasVisible, kFalse);
  g.Press(kLeftButton, kX, kY);
  for (int i = 0; i < 3; ++i) g.GclsTick();
  EXPECT_TRUE(g.engine->controls.PicSelect.visible);
  EXPECT_FALSE(g.engine->controls.PicText.visible);
  EXPECT_EQ(g.engine->window.mSelecting, kTrue);
  g.TakeRan();
  g.Key(kKey2);
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{LineOfRow(2)});
}

// While hidden, keys, Enter and another right press neither pick nor restore, and the state stays
// Idle.
TEST(Hide, WhileHiddenOnlyALeftPressOrTheQuitLabelLeave) {
  ChoiceGame g;
  g.Play(kThreeChoices);
  g.Press(kRightButton, kX, kY);
  for (int i = 0; i < 2; ++i) g.GclsTick();
  g.TakeRan();
  for (int key : {kKeyEnter, kKey1, kKeyNum3, kKeyDown}) g.Key(key);
  g.Key(kKeyEnter);
  g.Press(kRightButton, kX, kY);
  EXPECT_EQ(g.TakeRan(), kNothing) << "no pick behind the dimmed picture";
  EXPECT_EQ(g.engine->window.mTextHidden, kTrue);
  EXPECT_EQ(g.engine->window.mGclsMode, GclsMode::Idle);

  // The quit label asks as the menu's "終了(&Q)" does; Cancel leaves the game hidden.
  g.platform.answers.push_back(MsgAnswer::Cancel);
  g.Click(320, 238);
  EXPECT_EQ(g.MessageTexts(), std::vector<std::string>{"終了します。よろしいですか？"});
  EXPECT_FALSE(g.engine->Ended());
  EXPECT_EQ(g.engine->window.mTextHidden, kTrue);
  EXPECT_TRUE(g.engine->controls.lblExit[1].visible);
  g.platform.answers.push_back(MsgAnswer::Ok);
  // A click on the shadow alone counts as the label, and OK ends the game.
  g.Click(415, 252);  // the shadow alone
  EXPECT_TRUE(g.engine->Ended());
}

// Left presses before the hide has finished, once before the first tick and once between ticks,
// are dropped. Only the press after the second tick starts a restore, which takes three ticks.
TEST(Hide, ALeftPressBeforeTheSceneIsSavedIsIgnored) {
  ChoiceGame g;
  g.Play("あ\nEXIT:\n", false, false);
  test::PaintBands(g.engine->controls.MainPicture.image);
  g.Advance(g.engine->timerGranularity);
  g.TypeOut();
  const Image scene = g.engine->controls.MainPicture.image;
  g.Press(kRightButton, kX, kY);
  g.Press(kLeftButton, kX, kY);
  g.GclsTick();
  g.Press(kLeftButton, kX, kY);
  g.GclsTick();
  EXPECT_SAME_IMAGE(g.engine->controls.MainPicture.image, Dimmed(g, scene));
  EXPECT_TRUE(g.engine->controls.lblExit[1].visible);
  g.Press(kLeftButton, kX, kY);
  for (int i = 0; i < 3; ++i) g.GclsTick();
  EXPECT_SAME_IMAGE(g.engine->controls.MainPicture.image, scene);
}

TEST(Hide, TheQuitLabelLightsUpUnderThePointer) {
  ChoiceGame g;
  g.Play("あ\nEXIT:\n");
  g.TypeOut();
  g.Press(kRightButton, kX, kY);
  for (int i = 0; i < 2; ++i) g.GclsTick();
  // The face at (320, 238) and the shadow-only spot at (415, 252) both light the label. Moving
  // away makes it white again.
  for (const Point p : {Point{320, 238}, Point{415, 252}}) {
    g.Move(p.x, p.y);
    EXPECT_EQ(g.engine->controls.lblExit[1].foreColor, kYellow);
    g.Move(kX, kY);
    EXPECT_EQ(g.engine->controls.lblExit[1].foreColor, kWhite);
  }
}

TEST(MenuBar, ComesAtTheTopEdgeAndGoesOnlyInFullScreen) {
  struct Step {
    Point at;
    bool shown;
  };
  struct Case {
    bool fullScreen;
    bool textShown;
    std::vector<Step> steps;
  };
  // In windowed mode the bar always shows. In full screen it starts hidden and shows at y 0 and 1.
  // With the text window shown it also shows at y 2 and hides at y 3 and below. With a panel it
  // hides at y 2.
  const Case cases[] = {
      // Full screen: the window's own strip at the top, then the picture.
      {true, false, {{{kX, 0}, true}, {{kX, 1}, true}, {{kX, 2}, false}, {{kX, 0}, true}}},
      {true, true, {{{kX, 0}, true}, {{kX, kY}, false}, {{kX, 2}, true}, {{kX, 3}, false}}},
      {false, false, {{{kX, kY}, true}, {{kX, 0}, true}, {{kX, 1}, true}}},
      {false, true, {{{kX, kY}, true}, {{kX, 0}, true}}}};
  for (const Case& c : cases) {
    ChoiceGame g;
    g.Play(c.textShown ? "あ\nEXIT:\n" : "SELECT1:a|x\nSELECT2:a|x\nSELECT3:a|x\n*:x\nEXIT:\n",
           c.fullScreen);
    ASSERT_EQ(g.engine->controls.PicText.visible, c.textShown);
    EXPECT_EQ(g.MenusShown(), c.fullScreen ? "" : kAllMenus);
    EXPECT_EQ(g.platform.menuBarVisible, !c.fullScreen);
    for (const Step& s : c.steps) {
      g.Move(s.at.x, s.at.y);
      const std::string name = std::to_string(c.fullScreen) + std::to_string(c.textShown) + " at " +
                               std::to_string(s.at.x) + "," + std::to_string(s.at.y);
      EXPECT_EQ(g.MenusShown(), s.shown ? kAllMenus : "") << name;
      EXPECT_EQ(g.platform.menuBarVisible, s.shown) << name;
      // Only the bar's own menus are shown; this item stays hidden throughout.
      EXPECT_FALSE(FindMenuItem(g.platform.menus, "mnuMidi")->visible) << "only the bar's menus";
    }
  }
}

}  // namespace
}  // namespace zurik
