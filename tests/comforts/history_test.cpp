/*
 * Tests the reading history. TextHistory turns drawn chunks and page clearings into rows and page
 * breaks, within fixed bounds, and HistoryScreen shows them when the reader opens it by wheel,
 * Page Up or the menu. Other tests cover how the screen looks and scrolls, when it refuses to
 * open, and that closing it restores the game's state and picture. HistoryGame plays a short story
 * up to the reader's wait on its second page and takes a snapshot of that state to compare before
 * and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/keys.h"
#include "comforts/history.h"
#include "comforts/history_screen.h"
#include "settings/settings.h"
#include "kernel/raster.h"
#include "support/image_match.h"
#include "support/pictures.h"
#include "text/text_game.h"

namespace zurik::test {
namespace {

// Flattens the history to strings, with each page break as "----", so the expected vectors read
// like the history itself.
std::vector<std::string> Texts(const std::vector<HistoryLine>& lines) {
  std::vector<std::string> texts;
  for (const HistoryLine& l : lines) texts.push_back(l.pageBreak ? "----" : l.text);
  return texts;
}

// Chunks drawn at the same y join into one row ("あ" and "い" at 0 give "あい"), and a new y starts a
// new row. A clearing adds a break only when the page held rows, which covers the clearing before
// any text and the doubled one.
TEST(TextHistory, RowsFollowThePlaceOfTheTextAndPagesFollowTheClearing) {
  TextHistory h;
  EXPECT_TRUE(h.Empty());
  h.PageCleared();
  h.Drew("", 0);  // an empty chunk makes no row
  EXPECT_TRUE(h.Empty());
  h.Drew("あ", 0);
  h.Drew("い", 0);
  h.Drew("う", 39);
  h.PageCleared();
  h.PageCleared();  // an empty page between two clearings leaves nothing
  h.Drew("え", 0);
  EXPECT_EQ(Texts(h.Lines()), (std::vector<std::string>{"あい", "う", "----", "え"}));
}

TEST(TextHistory, KeepsTheNewestPagesAndRows) {
  TextHistory pages;
  // Each page is one row followed by a clearing. Only the newest kMaxPages pages are kept, which
  // makes kMaxPages rows with kMaxPages-1 breaks between them, the oldest being page 10.
  for (size_t i = 0; i < TextHistory::kMaxPages + 10; ++i) {
    pages.Drew("page " + std::to_string(i), 0);
    pages.PageCleared();
  }
  const std::vector<HistoryLine> kept = pages.Lines();
  EXPECT_EQ(kept.size(), 2 * TextHistory::kMaxPages - 1);
  EXPECT_EQ(kept.front().text, "page 10");
  EXPECT_EQ(kept.back().text, "page " + std::to_string(TextHistory::kMaxPages + 9));

  // One page that is never ended (text running on below the window) is bounded too.
  TextHistory rows;
  // Each row sits at its own y and the page is never cleared. The first 5 rows are dropped, so
  // exactly kMaxRows remain.
  for (size_t i = 0; i < TextHistory::kMaxRows + 5; ++i)
    rows.Drew("row " + std::to_string(i), static_cast<int>(i));
  const std::vector<HistoryLine> kept2 = rows.Lines();
  EXPECT_EQ(kept2.size(), TextHistory::kMaxRows);
  EXPECT_EQ(kept2.front().text, "row 5");

  TextHistory longRow;
  // Every chunk is drawn at y 0, so they all join one row, which is cut at kMaxRowBytes.
  for (size_t i = 0; i < TextHistory::kMaxRowBytes + 10; ++i) longRow.Drew("x", 0);
  EXPECT_EQ(longRow.Lines().front().text.size(), TextHistory::kMaxRowBytes);
}

// The history holds the text as the window showed it, typed or drawn at once.
TEST(History, HoldsTheLinesAsShown) {
  // The same lines run typed out and drawn at once, and the history must come out the same either
  // way.
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast ? "fast display" : "typewriter");
    TextGame g;
    g.PlayThrough(
        {"$です;", "abc", "def^ghi", "二十六文字の行です。二十六文字の行です。あいうえおか", "x;"},
        fast);
    // "$" shows as the default player's name. The long line breaks before its last character, and
    // that "か" shares the next row with "x".
    EXPECT_EQ(
        Texts(g.engine->Part<TextHistory>().Lines()),
        (std::vector<std::string>{std::string(kDefaultPlayerName) + "です", "abcdef", "----",
                                  "二十六文字の行です。二十六文字の行です。あいうえお", "かx"}));
  }
}

// A game waiting for the reader on its second page, over a picture.
struct HistoryGame : TextGame {
  // Three rounds of going on and typing out leave the reader waiting on the line of the second
  // page.
  void PlayPages() {
    folder.WritePicture("bg.bmp", Busy(640, 480, 3));
    Play({"GRP:bg", "一頁目の一行目;", "一頁目の二行目^", "二頁目です"});
    for (int line = 0; line < 3; ++line) {
      GoOn();
      TypeOut();
    }
  }
  bool Open() const { return engine->Part<HistoryScreen>().Open(); }
  void Wheel(int steps) { engine->MouseWheel(steps, 320, 240); }
  void Key(int code) { engine->KeyDown(code); }
  // What the reader sees and what the game keeps of where it is.
  struct Where {
    // A snapshot of the picture, the typing position, the text position, the window's flags, the
    // selection cursor and the number of script lines run; the defaulted == compares every one of
    // them.
    Image frame;
    int16_t typePos, textX, textY;
    Flag pageBreak, lineBreak, hidden, selecting;
    uint8_t cursor;
    size_t linesRun;
    bool operator==(const Where&) const = default;
  };
  Where Now() {
    const MainWindowState& m = engine->window;
    return {engine->ComposeFrame(), m.mTypePos,   engine->globals.gTextX,
            engine->globals.gTextY, m.mPageBreak, m.mLineBreak,
            m.mTextHidden,          m.mSelecting, engine->globals.gSelCursor,
            platform.lines.size()};
  }

 private:
  // Every pixel differs from its neighbours, so a wrong dimming or a shifted pixel shows up in the
  // image comparison.
  static Image Busy(int w, int h, int seed) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.At(x, y) = MakeRgb(x * 3 + seed, y * 2, (x ^ y) + seed);
    return img;
  }
};

TEST(History, OpensOverTheSceneDimmedBelowTheTextWindowWithTheNewestLinesLast) {
  HistoryGame g;
  g.PlayPages();
  g.Wheel(-1);
  ASSERT_TRUE(g.Open());
  // The text window's own tint of the scene, with the lines in the story font from the top.
  Image expected = Tinted(*g.engine, g.engine->controls.MainPicture.image);
  for (Rgb& p : expected.Pixels()) p = MakeRgb(RedOf(p) / 2, GreenOf(p) / 2, BlueOf(p) / 2);
  const FontSpec font = g.engine->controls.PicText.font;
  // The first row's top is at y 16, with rows 32 apart; each line gets a black shadow 2 pixels
  // right and down under the white text.
  int y = 16;
  for (const char* line : {"一頁目の一行目", "一頁目の二行目", "", "二頁目です"}) {
    if (*line) {
      g.platform.DrawText(expected, 14, y + 2, line, font, kBlack, nullptr);
      g.platform.DrawText(expected, 12, y, line, font, kWhite, nullptr);
    } else {
      // A page break is a grey line one pixel high, 16 below the row's top, running from x 24 to
      // 615.
      FillBox(expected, 24, y + 16, 615, y + 16, MakeRgb(160, 160, 160));
    }
    y += 32;
  }
  EXPECT_SAME_IMAGE(g.engine->ComposeFrame(), expected);
}

// Closing by any of its ways leaves the game exactly where it was, whatever was pressed meanwhile.
TEST(History, ClosingLeavesTheGameWhereItWas) {
  const std::vector<std::pair<const char*, std::function<void(HistoryGame&)>>> closers = {
      {"Escape", [](HistoryGame& g) { g.Key(kKeyEscape); }},
      {"right press", [](HistoryGame& g) { g.engine->MouseDown(kRightButton, 320, 240); }},
      {"wheel down at the end", [](HistoryGame& g) { g.Wheel(1); }},
      {"Page Down at the end", [](HistoryGame& g) { g.Key(kKeyPageDown); }},
  };
  for (const auto& [name, close] : closers) {
    SCOPED_TRACE(name);
    HistoryGame g;
    g.PlayPages();
    // The pointer is put at the closing position before the snapshot, so hover state cannot make
    // the frames differ.
    g.engine->MouseMove(0, 320, 240);
    const HistoryGame::Where before = g.Now();
    g.Key(kKeyPageUp);
    ASSERT_TRUE(g.Open());
    // Inputs the game would take go nowhere while the history is up.
    g.Click(kClickX, kClickY);
    for (int key : {kKeyEnter, kKeySpace, kKeyUp, kKey1}) g.Key(key);
    g.engine->MouseMove(0, 100, 100);
    g.Key(kKeyEnd);
    g.Advance(1200);  // the next mark blinks on, twice round
    close(g);
    EXPECT_FALSE(g.Open());
    // Completes the right press one closer started, so no button is left held for the story's next
    // step.
    g.engine->MouseUp(kRightButton, 320, 240);
    EXPECT_TRUE(g.Now() == before);
    // And the story goes on from there.
    g.GoOn();
    // Exactly one more script line ran, which proves no input pressed during the history reached
    // the story.
    EXPECT_EQ(g.platform.lines.size(), before.linesRun + 1);
  }
}

TEST(History, ScrollsByLinePageAndWheelWithinItsLines) {
  TextGame g;
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) lines.push_back("行" + std::to_string(i) + ";");
  g.PlayThrough(lines, true);
  // Forty lines end with ";", so each fills one row. With 14 rows per page, the screen opens at
  // top 26, the newest rows filling it.
  g.engine->MouseWheel(-1, 320, 240);
  const HistoryScreen& h = g.engine->Part<HistoryScreen>();
  const int page = HistoryPageLines(*g.engine);
  ASSERT_EQ(page, 14);
  const int last = 40 - page;
  EXPECT_EQ(h.top, last);
  // Each wheel step moves 3 rows and Page Up/Down move page-1 rows. For example, 26-1-6 = 19, and
  // 19-13 = 6. Home, End and the arrows stop at 0 and 26.
  const std::vector<std::pair<std::function<void()>, int>> steps = {
      {[&] { g.engine->KeyDown(kKeyUp); }, last - 1},
      {[&] { g.engine->MouseWheel(-2, 320, 240); }, last - 7},
      {[&] { g.engine->KeyDown(kKeyPageUp); }, last - 7 - (page - 1)},
      {[&] { g.engine->KeyDown(kKeyHome); }, 0},
      {[&] { g.engine->KeyDown(kKeyUp); }, 0},
      {[&] { g.engine->KeyDown(kKeyPageDown); }, page - 1},
      {[&] { g.engine->MouseWheel(1, 320, 240); }, page + 2},
      {[&] { g.engine->KeyDown(kKeyEnd); }, last},
      {[&] { g.engine->KeyDown(kKeyDown); }, last},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].first();
    EXPECT_EQ(h.top, steps[i].second) << "step " << i;
    EXPECT_TRUE(h.Open()) << "step " << i;
  }
  // Wheel down past the end closes the screen.
  g.engine->MouseWheel(3, 320, 240);
  EXPECT_FALSE(h.Open());
}

TEST(History, IsNotAvailableWhileTheStoryDoesNotWaitForTheReader) {
  const std::vector<std::pair<const char*, std::function<void(MainWindowState&)>>> states = {
      {"a line being typed", [](MainWindowState& m) { m.mTypePos = 3; }},
      {"a transition", [](MainWindowState& m) { m.mGclsMode = GclsMode::FadeOut; }},
      {"text hidden", [](MainWindowState& m) { m.mTextHidden = kTrue; }},
      {"bookmark screen", [](MainWindowState& m) { m.mShioriOpen = kTrue; }},
      {"liner screen", [](MainWindowState& m) { m.mLinerMode = kTrue; }},
  };
  // Each state is forced directly on the window, then all three openers are tried. Only the menu
  // command answers with a beep, so there is one beep in all.
  for (const auto& [name, set] : states) {
    SCOPED_TRACE(name);
    HistoryGame g;
    g.PlayPages();
    set(g.engine->window);
    g.Wheel(-1);
    g.Key(kKeyPageUp);
    g.engine->MenuCommand("mnuHistory");
    EXPECT_FALSE(g.Open());
    EXPECT_EQ(g.platform.beeps, 1);  // the menu item says no
  }
  // A choice is waiting before any line was shown, so the history is empty and Page Up does not
  // open it.
  TextGame choiceFirst;
  choiceFirst.Play({"SELECT1:a|x", "SELECT2:b|x", "SELECT3:|x", "*:x"}, true);
  ASSERT_EQ(choiceFirst.engine->window.mSelecting, kTrue);
  choiceFirst.engine->KeyDown(kKeyPageUp);
  EXPECT_FALSE(choiceFirst.engine->Part<HistoryScreen>().Open()) << "nothing shown yet";
}

TEST(History, OurMenuOpensItAndAMenuCommandClosesItFirst) {
  HistoryGame g;
  g.PlayPages();
  // A menu command given while the history is up closes it and then does its own work, here
  // opening the bookmark screen.
  g.engine->MenuCommand("mnuHistory");
  ASSERT_TRUE(g.Open());
  g.engine->MenuCommand("mnuSave");
  EXPECT_FALSE(g.Open());
  EXPECT_EQ(g.engine->window.mShioriOpen, kTrue);
}

TEST(History, OpensOverAChoiceAndLeavesItUntouched) {
  TextGame g;
  g.Play({"選んでください", "SELECT1:はい|a", "SELECT2:いいえ|a", "SELECT3:|a", "*:a"}, true);
  g.TypeOut();
  g.GoOn();
  g.Settle();
  ASSERT_EQ(g.engine->window.mSelecting, kTrue);
  // Moves the choice's cursor to row 2, so the test can tell whether keys pressed during the
  // history reach the choice.
  g.engine->KeyDown(kKeyDown);
  const Image before = g.engine->ComposeFrame();
  g.engine->KeyDown(kKeyPageUp);
  ASSERT_TRUE(g.engine->Part<HistoryScreen>().Open());
  g.engine->KeyDown(kKey1);
  g.engine->KeyDown(kKeyEnter);
  // Escape closes the history; the 1 and Enter pressed before it must not pick a row.
  g.engine->KeyDown(kKeyEscape);
  EXPECT_EQ(g.engine->window.mSelecting, kTrue);
  EXPECT_EQ(g.engine->globals.gSelCursor, 2);
  EXPECT_SAME_IMAGE(g.engine->ComposeFrame(), before);
}

}  // namespace
}  // namespace zurik::test
