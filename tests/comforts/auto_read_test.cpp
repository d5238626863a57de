#include <gtest/gtest.h>

#include "comforts/auto_read.h"
#include "comfort_game.h"

namespace zurik {
namespace {

using test::ComfortGame;

TEST(AutoRead, ThePauseGrowsWithTheLinesLength) {
  EXPECT_LT(AutoReadPause(0), AutoReadPause(1));
  EXPECT_LT(AutoReadPause(10), AutoReadPause(40));
  EXPECT_EQ(AutoReadPause(-3), AutoReadPause(0));
}

TEST(AutoRead, GoesOnByItselfAfterEachFinishedLine) {
  ComfortGame g;
  g.Play("あ\nああああああああああ\nおわり\nEXIT:\n");
  g.engine->KeyDown(kKeyA);
  EXPECT_TRUE(g.Checked("mnuAutoRead"));
  const uint64_t tick = g.engine->timerGranularity;
  for (const auto& [line, characters] : {std::pair{1, 1}, std::pair{2, 10}}) {
    g.TypeOut();
    const uint64_t finished = g.platform.now;
    g.UntilLine(line + 1);
    const uint64_t waited = g.platform.now - finished;
    EXPECT_GE(waited, AutoReadPause(characters)) << line;
    EXPECT_LE(waited, AutoReadPause(characters) + 2 * tick) << line;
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

}  // namespace
}  // namespace zurik
