/*
 * Checks skipping through ComfortGame: held Ctrl and the mnuSkip toggle pass read lines at once
 * and stop at unread text, and mnuSkipUnread lets them pass unread text as well. Both stop at a
 * choice and at the bookmark and liner screens, and both let a screen transition keep its own
 * pace. Which lines count as read comes from the record that an earlier run writes into the player
 * data folder. FLAG commands between lines still run while skipping, and the tests check this
 * through flag 20.
 */
#include <gtest/gtest.h>

#include "comforts/comforts.h"
#include "comfort_game.h"
#include "support/image_match.h"

namespace zurik {
namespace {

using test::ComfortGame;

// Two lines, a flag, a third line, then a choice.
const std::string kStory =
    "一行目\n"
    "FLAG:20|+\n"
    "二行目\n"
    "三行目\n"
    "SELECT1:はい|YES\n"
    "SELECT2:いいえ|NO\n"
    "SELECT3:|\n"
    "*:YES\n"
    "はいの後\n"
    "EXIT:\n"
    "*:NO\n"
    "EXIT:\n";
constexpr int kFirst = 1, kThird = 4, kChoice = 7;

// Reads the first two lines by clicking, then starts the game again.
void ReadTwoLinesThenRestart(ComfortGame& g) {
  g.Play(kStory);
  g.Next();
  g.Next();
  ASSERT_EQ(g.Line(), kThird);
  g.Restart();
  ASSERT_EQ(g.Line(), kFirst);
}

TEST(Skip, HeldCtrlGoesThroughLinesReadInAnEarlyRunAndStopsAtUnreadText) {
  ComfortGame g;
  ReadTwoLinesThenRestart(g);
  const uint64_t start = g.platform.now;
  g.HoldCtrl();
  g.UntilLine(kThird);
  // Passing two read lines takes no more than four timer ticks, so no typing delay or wait is
  // spent on them.
  EXPECT_LE(g.platform.now - start, 4 * g.engine->timerGranularity)
      << "a read line is shown whole and gone on from at once";
  // FLAG:20|+ raised flag 20 from 0 to 1 on the way.
  EXPECT_EQ(g.engine->globals.gFlags[20], 1) << "the flag between the lines changed as for a click";
  g.Advance(10000);
  EXPECT_EQ(g.Line(), kThird) << "unread text is not gone on from";
  // mTypePos is -1 here, as after ordinary typing.
  EXPECT_EQ(g.engine->window.mTypePos, -1) << "the unread line was typed as usual";

  // The page is the one a reader who clicked sees.
  ComfortGame clicked;
  clicked.Play(kStory);
  clicked.Next();
  clicked.Next();
  clicked.TypeOut();
  // Comparing the text buffer and gTextX with a clicked run shows that skipped lines leave the
  // same page and pen position.
  EXPECT_SAME_IMAGE(g.engine->controls.PicTextBuffer.image,
                    clicked.engine->controls.PicTextBuffer.image);
  EXPECT_EQ(g.engine->globals.gTextX, clicked.engine->globals.gTextX);
}

TEST(Skip, ReleasingCtrlStopsIt) {
  ComfortGame g;
  // Each round of this loop adds 1 to flag 20, so the flag counts the rounds skipped.
  g.Play(
      "*:TOP\n"
      "一行目\n"
      "FLAG:20|+\n"
      "二行目\n"
      "GOTO:TOP\n");
  g.Next();
  g.Next();  // both lines read; the story is back at the first
  g.HoldCtrl();
  g.AdvanceUntil([&] { return g.engine->globals.gFlags[20] >= 5; }, "five rounds");
  g.ReleaseCtrl();
  // After the release settles, the count must stay put through ten more seconds.
  g.Settle();
  const int rounds = g.engine->globals.gFlags[20];
  g.Advance(10000);
  EXPECT_EQ(g.engine->globals.gFlags[20], rounds);
  EXPECT_FALSE(g.engine->timers[tmrComfort].enabled) << "the comforts' timer sleeps again";
}

TEST(Skip, TheMenuToggleStopsAtUnreadTextAndTurnsItselfOff) {
  ComfortGame g;
  ReadTwoLinesThenRestart(g);
  g.engine->MenuCommand("mnuSkip");
  EXPECT_TRUE(g.Checked("mnuSkip"));
  g.UntilLine(kThird);
  g.Ticks(2);
  EXPECT_FALSE(g.Checked("mnuSkip"));
  EXPECT_FALSE(g.engine->Part<Comforts>().skipToggle);
  g.Advance(10000);
  EXPECT_EQ(g.Line(), kThird);
}

TEST(Skip, UnreadTooGoesOnToTheChoiceAndStopsThere) {
  // The same story runs once with held Ctrl and once with the toggle.
  for (const bool toggle : {false, true}) {
    ComfortGame g;
    g.Play(kStory);
    g.engine->MenuCommand("mnuSkipUnread");
    if (toggle)
      g.engine->MenuCommand("mnuSkip");
    else
      g.HoldCtrl();
    g.UntilLine(kChoice);
    g.Advance(10000);
    // mSelecting shows the choice is waiting, and the toggle has switched itself off there.
    EXPECT_EQ(g.engine->window.mSelecting, kTrue) << toggle;
    EXPECT_EQ(g.Line(), kChoice) << toggle;
    EXPECT_EQ(g.Checked("mnuSkip"), false) << toggle;
    // The reader picks, and held Ctrl goes on after the choice.
    g.engine->KeyDown(kKey1);
    if (!toggle) g.UntilLine(10);
  }
}

// The reader decides on the bookmark and liner screens: the toggle switches itself off there,
// and held Ctrl only waits.
TEST(Skip, StopsAtTheBookmarkAndLinerScreens) {
  // Four runs: each screen command, with the toggle and with held Ctrl.
  for (const char* screen : {"SAVE:", "LINER:"}) {
    for (const bool toggle : {true, false}) {
      const std::string what = std::string(screen) + (toggle ? " toggle" : " held");
      ComfortGame g;
      // Liner notes are written first so that LINER: has a screen to open.
      g.WriteLinerNotes();
      g.Play(std::string("一行目\n") + screen + "\n二行目\nEXIT:\n");
      g.engine->MenuCommand("mnuSkipUnread");
      if (toggle)
        g.engine->MenuCommand("mnuSkip");
      else
        g.HoldCtrl();
      g.AdvanceUntil([&] { return g.BookmarksUp() || g.LinerUp(); }, what);
      const bool bookmarks = g.BookmarksUp();
      EXPECT_EQ(bookmarks, std::string(screen) == "SAVE:") << what;
      g.Advance(5000);
      EXPECT_EQ(g.BookmarksUp(), bookmarks) << what << ": skip does not leave the screen";
      EXPECT_EQ(g.LinerUp(), !bookmarks) << what;
      EXPECT_EQ(g.Line(), 2) << what;
      EXPECT_FALSE(g.Checked("mnuSkip")) << what;
      // Held Ctrl stays recorded as held while the screen is up, and only the toggle is cleared.
      EXPECT_EQ(g.engine->Part<Comforts>().skipHeld, !toggle)
          << what << ": held Ctrl is still held";
    }
  }
}

TEST(Skip, LetsATransitionRunAtItsOwnPaceThenGoesOn) {
  const std::string story = "一行目\nGCLS:1\n二行目\nEXIT:\n";
  ComfortGame clicked;
  clicked.Play(story);
  clicked.Next();
  const uint64_t clickedStart = clicked.platform.now;
  clicked.Settle();
  const uint64_t transition = clicked.platform.now - clickedStart;
  // The clicked run measures the transition's length, which must exceed 100 ms for the comparison
  // below to mean something.
  ASSERT_GT(transition, 100u);

  ComfortGame g;
  g.Play(story);
  g.engine->MenuCommand("mnuSkipUnread");
  g.HoldCtrl();
  g.AdvanceUntil([&] { return g.engine->window.mGclsMode != GclsMode::Idle; }, "the transition");
  const uint64_t start = g.platform.now;
  g.AdvanceUntil([&] { return g.engine->window.mGclsMode == GclsMode::Idle; }, "its end");
  // The skipped transition may differ from the clicked one by at most one timer granularity.
  EXPECT_NEAR(static_cast<double>(g.platform.now - start), static_cast<double>(transition),
              static_cast<double>(g.engine->timerGranularity));
  g.UntilLine(3);
}

TEST(Skip, ReadLinesAreKeptInThePlayersDataFolder) {
  ComfortGame g;
  ReadTwoLinesThenRestart(g);
  const std::optional<std::string> record =
      g.platform.ReadFileBytes(g.platform.playerDataFolder + kReadLinesFileName);
  ASSERT_TRUE(record);
  // The record holds a row with line number 1 and the story file open.scn, written before the
  // restart.
  EXPECT_NE(record->find("1 "), std::string::npos);
  EXPECT_NE(record->find(" open.scn\n"), std::string::npos);
}

TEST(Skip, NothingReadMeansNothingSkipped) {
  ComfortGame g;
  g.Play(kStory);
  g.HoldCtrl();
  g.Advance(10000);
  EXPECT_EQ(g.Line(), kFirst);
  EXPECT_EQ(g.engine->globals.gFlags[20], 0);
}

}  // namespace
}  // namespace zurik
