// Scenario files that are not what an author meant to write: binary garbage, lines of ten
// megabytes, bytes that are not Shift_JIS, loops that never wait for the player. Each gets the
// game's own message or a diagnostic for the author; none crashes or hangs the game.
#include <gtest/gtest.h>

#include <random>

#include "support/game_messages.h"
#include "support/harness.h"

namespace zurik {
namespace {

using test::Harness;
using Ran = std::vector<std::string>;

using test::kBadLabel;
using test::kNoExit;
using test::kQuitQuestion;

TEST(BadScenario, BinaryGarbageIsReadLineByLineUntilTheGamesMessageEndsIt) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    std::string garbage(8 * 1024, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    Harness h;
    h.folder.WriteRaw("open.scn", garbage);
    h.platform.echoDiagnostics = false;
    h.Start();
    // Garbage lines are story text (shown and waiting) or unknown commands (waiting); a click
    // reads on, until a failing line or the end of the file ends the game with its message.
    for (int click = 0; click < 2000 && !h.engine->Ended(); ++click) h.Next();
    ASSERT_TRUE(h.engine->Ended()) << "seed " << seed;
    ASSERT_EQ(h.platform.messages.size(), 1u) << "seed " << seed;
    const std::string& message = h.platform.messages[0].text;
    EXPECT_TRUE(message.rfind("シナリオ記述エラー", 0) == 0 || message.rfind("ファイル ", 0) == 0)
        << message;
    ASSERT_FALSE(h.platform.diagnostics.empty());
    EXPECT_EQ(h.platform.diagnostics.back().rfind("open.scn", 0), 0u)
        << h.platform.diagnostics.back();
  }
}

TEST(BadScenario, LinesOfTenMegabytesAreReadAsAnyOther) {
  constexpr size_t kTenMegabytes = 10 * 1024 * 1024;
  std::string text;
  for (size_t i = 0; i < kTenMegabytes / 2; ++i) text += "\x82\xA0";  // あ
  const struct {
    const char* what;
    std::string line;
    std::vector<std::string> messages;
    bool ended;    // the game ended at once (a message, or the EXIT after the line)
    bool clickOn;  // the game waits, and the next click reads the EXIT
  } cases[] = {
      // Typing it out would take the typewriter 32,766 ticks: the test stops at the wait.
      {"story text: cut to what the position can count", text, {}, false, false},
      {"an unknown command waits", "NOSUCH:" + std::string(kTenMegabytes, 'x'), {}, false, true},
      {"a jump to a label the file does not hold",
       "GOTO:" + std::string(kTenMegabytes, 'x'),
       {kBadLabel},
       true,
       false},
      {"spaces only: an empty text line", std::string(kTenMegabytes, ' '), {}, false, true},
      {"a comment", "MEMO:" + text, {}, true, false},
  };
  for (const auto& c : cases) {
    Harness h;
    h.platform.echoDiagnostics = false;
    h.folder.WriteRaw("open.scn", c.line + "\r\nEXIT:\r\n");
    h.Start();
    EXPECT_EQ(h.MessageTexts(), c.messages) << c.what;
    EXPECT_EQ(h.engine->Ended(), c.ended) << c.what;
    EXPECT_LE(h.engine->window.mText.size(), 32766u) << c.what;
    if (c.clickOn) {
      h.Next();
      EXPECT_TRUE(h.engine->Ended()) << c.what << ": the next click reads the EXIT";
      EXPECT_EQ(h.MessageTexts(), c.messages) << c.what;
    }
  }
}

TEST(BadScenario, BytesThatAreNotShiftJisShowAsReplacementCharacters) {
  const struct {
    const char* what;
    std::string line;
    std::string ran;
  } cases[] = {
      {"a lead byte at the end of the line", "\x82\xA0\x82", ":あ\uFFFD"},
      {"a lead byte before a byte that cannot follow it", "\x82\x20x", ":\uFFFD x"},
      {"a byte no character starts with",
       "a\x80"
       "b",
       ":a\uFFFDb"},
  };
  for (const auto& c : cases) {
    Harness h;
    h.platform.echoDiagnostics = false;
    h.folder.WriteRaw("open.scn", c.line + "\r\nEXIT:\r\n");
    h.Start();
    EXPECT_EQ(h.TakeRan(), Ran({c.ran})) << c.what;
    h.Next();
    EXPECT_EQ(h.TakeRan(), Ran({"EXIT:"})) << c.what;
    EXPECT_TRUE(h.platform.messages.empty()) << c.what;
  }

  Harness missing;
  missing.platform.echoDiagnostics = false;
  missing.folder.WriteRaw("open.scn", "GRP:\x81\x20.bmp\r\nEXIT:\r\n");
  missing.Start();
  ASSERT_EQ(missing.platform.messages.size(), 1u);
  EXPECT_EQ(missing.platform.messages[0].text.rfind("ファイル ", 0), 0u)
      << "an undecodable file name is a missing file";
}

// A loop that never reaches a wait keeps the window alive: a close asked for while it runs is
// answered with the game's confirmation, and OK ends the game there.
TEST(BadScenario, ALoopWithoutAWaitStillClosesWhenAsked) {
  const struct {
    const char* what;
    std::string scenario;
    bool afterClick;  // the loop starts at the click after the first line
  } cases[] = {
      {"from the first line", "FLAG:1|ON\n*:a\nFLAG:1|ON|a\n", false},
      {"between two waits", "あ\n*:a\nFLAG:2|OFF|a\nい\nEXIT:\n", true},
      {"through a comment and a comparison", "*:a\nMEMO:x\nFLAG:3|=0|a\n", false},
  };
  for (const auto& c : cases) {
    Harness h;
    h.platform.recordLines = false;
    h.folder.WriteScenario("open.scn", c.scenario);
    const auto askToClose = [&h] {
      h.platform.pendingEvents.push_back([&h] { h.engine->CloseBox(); });
    };
    if (c.afterClick) {
      h.Start();
      ASSERT_FALSE(h.engine->Ended()) << c.what;
      askToClose();
      h.Next();
    } else {
      askToClose();
      h.Start();
    }
    EXPECT_TRUE(h.engine->Ended()) << c.what;
    EXPECT_EQ(h.MessageTexts(), std::vector<std::string>({kQuitQuestion})) << c.what;
    EXPECT_GT(h.platform.linesRun, 4000) << c.what;
  }

  // Cancel goes back to the loop, which goes on until the next close.
  Harness h;
  h.platform.recordLines = false;
  h.folder.WriteScenario("open.scn", "FLAG:1|ON\n*:a\nFLAG:1|ON|a\n");
  h.platform.answers = {MsgAnswer::Cancel, MsgAnswer::Ok};
  int64_t cancelledAt = 0;
  h.platform.pendingEvents.push_back([&] {
    h.engine->CloseBox();
    cancelledAt = h.platform.linesRun;
    // The next close comes at a later turn of the window, not within this one.
    h.platform.onOverTime = [&] {
      if (h.platform.linesRun > cancelledAt) h.engine->CloseBox();
    };
    h.platform.deadline = std::chrono::steady_clock::now();
  });
  h.Start();
  EXPECT_TRUE(h.engine->Ended());
  EXPECT_EQ(h.MessageTexts(), std::vector<std::string>({kQuitQuestion, kQuitQuestion}));
  EXPECT_GE(h.platform.linesRun, cancelledAt + 4000) << "the loop went on after Cancel";
}

}  // namespace
}  // namespace zurik
