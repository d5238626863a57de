#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "comfort_game.h"

namespace zurik {
namespace {

using test::ComfortGame;

// From the moment a line stands whole to the moment the story goes on by itself: a second, and
// a tenth of a second more for each character the line shows. The timers tick every millisecond
// here, so the clock shows the pause to the millisecond.
TEST(AutoRead, WaitsASecondAndATenthMoreForEachCharacterOfTheLine) {
  const struct {
    const char* line;
    int characters;
    uint64_t pauseMs;
  } cases[] = {
      {"$", 0, 1000},  // the player's name, left empty
      {"あ", 1, 1100},
      {"ああああああああああ", 10, 2000},
  };
  ComfortGame g;
  g.folder.WriteRaw("config/QIRSOFT.INI", "[ZU_RIK]\r\nName=\r\n");
  g.engine->timerGranularity = 1;
  std::string story;
  for (const auto& c : cases) story += std::string(c.line) + "\n";
  g.Play(story + "おわり\nEXIT:\n");
  g.engine->KeyDown(kKeyA);
  EXPECT_TRUE(g.Checked("mnuAutoRead"));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int line = static_cast<int>(i) + 1;
    ASSERT_EQ(g.Line(), line);
    g.TypeOut();
    const uint64_t whole = g.platform.now;
    g.UntilLine(line + 1);
    EXPECT_EQ(g.platform.now - whole, cases[i].pauseMs) << cases[i].characters << " characters";
  }
}

TEST(AutoRead, AnyClickOrKeyStopsItAndStillDoesItsOwnWork) {
  enum class Stop { Click, Enter, RightClick, KeyA, Menu };
  // What the input does in the game: a click and Enter go on, a right click hides the text.
  const std::pair<Stop, int> cases[] = {
      {Stop::Click, 2}, {Stop::Enter, 2}, {Stop::RightClick, 1}, {Stop::KeyA, 1}, {Stop::Menu, 1}};
  for (const auto& [stop, line] : cases) {
    ComfortGame g;
    g.Play("一行目\n二行目\nEXIT:\n");
    g.engine->MenuCommand("mnuAutoRead");
    g.TypeOut();
    switch (stop) {
      case Stop::Click:
        g.Click();
        break;
      case Stop::Enter:
        g.engine->KeyDown(kKeyEnter);
        break;
      case Stop::RightClick:
        g.engine->MouseDown(kRightButton, 320, 240);
        g.engine->MouseUp(kRightButton, 320, 240);
        break;
      case Stop::KeyA:
        g.engine->KeyDown(kKeyA);
        break;
      case Stop::Menu:
        g.engine->MenuCommand("mnuAutoRead");
        break;
    }
    const int what = static_cast<int>(stop);
    EXPECT_FALSE(g.Checked("mnuAutoRead")) << what;
    EXPECT_EQ(g.Line(), line) << what;
    g.Advance(20000);
    EXPECT_EQ(g.Line(), line) << what << ": it went on by itself";
  }
}

TEST(AutoRead, StopsAtAChoiceWhoseRowsStillTakeTheClick) {
  ComfortGame g;
  g.Play(
      "一行目\n"
      "SELECT1:はい|YES\n"
      "SELECT2:いいえ|NO\n"
      "SELECT3:|\n"
      "*:YES\n"
      "はいの後\n"
      "EXIT:\n"
      "*:NO\n"
      "EXIT:\n");
  g.engine->KeyDown(kKeyA);
  g.AdvanceUntil([&] { return g.engine->window.mSelecting == kTrue; }, "the choice");
  g.Advance(10000);
  EXPECT_EQ(g.engine->window.mSelecting, kTrue);
  const Surface& row = g.engine->controls.lblSelect1[1];
  const Point at = WindowOrigin(row);
  g.Click(at.x + 40, at.y + 10);
  EXPECT_EQ(g.Line(), 6) << "the click that stopped auto-read picked the row";
  EXPECT_FALSE(g.Checked("mnuAutoRead"));
}

// The bookmark and liner screens wait for the reader's own choice: auto-read stays on, but
// nothing goes on by itself there.
TEST(AutoRead, DoesNotGoOnFromTheBookmarkOrLinerScreen) {
  for (const char* screen : {"SAVE:", "LINER:"}) {
    ComfortGame g;
    g.WriteLinerNotes();
    g.Play(std::string("一行目\n") + screen + "\n二行目\nEXIT:\n");
    g.engine->KeyDown(kKeyA);
    g.AdvanceUntil([&] { return g.BookmarksUp() || g.LinerUp(); }, screen);
    const bool bookmarks = g.BookmarksUp();
    EXPECT_EQ(bookmarks, std::string(screen) == "SAVE:") << screen;
    g.Advance(20000);
    EXPECT_EQ(g.Line(), 2) << screen;
    EXPECT_EQ(g.BookmarksUp(), bookmarks) << screen;
    EXPECT_EQ(g.LinerUp(), !bookmarks) << screen;
    EXPECT_TRUE(g.Checked("mnuAutoRead")) << screen;
  }
}

}  // namespace
}  // namespace zurik
