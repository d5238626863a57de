#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/harness.h"

namespace zurik {
namespace {

using test::Harness;

// A game whose first line is a long text line, typed from the first tick on.
struct Typing : Harness {
  explicit Typing(uint32_t granularity) {
    std::string line;
    for (int i = 0; i < 200; ++i) line += "あ";
    folder.WriteScenario("open.scn", line + "\nEXIT:\n");
    engine->timerGranularity = granularity;
    Start();
  }
  int Typed() const { return engine->window.mTypePos - 1; }
  // Runs the timers as a busy desktop would: every pump comes `lateMs` after the tick was due.
  void PumpLate(uint64_t until, uint64_t lateMs) {
    while (platform.now < until) {
      platform.now = *engine->NextTimerDue() + lateMs;
      engine->PumpTimers();
    }
  }
};

TEST(Timers, TicksKeepToTheirScheduleWhenThePumpComesLate) {
  struct Case {
    uint32_t granularity;
    uint64_t late;
  } cases[] = {{16, 0}, {16, 1}, {16, 15}, {20, 1}, {20, 7}};
  for (const Case& c : cases) {
    Typing g(c.granularity);
    const uint64_t start = g.platform.now;
    const int before = g.Typed();
    g.PumpLate(start + 1000, c.late);
    const int expected = static_cast<int>((g.platform.now - c.late - start) / c.granularity);
    EXPECT_EQ(g.Typed() - before, expected)
        << "granularity " << c.granularity << ", pumps " << c.late << " ms late";
  }
}

TEST(Timers, AVeryLatePumpRunsOneTickAndKeepsTheGrid) {
  Typing g(16);
  const uint64_t due = *g.engine->NextTimerDue();
  const int before = g.Typed();
  g.platform.now = due + 5 * 16 + 3;
  g.engine->PumpTimers();
  EXPECT_EQ(g.Typed() - before, 1) << "the missed ticks do not come in a burst";
  EXPECT_EQ(*g.engine->NextTimerDue(), due + 6 * 16) << "the next tick stays on the grid";
}

TEST(Timers, WaitingForTheReaderWithoutMusicWakesOnlyForTheMark) {
  Typing g(16);
  g.Settle();
  ASSERT_EQ(g.engine->window.mTypePos, -1) << "the line waits for the reader";
  int wakes = 0;
  const uint64_t start = g.platform.now;
  while (g.platform.now < start + 3000) {
    g.platform.now = *g.engine->NextTimerDue();
    g.engine->PumpTimers();
    ++wakes;
  }
  // One blink every 300 ms; with no music to watch, the music timer's ticks are skipped.
  EXPECT_LE(wakes, 3000 / 300 + 2);
  EXPECT_GE(wakes, 3000 / 300 - 2);
}

TEST(Timers, SkippedTicksChangeNothingTheGameCanSee) {
  // The same reading, once with every tick run and once with idle ticks skipped: the same log
  // (every line at the same virtual time) and the same frames.
  struct Run {
    std::string log;
    int frames = 0;
    Image frame;
    std::vector<int> typed;  // characters shown shortly after each click
  };
  const auto play = [](bool skip) {
    std::ostringstream log;  // outlives the platform, which writes the event it holds at its end
    Harness h;
    h.platform.log.SetStream(&log);
    h.folder.WriteScenario("open.scn",
                           "いち\nに、さん\nWAIT:37\nRETURN:1\nGCLS:1\nし\nSNOW:\nご\nEXIT:\n");
    h.engine->skipIdleTicks = skip;
    h.Start();
    std::vector<int> typed;
    for (int wait : {130, 510, 333, 1200, 45, 2000}) {
      h.Advance(wait);
      h.Click();
      for (int step : {5, 15, 17}) {
        h.Advance(step);
        typed.push_back(h.engine->window.mTypePos);
      }
    }
    h.Advance(777);
    return Run{log.str(), h.platform.framesPresented, h.engine->ComposeFrame(), typed};
  };
  const Run every = play(false), skipping = play(true);
  EXPECT_EQ(every.log, skipping.log);
  EXPECT_EQ(every.frames, skipping.frames);
  EXPECT_TRUE(every.frame == skipping.frame);
  EXPECT_EQ(every.typed, skipping.typed);
}

}  // namespace
}  // namespace zurik
