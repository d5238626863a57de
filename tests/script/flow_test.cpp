/*
 * Drives whole scenarios through the test harness to check control flow: CALL and ENDCALL, RETURN,
 * WAIT, EXIT, SCN and the new-game menu command. Each test plays a script as open.scn. TakeRan
 * returns the lines run since it was last called, and Next clicks on, so each expectation covers
 * the chain of lines run between two stops. Text lines appear in that record with a leading colon,
 * and commands appear as written. Engine state is then read straight from its globals and window.
 */
#include <gtest/gtest.h>

#include "script/reader.h"
#include "support/harness.h"

namespace zurik {
namespace {

using Ran = std::vector<std::string>;

// The message expected when a scenario error ends play, here for an ENDCALL that no CALL came
// before.
const std::string kNoExit = "シナリオ記述エラー\n\nEXIT:がありません";

using Game = test::Harness;

TEST(Flow, CallComesBackToTheLineAfterItEveryTime) {
  Game g;
  g.Play(
      "CALL:SUB\n"
      "戻った\n"
      "GOTO:AGAIN\n"
      "*:SUB\n"
      "呼ばれた\n"
      "ENDCALL:\n"
      "*:AGAIN\n"
      "ENDCALL:\n");
  // First stop: CALL jumps to SUB, and the text line there stops the chain before ENDCALL runs.
  EXPECT_EQ(g.TakeRan(), Ran({"CALL:SUB", ":呼ばれた"}));
  g.Next();
  EXPECT_EQ(g.TakeRan(), Ran({"ENDCALL:", ":戻った"}));
  // GOTO:AGAIN lands on the second ENDCALL, which must still find the return point left by the
  // first CALL.
  g.Next();
  EXPECT_EQ(g.TakeRan(), Ran({"GOTO:AGAIN", "ENDCALL:", ":戻った"}))
      << "a later ENDCALL goes back to the same CALL";
}

TEST(Flow, EndCallBeforeAnyCallIsAScenarioError) {
  Game g;
  g.Play("ENDCALL:\n");
  EXPECT_EQ(g.MessageTexts(), std::vector<std::string>({kNoExit}));
  EXPECT_TRUE(g.engine->Ended());
}

TEST(Flow, EndCallInAnotherFileGoesToTheSameBytePosition) {
  Game g;
  // "CALL:S" and CR LF take bytes 0..7 of open.scn; "MEMO:a" and CR LF the same in next.scn.
  g.folder.WriteScenario("next.scn", "MEMO:a\n着いた\nENDCALL:\n");
  g.Play("CALL:S\nEXIT:\n*:S\nSCN:next.scn\n");
  EXPECT_EQ(g.TakeRan(), Ran({"CALL:S", "SCN:next.scn", "MEMO:a", ":着いた"}));
  g.Next();
  // The return point is a byte offset alone. CALL:S plus CR LF is 8 bytes, and offset 8 in
  // next.scn is the start of 着いた, not EXIT: of open.scn.
  EXPECT_EQ(g.TakeRan(), Ran({"ENDCALL:", ":着いた"}));
}

TEST(Flow, ReturnSetsAutoNextUnlessTheArgumentIsExactlyZero) {
  struct Case {
    std::string argument;
    Flag autoNext;
  } cases[] = {{"0", kFalse}, {"1", kTrue}, {"", kTrue}, {"00", kTrue}, {" 0", kTrue}};
  for (const Case& c : cases) {
    Game g;
    // The first RETURN:1 turns the flag on, so a kFalse result shows that the second line cleared
    // it.
    g.Play("RETURN:1\nRETURN:" + c.argument + "\nあ\n");
    EXPECT_EQ(g.engine->globals.gAutoNext, c.autoNext) << '"' << c.argument << '"';
  }
}

TEST(Flow, WaitTakesADecimalNumberOrFailsTheLine) {
  struct Case {
    std::string argument;
    bool ok;
    int32_t wait;
  } cases[] = {
      {"500", true, 500}, {" 20 ", true, 20}, {"-5", true, -5},  {"2147483647", true, INT32_MAX},
      {"abc", false, 0},  {"", false, 0},     {"12x", false, 0}, {"99999999999", false, 0}};
  for (const Case& c : cases) {
    Game g;
    g.Play("WAIT:" + c.argument + "\nあ\n");
    // A failing line ends the engine, so Ended is the only sign of failure checked here.
    EXPECT_EQ(g.engine->Ended(), !c.ok) << c.argument;
    if (c.ok) {
      EXPECT_EQ(g.engine->window.mWait, c.wait) << c.argument;
    }
  }
}

TEST(Flow, AnEffectPausesAndReadsOnOnlyUnderAutoNext) {
  struct Case {
    std::string setup;
    bool readsOn;
    uint64_t paused;
  } cases[] = {
      {"RETURN:0\nWAIT:500\n", false, 0},
      {"RETURN:1\nWAIT:500\n", true, 500},
      {"RETURN:1\nWAIT:-1\n", true, 0},  // a negative wait is no pause
  };
  for (const Case& c : cases) {
    Game g;
    // A text line keeps the game waiting, so the engine is still open for the effect's end.
    g.Play(c.setup + "待つ\n");
    g.TakeRan();
    // platform.now is the harness clock, and the difference across the call is how long
    // ContinueAfterEffect paused.
    const uint64_t before = g.platform.now;
    const Then then = ContinueAfterEffect(*g.engine);
    EXPECT_EQ(then == Then::ReadOn, c.readsOn) << c.setup;
    EXPECT_EQ(g.platform.now - before, c.paused) << c.setup;
  }
}

TEST(Flow, ExitEndsAtOnceWithoutAsking) {
  Game g;
  g.Play("EXIT:\n後\n");
  EXPECT_TRUE(g.engine->Ended());
  // EXIT shows no message and no beep, and the text line after it never runs.
  EXPECT_TRUE(g.platform.messages.empty());
  EXPECT_EQ(g.platform.beeps, 0);
  EXPECT_EQ(g.TakeRan(), Ran({"EXIT:"}));
}

TEST(Flow, TextLinesAndWaitingCommandsStopTheChain) {
  // A text line, a choice, several waiting commands and the unknown command FOO each stop reading,
  // so the record holds only TITLE:x and the stopper.
  for (const char* stop : {"text", "SELECT3:a|b", "LINER:", "LOAD:", "SAVE:", "SNOW:", "FOO:"}) {
    Game g;
    g.Play(std::string("TITLE:x\n") + stop + "\nMEMO:after\nEXIT:\n");
    const Ran ran = g.TakeRan();
    ASSERT_EQ(ran.size(), 2u) << stop;
    EXPECT_NE(ran.back(), "MEMO:after") << stop;
  }
}

TEST(Scn, OpensTheFileAtItsLabelOnAnEmptyPage) {
  Game g;
  g.folder.WriteScenario("rik_2.scn", "前\n*:MIDDLE\n中\nEXIT:\n");
  g.Play("SCN:rik_2.scn|MIDDLE\n");
  // The label line is the first one run after SCN, so 前 before it is skipped, and the text
  // position starts again at 0, 0.
  EXPECT_EQ(g.TakeRan(), Ran({"SCN:rik_2.scn|MIDDLE", ":中"}));
  EXPECT_EQ(g.engine->globals.gScnName, "rik_2.scn");
  EXPECT_EQ(g.engine->globals.gTextX, 0);
  EXPECT_EQ(g.engine->globals.gTextY, 0);
}

TEST(Scn, ClearsFlagsOnlyForTheOpeningFilesWrittenExactly) {
  struct Case {
    std::string target;
    bool clears;
  } cases[] = {{"open_l.scn", true}, {"open.scn", true}, {"OPEN_L.SCN", false}, {"rik.scn", false}};
  for (const Case& c : cases) {
    Game g;
    g.folder.WriteScenario("open_l.scn", "あ\n");
    g.folder.WriteScenario("rik.scn", "あ\n");
    g.Play("あ\nSCN:" + c.target + "\n");
    // Flags are filled after the first stop, so only the SCN line run by Next can change them.
    g.engine->globals.gFlags.fill(7);
    g.Next();
    ASSERT_FALSE(g.engine->Ended()) << c.target;
    for (int i : {0, 18, 19, 26, 27, 255}) {
      // Flags 19 through 26 survive even a clearing SCN; flags 18 and 27 check both edges of that
      // range.
      const bool kept = i >= 19 && i <= 26;
      EXPECT_EQ(g.engine->globals.gFlags[i], (c.clears && !kept) ? 0 : 7)
          << c.target << " flag " << i;
    }
  }
}

TEST(Scn, KeepsTheNamesLetterCaseWhenOnlyTheCaseDiffers) {
  Game g;
  g.folder.WriteScenario("rik_1.scn", "あ\nSCN:Rik_1.scn\n");
  g.Play("SCN:rik_1.scn\n");
  EXPECT_EQ(g.engine->globals.gScnName, "rik_1.scn");
  g.Next();
  EXPECT_EQ(g.engine->globals.gScnName, "rik_1.scn");
  // The file is found whatever the case of the name, and gScnName keeps the first spelling.
  EXPECT_FALSE(g.engine->Ended()) << "Rik_1.scn is found whatever the letter case on disk";
}

TEST(Scn, AMissingFileEndsTheProgramNamingIt) {
  Game g;
  g.Play("SCN:nothere.scn\n");
  EXPECT_EQ(g.MessageTexts(), std::vector<std::string>({"ファイル nothere.scn が見つかりません"}));
  // A missing scenario file is shown with the Stop icon, while scenario errors use Warning.
  EXPECT_EQ(g.platform.messages[0].icon, MsgIcon::Stop);
  EXPECT_TRUE(g.engine->Ended());
}

TEST(Scn, ReadsFilesNamedInShiftJisOrInFolders) {
  Game g;
  g.folder.WriteRaw("\x8f\xcd.scn", "\x82\xa0\r\nEXIT:\r\n");  // 章.scn holding あ, in Shift_JIS
  g.folder.WriteScenario("sub/Part.scn", "い\n");
  g.Play("SCN:章.scn\n");
  EXPECT_EQ(g.TakeRan(), Ran({"SCN:章.scn", ":あ"}));
  Game h;
  h.folder.WriteScenario("sub/Part.scn", "い\n");
  // Folders are written with a backslash, and both folder and file name match whatever their
  // letter case.
  h.Play("SCN:SUB\\part.SCN\n");
  EXPECT_EQ(h.TakeRan(), Ran({"SCN:SUB\\part.SCN", ":い"}));
}

TEST(NewGame, RunsScnOfTheOpeningWhateverIsOnScreen) {
  // While a line is typed the new file is opened at once, and its first line is read when the
  // reader goes on; once the line is shown it is read at once.
  for (bool typing : {true, false}) {
    Game g;
    g.folder.WriteScenario("open_l.scn", "最初から\n");
    g.Play("途中の長い行です\n");
    // Settle lets the line finish showing, for the second case.
    if (!typing) g.Settle();
    g.engine->globals.gFlags[3] = 9;
    g.engine->globals.gFlags[20] = 9;
    g.TakeRan();
    g.engine->MenuCommand("mnuNewGame");
    EXPECT_EQ(g.engine->globals.gScnName, "open_l.scn");
    // As with SCN to the opening file, flag 3 is cleared and flag 20, inside the kept range 19 to
    // 26, stays.
    EXPECT_EQ(g.engine->globals.gFlags[3], 0);
    EXPECT_EQ(g.engine->globals.gFlags[20], 9);
    if (typing) {
      EXPECT_TRUE(g.TakeRan().empty());
      g.Next();
    }
    EXPECT_EQ(g.TakeRan(), Ran({":最初から"})) << typing;
  }
}

}  // namespace
}  // namespace zurik
