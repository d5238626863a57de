/*
 * Checks how the reader turns scenario text into the lines it runs and where it stops: line kinds,
 * line ends, labels and jumps, errors, and the guard against reading while the screen waits. Play
 * starts open.scn at once from a scenario string. Tests that need raw bytes or several files fill
 * the folder themselves and call Start. Each stop is read with TakeRan, and the next click is
 * Next.
 */
#include <gtest/gtest.h>

#include "script/reader.h"
#include "support/game_messages.h"
#include "support/harness.h"

namespace zurik {
namespace {

using test::Harness;
using Ran = std::vector<std::string>;

using test::kBadLabel;
using test::kNoExit;

// Plays `open.scn` from its first line; each click reads on from a stop.
struct Play : Harness {
  explicit Play(const std::string& scenario) { Harness::Play(scenario); }
};

TEST(Reader, ReadsLineKindsAsTheyAreWritten) {
  // Every scenario ends in EXIT or a waiting text line, so the engine is still open at the first
  // stop.
  struct Case {
    const char* name;
    std::string scenario;
    Ran firstStop;
  } cases[] = {
      {"empty lines are skipped", "\n\nこんにちは\nEXIT:\n", {":こんにちは"}},
      {"a line of spaces is an empty text line", "   \nEXIT:\n", {":"}},
      {"a leading colon is text", ":時刻は12:00\nEXIT:\n", {":時刻は12:00"}},
      {"a colon makes a command", "時刻は12:00\nEXIT:\n", {"時刻は12:00"}},
      {"command words ignore case",
       "title:x\nMemo:y\nこんにちは\n",
       {"TITLE:x", "MEMO:y", ":こんにちは"}},
      {"a space before the colon is another word", "GOTO :x\nEXIT:\n", {"GOTO :x"}},
      {"the full-width colon is text", "全角：コロン\nEXIT:\n", {":全角：コロン"}},
      {"label lines read on", "*:A\nauthor:me\nあ\n", {"*:A", "AUTHOR:me", ":あ"}},
      {"ideographic spaces stay", "　字下げ\n", {":　字下げ"}},
  };
  for (const Case& c : cases) {
    Play p(c.scenario);
    EXPECT_EQ(p.TakeRan(), c.firstStop) << c.name;
    EXPECT_FALSE(p.engine->Ended()) << c.name;
  }
}

TEST(Reader, LineEndsAreCrLfOrCrButNotLfAlone) {
  Harness h;
  // LF alone is no line end, so C and D arrive as one text line holding the newline. The last EXIT
  // has no line end at all.
  h.folder.WriteRaw("open.scn", "A\r\nB\rC\nD\r\nEXIT:");
  h.Start();
  EXPECT_EQ(h.TakeRan(), Ran({":A"}));
  h.Next();
  EXPECT_EQ(h.TakeRan(), Ran({":B"}));
  h.Next();
  EXPECT_EQ(h.TakeRan(), Ran({":C\nD"}));
  h.Next();
  EXPECT_TRUE(h.engine->Ended());
  EXPECT_TRUE(h.MessageTexts().empty()) << "EXIT without a line end is still EXIT";
}

TEST(Reader, AnUnrecognisedCommandWaitsForTheNextClick) {
  // 12:00 parses as the unknown command 12, which stops the chain as a text line does.
  Play p("12:00\nあ\nEXIT:\n");
  EXPECT_EQ(p.TakeRan(), Ran({"12:00"}));
  p.Next();
  EXPECT_EQ(p.TakeRan(), Ran({":あ"}));
}

TEST(Reader, RunningOffTheEndReportsTheMissingExit) {
  Play p("最後の行\n");
  EXPECT_EQ(p.TakeRan(), Ran({":最後の行"}));
  EXPECT_TRUE(p.MessageTexts().empty());
  // The error comes only when reading goes on past the last line, not when that line is shown.
  p.Next();
  ASSERT_EQ(p.MessageTexts(), std::vector<std::string>({kNoExit}));
  const auto& box = p.platform.messages[0];
  EXPECT_EQ(box.icon, MsgIcon::Warning);
  EXPECT_EQ(box.buttons, MsgButtons::Ok);
  EXPECT_EQ(box.title, "Zu.Rik");
  EXPECT_TRUE(p.engine->Ended());
  EXPECT_EQ(p.engine->globals.gQuitNow, kTrue);
  // Running off the end is treated as a scenario error: a warning box, the quit flag set, and a
  // diagnostic naming the file.
  EXPECT_EQ(p.platform.beeps, 0) << "an error closes without asking";
  ASSERT_FALSE(p.platform.diagnostics.empty());
  EXPECT_NE(p.platform.diagnostics.back().find("open.scn"), std::string::npos);
}

TEST(Reader, AFailingCommandNamesFileLineAndTextForTheAuthor) {
  Play p("TITLE:t\nWAIT:abc\n");
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>({kNoExit}));
  ASSERT_EQ(p.platform.diagnostics.size(), 1u);
  const std::string& d = p.platform.diagnostics[0];
  EXPECT_NE(d.find("open.scn:2:"), std::string::npos) << d;
  EXPECT_NE(d.find("WAIT:abc"), std::string::npos) << d;
}

TEST(Reader, RefusesToReadWhileSomethingOnScreenWaits) {
  struct Case {
    const char* name;
    void (*set)(MainWindowState&);
  } cases[] = {
      {"typing", [](MainWindowState& m) { m.mTypePos = 3; }},
      {"transition", [](MainWindowState& m) { m.mGclsMode = GclsMode::FadeOutStarting; }},
      {"choices", [](MainWindowState& m) { m.mSelecting = kTrue; }},
      {"bookmarks", [](MainWindowState& m) { m.mShioriOpen = kTrue; }},
  };
  for (const Case& c : cases) {
    Play p("あ\nい\nEXIT:\n");
    p.TakeRan();
    c.set(p.engine->window);
    // NextLine is called directly rather than through a click, so only the reader's own guard can
    // hold it back.
    NextLine(*p.engine);
    EXPECT_TRUE(p.TakeRan().empty()) << c.name;
  }
}

TEST(Labels, JumpsFindLabelsIgnoringLetterCase) {
  Play p(
      "goto:Start\n"
      "*: Start\n"
      "違う\n"
      "*:START\n"
      "一つ目\n"
      "*:start\n"
      "二つ目\n"
      "EXIT:\n");
  // The leading space makes *: Start another name, so the jump passes it and lands on the first of
  // the labels that match with case ignored.
  EXPECT_EQ(p.TakeRan(), Ran({"GOTO:Start", ":一つ目"}));
}

TEST(Labels, FullWidthLettersIgnoreCaseToo) {
  Play p("GOTO:ａｂｃ\nEXIT:\n*:ＡＢＣ\n着いた\n");
  // Case folding covers full-width Latin letters too, so ａｂｃ finds ＡＢＣ past the EXIT.
  EXPECT_EQ(p.TakeRan(), Ran({"GOTO:ａｂｃ", ":着いた"}));
}

TEST(Labels, AnEmptyLabelRewindsToTheFirstLine) {
  Play p("MEMO:始まり\nあ\nGOTO:\n");
  EXPECT_EQ(p.TakeRan(), Ran({"MEMO:始まり", ":あ"}));
  p.Next();
  // An empty label jumps to the first line, so MEMO runs again before the text stops.
  EXPECT_EQ(p.TakeRan(), Ran({"GOTO:", "MEMO:始まり", ":あ"}));
}

TEST(Labels, ALabelWrittenWithASpaceIsFoundByJumpsOnly) {
  Play p("GOTO:x\nEXIT:\n* :x\n着いた\n");
  EXPECT_EQ(p.TakeRan(), Ran({"GOTO:x", ":着いた"}));
  Play q("* :x\nあ\n");
  // The jump search accepts a space before the colon, as LabelOfLine does. Read in sequence,
  // though, the line parses as the command "* " and stops as unknown.
  EXPECT_EQ(q.TakeRan(), Ran({"* :x"})) << "in sequence it is an unrecognised command";
}

TEST(Labels, AMissingLabelEndsTheProgram) {
  Harness h;
  h.folder.WriteScenario("other.scn", "*:ELSEWHERE\nEXIT:\n");
  h.folder.WriteScenario("open.scn", "GOTO:ELSEWHERE\nEXIT:\n");
  h.Start();
  // Labels are searched in the current file only; other.scn holds ELSEWHERE, but the jump still
  // fails.
  EXPECT_EQ(h.MessageTexts(), std::vector<std::string>({kBadLabel}));
  EXPECT_EQ(h.platform.messages[0].icon, MsgIcon::Warning);
  EXPECT_TRUE(h.engine->Ended());
}

TEST(Reader, ALongChainOfCommandsRunsAsOneLoop) {
  // A million commands that read on between two waits must not deepen the stack.
  std::string scenario = "*:TOP\r\n";
  scenario.reserve(8'000'000);
  for (int i = 0; i < 1'000'000; ++i) scenario += "MEMO:x\r\n";
  scenario += "STOP:\r\nEXIT:\r\n";
  Harness h;
  h.folder.WriteRaw("open.scn", scenario);
  // Recording is turned off so the record does not grow by a million entries; only linesRun keeps
  // counting.
  h.platform.recordLines = false;
  h.Start();
  // One label, a million MEMO lines and STOP make 1,000,002. STOP waits, so EXIT never runs and
  // the engine stays open.
  EXPECT_EQ(h.platform.linesRun, 1'000'002);
  EXPECT_FALSE(h.engine->Ended());
}

}  // namespace
}  // namespace zurik
