/*
 * Tests the scenario's branching commands through the Harness, which plays a scenario and records
 * the lines run and the message boxes shown. These commands are FLAG (also written FLG), which
 * sets a flag or jumps on its test; CNT and LOOP, which share a counter; and RND and RNDSCN, which
 * jump to a label or open a file picked by the random generator. A malformed line ends the game
 * with the missing-EXIT message, while an out-of-range flag value shows the flag warning and reads
 * on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "script/reader.h"
#include "support/harness.h"

namespace zurik {
namespace {

using test::Harness;
using Ran = std::vector<std::string>;

// In these tests, a line that fails ends the game with this message.
const std::string kNoExit = "シナリオ記述エラー\n\nEXIT:がありません";
const std::string kFlagMessage =
    "シナリオ記述エラー\n\n"
    "フラグの値が不正です\n"
    "0 から 255 の間に設定して下さい\n"
    "ＯＫを押すとそのまま続行します";

// "HALT" is not a command: the reader stands still there until the next click.
struct Game : Harness {
  // Lets a test set a flag after the first HALT, before the click that runs the line under test.
  uint8_t& Flag(int i) { return engine->globals.gFlags[static_cast<size_t>(i)]; }
};

// A seed whose first draw is exactly `r` (a multiple of 1/2^24): inverts one step of the
// generator, state' = state × 1140671485 + 12820163 (mod 2^24).
uint32_t SeedDrawingFirst(double r) {
  // a is odd, so it has an inverse mod 2^32. Starting from a itself, the inverse is already right
  // to three bits, because a × a ≡ 1 (mod 8). Each round doubles that, giving 6, 12, 24 and 48
  // bits, so five rounds are enough.
  const uint32_t a = 1140671485u, c = 12820163u;
  uint32_t inverse = a;  // Newton's iteration doubles the correct low bits each round
  for (int i = 0; i < 5; ++i) inverse *= 2u - a * inverse;
  // A multiple of 1/2^24 converts exactly; for example, 0.25 gives 4194304.
  const auto target = static_cast<uint32_t>(r * 16777216.0);
  // Unsigned wraparound works mod 2^32, which agrees mod 2^24 once the result is masked.
  return ((target - c) * inverse) & 0xFFFFFFu;
}

TEST(Rnd, SeedDrawingFirstGivesThatDraw) {
  for (double r : {0.0, 0.25, 0.5, 0.75, 16777215.0 / 16777216.0}) {
    Rnd rnd;
    rnd.Seed(SeedDrawingFirst(r));
    // Next returns a float, and every r here is an exact multiple of 1/2^24, so the comparison is
    // exact.
    EXPECT_EQ(rnd.Next(), static_cast<float>(r));
  }
}

// ON and OFF are read in any letter case; + and − step by one and stop at 255 and 0; a number from
// 0 to 255 sets the flag directly, even with a leading space or a plus sign.
TEST(Flag, SetsTheFlagSaturatingAtBothEnds) {
  struct Case {
    uint8_t before;
    std::string value;
    uint8_t after;
  } cases[] = {
      {0, "ON", 1},    {9, "on", 1},   {9, "OFF", 0}, {9, "oFf", 0},   {4, "+", 5},
      {255, "+", 255}, {4, "-", 3},    {0, "-", 0},   {0, "200", 200}, {9, "0", 0},
      {0, "255", 255}, {0, " 12", 12}, {0, "+5", 5},
  };
  for (const Case& c : cases) {
    Game g;
    g.Play("HALT:\nFLAG:7|" + c.value + "\nMEMO:next\nHALT:\n");
    g.Flag(7) = c.before;
    g.TakeRan();
    g.Click();
    EXPECT_EQ(g.Flag(7), c.after) << c.value << " on " << int{c.before};
    // MEMO:next being run shows that reading went on past the FLAG line without stopping.
    EXPECT_EQ(g.TakeRan(), Ran({"FLAG:7|" + c.value, "MEMO:next", "HALT:"})) << c.value;
    EXPECT_TRUE(g.platform.messages.empty()) << c.value;
  }
}

TEST(Flag, FlgIsTheSameCommand) {
  Game g;
  // The recorded line shows the command as FLG whatever its case, and the jump is taken because
  // flag 3 was just set ON.
  g.Play("flg:3|ON\nFLG:3|on|A\nHALT:\n*:A\nMEMO:jumped\nHALT:\n");
  EXPECT_EQ(g.Flag(3), 1);
  EXPECT_EQ(g.TakeRan(), Ran({"FLG:3|ON", "FLG:3|on|A", "MEMO:jumped", "HALT:"}));
}

TEST(Flag, AnOutOfRangeValueShowsTheFlagMessageAndReadsOn) {
  for (const std::string value : {"300", "-1", "256"}) {
    Game g;
    g.Play("HALT:\nFLAG:7|" + value + "\nMEMO:next\nHALT:\n");
    g.Flag(7) = 9;
    g.TakeRan();
    g.Click();
    // An out-of-range value leaves the flag as it was.
    EXPECT_EQ(g.Flag(7), 9) << value;
    EXPECT_EQ(g.TakeRan(), Ran({"FLAG:7|" + value, "MEMO:next", "HALT:"})) << value;
    ASSERT_EQ(g.platform.messages.size(), 1u) << value;
    const auto& box = g.platform.messages[0];
    EXPECT_EQ(box.text, kFlagMessage);
    EXPECT_EQ(box.title, "Zu.Rik");
    EXPECT_EQ(box.icon, MsgIcon::Warning);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_FALSE(g.engine->Ended());
    ASSERT_FALSE(g.platform.diagnostics.empty());
    EXPECT_NE(g.platform.diagnostics.back().find("open.scn:2:"), std::string::npos)
        << "the author is told which line: " << g.platform.diagnostics.back();
  }
}

// ON jumps on any nonzero value, OFF on zero, and >, <, = and <> compare with the number. A bare
// number n jumps only when flag 7 and flag n are both nonzero, as the four such cases show. A
// number outside 0 to 255 never jumps and shows the flag message.
TEST(Flag, TestsJumpOnlyWhenTheConditionHolds) {
  struct Case {
    uint8_t flag7, flag3;
    std::string cond;
    bool jumps;
    bool message = false;
  } cases[] = {
      {2, 0, "ON", true},         {0, 0, "ON", false},        {1, 0, "on", true},
      {0, 0, "OFF", true},        {1, 0, "Off", false},       {4, 0, ">3", true},
      {3, 0, ">3", false},        {2, 0, "<3", true},         {3, 0, "<3", false},
      {3, 0, "=3", true},         {4, 0, "=3", false},        {4, 0, "<>3", true},
      {2, 0, "<>3", false},       {4, 0, "x<5", true},        {255, 0, ">254", true},
      {0, 0, "<0", false},        {1, 1, "3", true},          {1, 0, "3", false},
      {0, 1, "3", false},         {5, 0, "7", true},          {255, 0, ">300", false, true},
      {0, 0, "<-1", false, true}, {1, 1, "256", false, true}, {1, 1, "-3", false, true},
  };
  for (const Case& c : cases) {
    Game g;
    g.Play("HALT:\nFLAG:7|" + c.cond + "|A\nMEMO:stayed\nHALT:\n*:A\nMEMO:jumped\nHALT:\n");
    g.Flag(7) = c.flag7;
    g.Flag(3) = c.flag3;
    g.TakeRan();
    g.Click();
    const std::string where = c.jumps ? "MEMO:jumped" : "MEMO:stayed";
    EXPECT_EQ(g.TakeRan(), Ran({"FLAG:7|" + c.cond + "|A", where, "HALT:"}))
        << c.cond << " with flag 7 = " << int{c.flag7} << ", flag 3 = " << int{c.flag3};
    EXPECT_EQ(g.MessageTexts(),
              c.message ? std::vector<std::string>{kFlagMessage} : std::vector<std::string>{})
        << c.cond;
    EXPECT_FALSE(g.engine->Ended()) << c.cond;
  }
}

// None of these lines is run past: only the failing line is recorded, and MEMO:after never runs.
TEST(Flag, MalformedLinesFail) {
  for (const char* line : {"FLAG:7", "FLAG:", "FLAG:256|ON", "FLAG:-1|ON", "FLAG:x|ON", "FLAG:|ON",
                           "FLAG:7|", "FLAG:7|abc", "FLAG:7|++", "FLAG:7| ON", "FLAG:7|>=3|A",
                           "FLAG:7|>|A", "FLAG:7|abc|A", "FLAG:300|ON|A"}) {
    Game g;
    g.Play(std::string(line) + "\n*:A\nMEMO:after\nHALT:\n");
    EXPECT_EQ(g.TakeRan(), Ran({line})) << line;
    EXPECT_EQ(g.MessageTexts(), std::vector<std::string>({kNoExit})) << line;
    EXPECT_TRUE(g.engine->Ended()) << line;
  }
}

// The cases show that LOOP jumps back only while the counter is above 1, lowering it each time. So
// CNT:n runs the body n times for n ≥ 1 and leaves 1, while CNT:0 runs it once and leaves 0.
TEST(Loop, RunsTheBodyCntTimesAndLeavesTheCounter) {
  struct Case {
    std::string count;
    int bodies;
    uint8_t left;
  } cases[] = {{"0", 1, 0}, {"1", 1, 1}, {"3", 3, 1}, {"255", 255, 1}};
  for (const Case& c : cases) {
    Game g;
    // The second LOOP finds the counter at its end and does not jump.
    g.Play("CNT:" + c.count + "\n*:L\nMEMO:body\nLOOP:L\nLOOP:L\nHALT:\n");
    const Ran ran = g.TakeRan();
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "MEMO:body"), c.bodies) << c.count;
    EXPECT_EQ(ran.back(), "HALT:") << c.count;
    EXPECT_EQ(g.engine->window.mLoopCount, c.left) << c.count;
  }
}

// The counter set in open.scn drives the LOOP in b.scn, which runs its body twice.
TEST(Loop, OneCounterServesEveryFile) {
  Game g;
  g.folder.WriteScenario("b.scn", "*:L\nMEMO:body\nLOOP:L\nHALT:\n");
  g.Play("CNT:2\nSCN:b.scn\n");
  const Ran ran = g.TakeRan();
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "MEMO:body"), 2);
}

// CNT takes only a number from 0 to 255; a missing or non-numeric value fails as well.
TEST(Cnt, ANumberOutside0To255Fails) {
  for (const char* count : {"256", "-1", "x", ""}) {
    Game g;
    g.Play(std::string("CNT:") + count + "\nHALT:\n");
    EXPECT_EQ(g.MessageTexts(), std::vector<std::string>({kNoExit})) << count;
    EXPECT_TRUE(g.engine->Ended()) << count;
  }
}

TEST(Branches, OnlyRndAndRndScnClearTheTextPage) {
  struct Case {
    std::string lines;
    bool clears;
  } cases[] = {
      {"FLAG:7|ON\nFLAG:7|ON|A\n", false},
      {"CNT:2\n*:A\nLOOP:A\n", false},
      {"RND:A|A\n", true},
      {"RNDSCN:b.scn|b.scn\n", true},
  };
  for (const Case& c : cases) {
    Game g;
    g.folder.WriteScenario("b.scn", "MEMO:b\nHALT:\n");
    g.Play("HALT:\n" + c.lines + "HALT:\n*:A\nHALT:\n");
    // The text position is set after the first HALT, so only the branch lines run on the click can
    // reset it to 0,0.
    g.engine->globals.gTextX = 48;
    g.engine->globals.gTextY = 39;
    g.Click();
    ASSERT_FALSE(g.engine->Ended()) << c.lines;
    EXPECT_EQ(g.engine->globals.gTextX == 0 && g.engine->globals.gTextY == 0, c.clears) << c.lines;
  }
}

// RND and RNDSCN take two to ten alternatives; one, none or eleven all fail.
TEST(Rnd, OneOrMoreThanTenAlternativesFail) {
  for (const std::string command : {"RND", "RNDSCN"}) {
    for (const std::string alternatives : {"A", "", "A|B|C|D|E|F|G|H|I|J|K"}) {
      Game g;
      g.Play(command + ":" + alternatives + "\n*:A\nHALT:\n");
      EXPECT_EQ(g.MessageTexts(), std::vector<std::string>({kNoExit})) << command << alternatives;
      EXPECT_TRUE(g.engine->Ended()) << command << alternatives;
    }
  }
  Game g;
  g.Play(
      "RND:A|B|C|D|E|F|G|H|I|J\nEXIT:\n*:A\n*:B\n*:C\n*:D\n*:E\n*:F\n*:G\n*:H\n*:I\n*:J\nHALT:\n");
  EXPECT_FALSE(g.engine->Ended()) << "ten alternatives are allowed";
}

// The pick is r × (n − 1) rounded half to even, r being the generator's next draw.
TEST(Rnd, PicksTheRoundedDrawHalvesToEven) {
  struct Case {
    double r;
    int n;
    int picked;
  } cases[] = {
      {0.0, 2, 0},
      {0.5, 2, 0},
      {0.75, 2, 1},
      {0.25, 3, 0},
      {0.5, 3, 1},
      {0.75, 3, 2},
      {0.5, 4, 2},
      {0.5, 6, 2},
      {0.5, 8, 4},
      {0.25, 7, 2},
      {16777215.0 / 16777216.0, 10, 9},
  };
  for (const Case& c : cases) {
    std::string labels, alternatives;
    for (int i = 0; i < c.n; ++i) {
      // Labels L0 to Ln−1 are each followed by MEMO:i, so the line after the jump names the pick.
      alternatives += (i ? "|L" : "L") + std::to_string(i);
      labels += "*:L" + std::to_string(i) + "\nMEMO:" + std::to_string(i) + "\nHALT:\n";
    }
    Game g;
    // For example, r = 0.5 with n = 4 gives 0.5 × 3 = 1.5, which rounds to 2; with n = 6 it gives
    // 2.5, which rounds to the even 2.
    g.platform.seed = SeedDrawingFirst(c.r);
    g.Play("RND:" + alternatives + "\n" + labels);
    EXPECT_EQ(g.TakeRan(),
              Ran({"RND:" + alternatives, "MEMO:" + std::to_string(c.picked), "HALT:"}))
        << "r = " << c.r << ", n = " << c.n;
  }
}

// Rounding r × (n − 1) gives the two end picks half-width ranges of r. For example, with n = 3,
// pick 0 needs r < 0.25, pick 1 needs 0.25 to 0.75, and pick 2 takes the rest, giving shares of
// 1/4, 1/2 and 1/4.
TEST(Rnd, FirstAndLastAlternativesAreHalfAsLikely) {
  constexpr int kDraws = 20000;
  const std::map<int, std::vector<double>> expected = {
      {2, {1.0 / 2, 1.0 / 2}},
      {3, {1.0 / 4, 1.0 / 2, 1.0 / 4}},
      {4, {1.0 / 6, 1.0 / 3, 1.0 / 3, 1.0 / 6}},
  };
  for (const auto& [n, shares] : expected) {
    std::string labels, alternatives;
    for (int i = 0; i < n; ++i) {
      alternatives += (i ? "|L" : "L") + std::to_string(i);
      labels += "*:L" + std::to_string(i) + "\nMEMO:" + std::to_string(i) + "\nHALT:\n";
    }
    Game g;
    g.platform.seed = 12345;
    // The scenario stops at HALT, and each RND is then run directly with RunCommand, each draw
    // continuing from the last.
    g.Play("HALT:\n" + labels);
    g.TakeRan();
    // Each RND clears the text page; the page's size plays no part in the pick, and a
    // one-pixel window keeps twenty thousand draws quick.
    for (Surface* page : {&g.engine->controls.PicText, &g.engine->controls.PicTextBuffer}) {
      page->width = page->height = 1;
      page->image = Image(1, 1);
    }
    std::vector<int> counts(static_cast<size_t>(n));
    for (int draw = 0; draw < kDraws; ++draw) {
      RunCommand(*g.engine, "RND", alternatives);
      // The line after the label tells which one was picked.
      const Ran ran = g.TakeRan();
      ASSERT_EQ(ran.size(), 2u);
      // ran[0] is "MEMO:i", and the text after its five characters is the picked index.
      ++counts.at(std::stoul(ran[0].substr(5)));
    }
    // About 0.003 is one standard deviation here; a uniform pick misses by 0.08.
    for (int i = 0; i < n; ++i)
      EXPECT_NEAR(counts[static_cast<size_t>(i)] / double{kDraws}, shares[static_cast<size_t>(i)],
                  0.015)
          << "alternative " << i << " of " << n;
  }
}

// r = 0 picks the first name, so Rik_5A.scn is opened; the file written as rik_5a.scn is found
// under that name, and gScnName keeps the name as written. r = 0.75 rounds to 1, so open.scn is
// opened again and stops at its first HALT.
TEST(RndScn, OpensThePickedFileAsWrittenKeepingFlagsAndBreaks) {
  struct Case {
    double r;
    Ran ran;
    std::string name;
  } cases[] = {
      {0.0, {"MEMO:5a", "HALT:"}, "Rik_5A.scn"},
      // Not even the opening file clears a flag here.
      {0.75, {"HALT:"}, "open.scn"},
  };
  for (const Case& c : cases) {
    Game g;
    g.folder.WriteScenario("rik_5a.scn", "MEMO:5a\nHALT:\n");
    g.platform.seed = SeedDrawingFirst(c.r);
    g.Play("HALT:\nRNDSCN:Rik_5A.scn|open.scn\n");
    g.engine->globals.gFlags.fill(7);
    g.engine->window.mLineBreak = kTrue;
    g.engine->window.mPageBreak = kTrue;
    g.engine->globals.gTextX = 48;
    g.TakeRan();
    g.Click();
    Ran expected = {"RNDSCN:Rik_5A.scn|open.scn"};
    expected.insert(expected.end(), c.ran.begin(), c.ran.end());
    EXPECT_EQ(g.TakeRan(), expected) << c.name;
    EXPECT_EQ(g.engine->globals.gScnName, c.name);
    EXPECT_TRUE(std::all_of(g.engine->globals.gFlags.begin(), g.engine->globals.gFlags.end(),
                            [](uint8_t f) { return f == 7; }))
        << c.name;
    EXPECT_EQ(g.engine->window.mLineBreak, kTrue) << c.name;
    EXPECT_EQ(g.engine->window.mPageBreak, kTrue) << c.name;
    // Flags and the line and page breaks survive the opening, but the text position goes back to
    // 0.
    EXPECT_EQ(g.engine->globals.gTextX, 0) << c.name;
  }
}

// A picked file that is not there ends the game with a message naming it.
TEST(RndScn, AMissingFileEndsTheProgramNamingIt) {
  Game g;
  g.Play("RNDSCN:nothere.scn|nothere.scn\n");
  EXPECT_EQ(g.MessageTexts(), std::vector<std::string>({"ファイル nothere.scn が見つかりません"}));
  EXPECT_TRUE(g.engine->Ended());
}

}  // namespace
}  // namespace zurik
