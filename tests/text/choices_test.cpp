/*
 * Tests the three-row choice panel through ChoiceGame. It covers malformed SELECT lines that stop
 * the game, how captions and labels split, where the panel opens and what image it holds, jumps by
 * click or key, hover colouring, and the cursor taken from a resting pointer. Each case plays its
 * own scenario in a fresh game and checks engine state, the lines run and the pixels.
 */
#include <gtest/gtest.h>

#include "kernel/engine.h"
#include "support/golden.h"
#include "support/image_match.h"
#include "text/choice_game.h"
#include "text/choices.h"
#include "text/input.h"
#include "text/text_window.h"

namespace zurik {
namespace {

using test::ChoiceGame;
using test::kThreeChoices;
using test::LineOfRow;

// The single message box that each refused line ends the game with.
const std::vector<std::string> kScenarioError = {"シナリオ記述エラー\n\nEXIT:がありません"};

TEST(Choices, MalformedFieldsFailTheLine) {
  // The cases cover a non-number, nothing, trailing letters, an oversized number, and row lines
  // with no bar or no caption.
  for (const char* line : {"SELECT:abc", "SELECT:", "SELECT:1x", "SELECT:40000", "SELECT1:右へ",
                           "SELECT2:", "SELECT3:戻る"}) {
    ChoiceGame g;
    g.Play(std::string(line) + "\nEXIT:\n");
    EXPECT_TRUE(g.engine->Ended()) << line;
    EXPECT_EQ(g.MessageTexts(), kScenarioError) << line;
    ASSERT_EQ(g.platform.diagnostics.size(), 1u) << line;
    // rfind at position 0 checks that the diagnostic starts with the file and line of the refused
    // line.
    EXPECT_EQ(g.platform.diagnostics[0].rfind("open.scn:1: ", 0), 0u) << g.platform.diagnostics[0];
    EXPECT_FALSE(g.engine->controls.PicSelect.visible) << line;
  }
}

TEST(Choices, CaptionAndLabelSplitAtTheFirstBar) {
  struct Case {
    const char* line;
    int row;
    const char* caption;
    const char* label;
  };
  // Only the first bar splits: "a|b|c" gives caption "a" and label "b|c". Spaces are kept on both
  // sides, and either side may be empty.
  const Case cases[] = {{"SELECT1:右へ|right", 1, "右へ", "right"},
                        {"SELECT2:a|b|c", 2, "a", "b|c"},
                        {"SELECT1:|x", 1, "", "x"},
                        {"SELECT2:a |  b", 2, "a ", "  b"},
                        {"SELECT1:$さん|x", 1, "$さん", "x"},
                        {"SELECT3:戻る|", 3, "戻る", ""}};
  for (const Case& c : cases) {
    ChoiceGame g;
    // A text line after the row keeps the game from reaching EXIT before the values are read.
    g.Play(std::string(c.line) + "\nとまる\nEXIT:\n");
    ASSERT_FALSE(g.engine->Ended()) << c.line;
    const std::string* labels[] = {&g.engine->globals.gSelLabel1, &g.engine->globals.gSelLabel2,
                                   &g.engine->globals.gSelLabel3};
    EXPECT_EQ(*labels[c.row - 1], c.label) << c.line;
    for (const Surface& label : g.Row(c.row)) EXPECT_EQ(label.caption, c.caption) << c.line;
  }
}

TEST(Choices, PanelOpensUnderTheTextOrAtTheChosenRow) {
  struct Case {
    const char* select;  // "" for none
    const char* text;    // "" for none
    int top;
  };
  // Each text line moves the panel down 39 when SELECT is 0. SELECT:3 fixes 111 with or without
  // text, no SELECT with no text gives 39, and SELECT:-1 gives 15.
  const Case cases[] = {{"SELECT:0", "一;二;三", 117},  // text on the third line, gTextY 78
                        {"SELECT:3", "一;二;三", 111}, {"SELECT:3", "", 111}, {"", "", 39},
                        {"SELECT:0", "一行", 39},      {"SELECT:-1", "", 15}};
  for (const Case& c : cases) {
    const std::string name = std::string(c.select) + " / " + c.text;
    ChoiceGame g;
    std::string scn;
    if (*c.select) scn += std::string(c.select) + "\n";
    if (*c.text) scn += std::string(c.text) + "\n";
    // readFirst is false, so the first tick runs by hand after the bands are painted and the panel
    // copies them.
    g.Play(scn + kThreeChoices, false, false);
    test::PaintBands(g.engine->controls.MainPicture.image);
    g.Advance(g.engine->timerGranularity);
    if (*c.text) {
      g.TypeOut();
      // A click in the bottom right corner ends the typed page so the panel can open.
      g.Click(630, 470);
    }
    const Engine& e = *g.engine;
    // The panel opens with no typing pending and no row under the cursor.
    ASSERT_EQ(e.window.mSelecting, kTrue) << name;
    EXPECT_EQ(e.controls.PicSelect.top, c.top) << name;
    EXPECT_TRUE(e.controls.PicSelect.visible) << name;
    EXPECT_EQ(e.window.mTypePos, 0) << name;
    EXPECT_EQ(e.globals.gSelCursor, 0) << name;

    // The panel holds the scene under it, tinted, without the text of the window.
    Image strip(640, 120);
    // Rows of the strip outside the scene take the panel's back colour, as the expected tint
    // source.
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 640; ++x)
        strip.At(x, y) = e.controls.MainPicture.image.Contains(x, c.top + y)
                             ? e.controls.MainPicture.image.At(x, c.top + y)
                             : e.controls.PicSelect.backColor;
    EXPECT_SAME_IMAGE(e.controls.PicSelect.image, test::Tinted(*g.engine, strip)) << name;
  }
}

TEST(Choices, ALaterPanelKeepsTheRowUntilSelectChangesIt) {
  ChoiceGame g;
  g.Play(
      "SELECT:3\nSELECT1:a|one\nSELECT2:b|one\nSELECT3:c|one\n*:one\nSELECT1:d|two\n"
      "SELECT3:e|two\n*:two\nSELECT:0\nSELECT3:f|x\n*:x\nEXIT:\n");
  // SELECT:3 placed the first panel at 111; the second panel keeps that, and the SELECT:0 before
  // the third returns it to 39.
  EXPECT_EQ(g.engine->controls.PicSelect.top, 111);
  g.Key(kKey1);
  EXPECT_EQ(g.engine->controls.PicSelect.top, 111);
  EXPECT_EQ(g.Row(2)[0].caption, "b") << "rows keep their captions from one panel to the next";
  g.Key(kKey1);
  EXPECT_EQ(g.engine->controls.PicSelect.top, 39);
}

TEST(Choices, ClickOnEitherLabelOfARowJumpsToItsLabelOnAnEmptyPage) {
  for (int row = 1; row <= 3; ++row)
    for (int index = 0; index < 2; ++index) {
      const std::string name = "row " + std::to_string(row) + " label " + std::to_string(index);
      ChoiceGame g;
      g.Play(std::string("前の行;\n") + kThreeChoices);
      g.TypeOut();
      g.Click(630, 470);
      ASSERT_EQ(g.engine->window.mSelecting, kTrue) << name;
      EXPECT_EQ(g.engine->window.mLineBreak, kTrue) << name;
      // Drops the lines run so far, so only the jump is compared.
      g.TakeRan();
      // Only the face covers the two rows above the shadow; only the shadow the last two
      // columns.
      const int top = g.PanelTop() + 32 * (row - 1);
      if (index == 1)
        g.Click(320, top + 14);
      else
        g.Click(639, top + 30);
      EXPECT_EQ(g.TakeRan(), std::vector<std::string>{LineOfRow(row)}) << name;
      const Engine& e = *g.engine;
      EXPECT_EQ(e.window.mSelecting, kFalse) << name;
      EXPECT_FALSE(e.controls.PicSelect.visible) << name;
      EXPECT_EQ(e.window.mLineBreak, kFalse) << name;
      EXPECT_EQ(e.window.mPageBreak, kFalse) << name;
      g.TypeOut();
      EXPECT_EQ(e.globals.gTextY, 0) << name << ": the next text starts on an empty page";
      // Row 3's line has four characters and the others three, at 24 pixels each: 96 and 72.
      EXPECT_EQ(e.globals.gTextX, row == 3 ? 96 : 72) << name;
    }
}

TEST(Choices, OnlyRowThreeRefusesAnEmptyCaption) {
  struct Case {
    int row;
    bool byKey;
    bool jumps;
  };
  // Every row has an empty caption; only row 3 must ignore both its click and its number key.
  const Case cases[] = {{1, false, true}, {2, false, true}, {3, false, false},
                        {1, true, true},  {2, true, true},  {3, true, false}};
  for (const Case& c : cases) {
    const std::string name = "row " + std::to_string(c.row) + (c.byKey ? " by key" : " by click");
    ChoiceGame g;
    g.Play(
        "SELECT1:|one\nSELECT2:|two\nSELECT3:|three\n*:one\n一\nEXIT:\n*:two\n二\nEXIT:\n"
        "*:three\n三\nEXIT:\n");
    g.TakeRan();
    // The +20 puts the click inside the row, for example row 3 at PanelTop + 84.
    if (c.byKey)
      g.Key(kKey1 + c.row - 1);
    else
      g.Click(320, g.PanelTop() + 20 + 32 * (c.row - 1));
    const char* lines[] = {":一", ":二", ":三"};
    EXPECT_EQ(g.TakeRan(),
              c.jumps ? std::vector<std::string>{lines[c.row - 1]} : std::vector<std::string>{})
        << name;
    EXPECT_EQ(g.engine->window.mSelecting, c.jumps ? kFalse : kTrue) << name;
  }
}

TEST(Choices, HoverLightsUpTheRowUntilSomethingClearsIt) {
  ChoiceGame g;
  g.Play(kThreeChoices);
  const int top = g.PanelTop();
  EXPECT_EQ(g.Faces(), "WWW");
  g.Move(320, top + 50);
  EXPECT_EQ(g.Faces(), "WYW");
  EXPECT_EQ(g.engine->controls.lblSelect2[1].foreColor, MakeRgb(255, 255, 0));
  EXPECT_EQ(g.engine->globals.gSelCursor, 0) << "hovering does not move the cursor";
  g.Move(639, top + 40);  // the shadow of row 1 alone
  EXPECT_EQ(g.Faces(), "YWW");
  g.Move(320, top + 5);  // the panel outside the rows
  // Leaving the rows but staying inside the panel keeps the last lit row; only the picture clears
  // it.
  EXPECT_EQ(g.Faces(), "YWW");
  g.Move(320, 400);  // the picture
  EXPECT_EQ(g.Faces(), "WWW");
}

TEST(Choices, ThePointerOverTheWindowsOwnAreaClearsTheRows) {
  ChoiceGame g;
  g.Play(kThreeChoices, true);
  g.Move(320, g.PanelTop() + 90);
  // lblPrev is lit by hand to show that the same move clears it too.
  g.engine->controls.lblPrev[1].foreColor = kYellow;
  EXPECT_EQ(g.Faces(), "WWY");
  g.Move(320, 0);  // the strip above the picture in full screen
  EXPECT_EQ(g.Faces(), "WWW");
  EXPECT_EQ(g.engine->controls.lblPrev[1].foreColor, kWhite);
}

TEST(Choices, APointerRestingOnARowBecomesTheCursorWhenThePanelOpens) {
  struct Case {
    int x, y;  // relative to the panel, which opens at 39
    int cursor;
  };
  // The offsets trace the hit areas. From 16 to 41 the cursor is 2, from 48 to 73 it is 3, and
  // from 80 to 105 it is 1. x 0 and 640 count while -1 and 641 do not, and the gaps at 15, 42 and
  // 106 give 0.
  const Case cases[] = {{0, 16, 2},   {640, 41, 2},  {641, 16, 0}, {-1, 16, 0},
                        {320, 15, 0}, {320, 42, 0},  {320, 48, 3}, {320, 73, 3},
                        {320, 80, 1}, {320, 105, 1}, {320, 106, 0}};
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.x) + "," + std::to_string(c.y);
    ChoiceGame g;
    g.Play(kThreeChoices, false, false);
    // The pointer is placed without a move event, so only the opening of the panel can read it.
    g.platform.cursor = {c.x, 39 + c.y};
    g.Advance(g.engine->timerGranularity);
    ASSERT_EQ(g.engine->window.mSelecting, kTrue) << name;
    EXPECT_EQ(g.engine->globals.gSelCursor, c.cursor) << name;
    EXPECT_EQ(g.Faces(), "WWW") << name << ": the faces change only when the pointer moves";
  }
}

TEST(Choices, SyncKeepsTheCursorAwayFromTheRows) {
  ChoiceGame g;
  g.Play(kThreeChoices);
  g.engine->globals.gSelCursor = 3;
  g.platform.cursor = {320, 300};
  // Called directly: a pointer off the rows leaves cursor 3, and at panel offset 90 the cursor
  // becomes 1.
  SyncSelCursor(*g.engine);
  EXPECT_EQ(g.engine->globals.gSelCursor, 3);
  g.platform.cursor = {320, 39 + 90};
  SyncSelCursor(*g.engine);
  EXPECT_EQ(g.engine->globals.gSelCursor, 1);
}

TEST(Choices, PanelOverTheTextWindow) {
  ChoiceGame g;
  g.Play(std::string("どちらへ行こうか。;まだ決めていない。\n") + kThreeChoices, false, false);
  test::PaintBands(g.engine->controls.MainPicture.image);
  RefreshTextWindow(*g.engine);  // as a picture command does after changing the scene
  g.Advance(g.engine->timerGranularity);
  g.TypeOut();
  g.Click(630, 470);
  // Two text lines put the panel at 78, one step of 39 below the single-line position.
  ASSERT_EQ(g.engine->controls.PicSelect.top, 78);
  g.Move(320, g.PanelTop() + 50);
  // The composed frame, with row 2 hovered, is compared with a stored picture; diff is empty on a
  // match.
  const std::string diff =
      test::CompareGolden(g.engine->ComposeFrame(), "text/golden/choice_panel.png");
  EXPECT_TRUE(diff.empty()) << diff;
}

}  // namespace
}  // namespace zurik
