/*
 * Checks fast display, where each scenario line is drawn whole instead of typed. Each case plays
 * lines with fast display on. It then compares the page buffer, the text position, the pending
 * breaks and the next mark with the expected values.
 */
#include <gtest/gtest.h>

#include "kernel/engine.h"
#include "support/image_match.h"
#include "text/text_game.h"

namespace zurik {
namespace {

using test::Piece;
using test::TextGame;

// Twenty-six full-width characters, one more than a line holds. Each is 3 bytes in UTF-8, so the
// substr offsets below are character counts times 3.
const std::string k26 = "あいうえおかきくけこさしすせそたちつてとなにぬねのは";

struct FastCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<Piece> drawn;
  Point end;
  const char* mark;
  Flag lineBreak;
  Flag pageBreak;
};

TEST(FastText, DrawsWholeLinesByCharacterCount) {
  const std::string k25 = k26.substr(0, 25 * 3);
  // Lines wrap by character count: 25 per line, 24 pixels each and 39 pixels per line. In the ';'
  // case, 'あいう;' plus 22 characters makes 26, so the ';' is drawn within the first 25 and one
  // character wraps to (0, 39). After 'abc', 22 more fit from x 72 and the last 2 end at (48, 39).
  const FastCase cases[] = {
      {"26 full-width characters: the same layout as typed",
       {k26},
       {{k25, 0, 0}, {"は", 0, 39}},
       {24, 39},
       "▼",
       kFalse,
       kFalse},
      {"half-width characters count 24 pixels",
       {"abc"},
       {{"abc", 0, 0}},
       {72, 0},
       "▼",
       kFalse,
       kFalse},
      {"the text after ';' is dropped and a new line is pending",
       {"abc;def"},
       {{"abc", 0, 0}},
       {72, 0},
       "▼",
       kTrue,
       kFalse},
      {"the next line starts on the new line",
       {"abc;def", "gh"},
       {{"abc", 0, 0}, {"gh", 0, 39}},
       {48, 39},
       "▼",
       kFalse,
       kFalse},
      {"only ';': nothing drawn and no new line pending", {";"}, {}, {0, 0}, "▼", kFalse, kFalse},
      {"';' after a pending new line moves down and clears it",
       {"abc;", ";"},
       {{"abc", 0, 0}},
       {0, 39},
       "▼",
       kFalse,
       kFalse},
      {"only the text before '^' is shown",
       {"abc^d;ef"},
       {{"abc", 0, 0}},
       {72, 0},
       "■",
       kFalse,
       kTrue},
      {"the line after '^' starts on an emptied page",
       {"abc^def", "gh"},
       {{"gh", 0, 0}},
       {48, 0},
       "▼",
       kFalse,
       kFalse},
      {"a ';' inside a full line is drawn as a character",
       {"あいう;" + k26.substr(0, 22 * 3)},
       {{"あいう;" + k26.substr(0, 21 * 3), 0, 0}, {k26.substr(21 * 3, 3), 0, 39}},
       {24, 39},
       "▼",
       kFalse,
       kFalse},
      {"a line that continues another fills the rest of its line",
       {"abc", k26.substr(0, 24 * 3)},
       {{"abc", 0, 0}, {k26.substr(0, 22 * 3), 72, 0}, {k26.substr(22 * 3, 2 * 3), 0, 39}},
       {48, 39},
       "▼",
       kFalse,
       kFalse},
  };
  for (const FastCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextGame g;
    g.PlayThrough(c.lines, true);
    // No typing position is left and fast drawing is over. The next mark stands at the end
    // position, with its shadow 2 pixels right and down.
    EXPECT_SAME_IMAGE(g.Page(), test::ExpectedPage(g.platform, c.drawn));
    EXPECT_EQ(g.TextPos(), c.end);
    EXPECT_EQ(g.engine->window.mLineBreak, c.lineBreak);
    EXPECT_EQ(g.engine->window.mPageBreak, c.pageBreak);
    EXPECT_EQ(g.engine->window.mTypePos, -1);
    EXPECT_EQ(g.engine->window.mFastDrawing, kFalse);
    const LabelPair& mark = g.engine->controls.lblNext;
    EXPECT_EQ(mark[1].caption, c.mark);
    EXPECT_EQ((Point{mark[1].left, mark[1].top}), c.end);
    EXPECT_EQ((Point{mark[0].left, mark[0].top}), (Point{c.end.x + 2, c.end.y + 2}));
  }
}

// After the line is shown, one click reads exactly one more scenario line, the EXIT after it.
TEST(FastText, OneClickShowsExactlyOneMoreLine) {
  TextGame g;
  g.PlayThrough({"一行目"}, true);
  EXPECT_EQ(g.TakeRan(), (std::vector<std::string>{":一行目"}));
  g.GoOn();
  EXPECT_EQ(g.TakeRan(), (std::vector<std::string>{"EXIT:"}));
}

TEST(FastText, TextPastThePositionsRangeEndsTheProgramWithItsMessage) {
  // 840 lines of 39 pixels reach 32760; the next line would leave the 16-bit position.
  std::string line;
  for (int i = 0; i < 841 * 25 + 1; ++i) line += "あ";
  TextGame g;
  g.PlayThrough({line}, true);
  ASSERT_EQ(g.platform.messages.size(), 1u) << "no confirmation before closing";
  EXPECT_EQ(g.platform.messages[0].text, "TextDraw Error!!");
  EXPECT_EQ(g.platform.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(g.engine->globals.gQuitNow, kTrue);
  EXPECT_TRUE(g.engine->Ended());
  ASSERT_FALSE(g.platform.diagnostics.empty());
  // rfind from position 0 checks that the diagnostic starts with the scenario name and line.
  EXPECT_EQ(g.platform.diagnostics[0].rfind("open.scn:1: ", 0), 0u) << g.platform.diagnostics[0];
}

// The item starts unchecked, and each command flips it. The typewriter timer runs only while the
// item is unchecked.
TEST(FastText, TheMenuItemFlipsItsCheckMarkAndTheTypewriter) {
  TextGame g;
  g.Play({"あ"});
  for (bool on : {true, false, true}) {
    g.engine->MenuCommand("mnuTxtSpeed");
    EXPECT_EQ(FindMenuItem(g.platform.menus, "mnuTxtSpeed")->checked, on);
    EXPECT_EQ(g.engine->timers[tmrText].enabled, !on);
  }
}

}  // namespace
}  // namespace zurik
