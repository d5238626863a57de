#include <gtest/gtest.h>

#include "kernel/engine.h"
#include "text/text_game.h"

namespace zurik {
namespace {

using test::TextGame;

bool MarkShown(const TextGame& g) {
  const LabelPair& mark = g.engine->controls.lblNext;
  EXPECT_EQ(mark[0].visible, mark[1].visible) << "shadow and face blink together";
  return mark[1].visible;
}

TEST(NextMark, StandsAfterTheLastCharacterAndBlinksEvery300Ms) {
  TextGame g;
  g.Play({"あい"});
  g.TypeOut();
  const LabelPair& mark = g.engine->controls.lblNext;
  EXPECT_EQ((Point{mark[1].left, mark[1].top}), (Point{48, 0}));
  EXPECT_EQ((Point{mark[0].left, mark[0].top}), (Point{50, 2}));
  EXPECT_EQ(mark[1].caption, "▼");
  EXPECT_FALSE(MarkShown(g)) << "hidden when placed";
  // The line ends at 64 ms; the mark's timer ticks at 300, 600, ...
  std::vector<bool> shown;
  for (int i = 0; i < 6; ++i) {
    g.Advance(300);
    shown.push_back(MarkShown(g));
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST(NextMark, HiddenWhileALineIsTyped) {
  TextGame g;
  g.Play({"あい", std::string(40, 'a')});
  g.TypeOut();
  g.Advance(300);
  ASSERT_TRUE(MarkShown(g));
  g.GoOn();
  g.Advance(g.engine->timerGranularity);
  EXPECT_FALSE(MarkShown(g)) << "the first tick of the next line hides it";
  // 40 ticks of 16 ms span a tick of the mark's timer.
  for (int tick = 0; g.engine->window.mTypePos > 0; ++tick) {
    ASSERT_LT(tick, 100) << "the line was not typed out";
    g.Advance(g.engine->timerGranularity);
    if (g.engine->window.mTypePos > 0) {
      ASSERT_FALSE(MarkShown(g));
    }
  }
}

// While the story waits, only the blinking mark shows new frames; with nothing to show, none.
TEST(NextMark, WaitingShowsAFrameOnlyForEachBlink) {
  TextGame g;
  g.Play({"あい"});
  g.TypeOut();
  g.Advance(300);
  const int before = g.platform.framesPresented;
  g.Advance(3000);
  EXPECT_EQ(g.platform.framesPresented - before, 10);

  TextGame idle;
  idle.Play({"UNKNOWN:stops here"});
  const int idleBefore = idle.platform.framesPresented;
  idle.Advance(3000);
  EXPECT_EQ(idle.platform.framesPresented, idleBefore);
}

}  // namespace
}  // namespace zurik
