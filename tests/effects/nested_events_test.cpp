/*
 * Tests what happens when the window's close box is used while the engine is inside a nested event
 * loop: between the frames of a slide, or in the waits of a blocking fade. NestedGame queues
 * window events on the recording platform as closures, and its close closure records how many
 * frames had been presented and lines run at that moment. An accepted close must leave those
 * counts unchanged, end the engine and show only the confirmation message. A refused close lets
 * the slide finish drawing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "effects/camera_game.h"

namespace zurik::test {
namespace {

// What the window delivers inside the engine's nested event loops, and what became of it.
struct NestedGame : CameraGame {
  // Stays -1 until the close closure runs, so a test can tell that the close was never delivered.
  int framesAtClose = -1;
  size_t linesAtClose = 0;

  // The slide's target picture: the scene equals it only if the slide ran to its last frame.
  NestedGame() { folder.WritePicture("full.bmp", Distinct(640, 480, 3)); }

  // The counts are taken before engine->CloseBox(), so anything drawn or read from then on shows
  // up as a difference.
  std::function<void()> CloseBox() {
    return [this] {
      framesAtClose = platform.framesPresented;
      linesAtClose = platform.ran.size();
      engine->CloseBox();
    };
  }
  // Input delivered ahead of the close, to check that a pending click and key do not read on past
  // it.
  std::function<void()> ClickAndEnter() {
    return [this] {
      engine->MouseDown(kLeftButton, 320, 240);
      engine->MouseUp(kLeftButton, 320, 240);
      engine->KeyDown(kKeyEnter);
    };
  }
  // Looks only at lines run after the close; an empty command word picks out text lines.
  bool RanAfterClose(const std::string& command) const {
    for (size_t i = linesAtClose; i < platform.ran.size(); ++i)
      if (platform.ran[i].command == command) return true;
    return false;
  }
};

TEST(NestedEvents, ACloseBetweenSlideFramesEndsTheSlideAndReadsNothingMore) {
  struct Case {
    const char* name;
    bool clickFirst;
  } cases[] = {{"close alone", false}, {"a click and a key, then the close", true}};
  for (const Case& c : cases) {
    NestedGame g;
    // Events are handed out in queue order, so the click and key come before the close.
    if (c.clickFirst) g.platform.pendingEvents.push_back(g.ClickAndEnter());
    g.platform.pendingEvents.push_back(g.CloseBox());
    // The queued answer replies to the confirmation; Ok accepts the close.
    g.platform.answers.push_back(MsgAnswer::Ok);
    // Under RETURN:1 the story reads on after an effect without a pause.
    g.Play({"RETURN:1", "SLID:0|full", "あと", "EXIT:"});
    EXPECT_TRUE(g.engine->Ended()) << c.name;
    ASSERT_GE(g.framesAtClose, 0) << c.name << ": the close was never delivered";
    EXPECT_EQ(g.platform.framesPresented, g.framesAtClose) << c.name << ": frames after the close";
    EXPECT_EQ(g.platform.ran.size(), g.linesAtClose) << c.name << ": lines read after the close";
    EXPECT_EQ(g.platform.messages.size(), 1u) << c.name << ": the confirmation only";
    // A scene different from full.bmp shows that the slide stopped before its last frame.
    EXPECT_NE(g.Scene().image, Distinct(640, 480, 3)) << c.name << ": the slide went on drawing";
  }
}

TEST(NestedEvents, ARefusedCloseLetsTheSlideFinish) {
  NestedGame g;
  g.platform.pendingEvents.push_back(g.CloseBox());
  // Cancel refuses the close, so nothing should stop the slide or the story.
  g.platform.answers.push_back(MsgAnswer::Cancel);
  g.Play({"SLID:0|full", "あと", "EXIT:"});
  EXPECT_FALSE(g.engine->Ended());
  EXPECT_EQ(g.Scene().image, Distinct(640, 480, 3)) << "the slide ran to its end";
}

TEST(NestedEvents, ACloseDuringABlockingFadeEndsItAtOnce) {
  for (const bool clickFirst : {false, true}) {
    NestedGame g;
    g.Play({"RETURN:1", "GCLS:1", "あと", "EXIT:"});
    // GCLS only waits for the transition timer here, so the engine has not ended yet.
    ASSERT_FALSE(g.engine->Ended());
    // The fade runs at the next tick of the transition timer; its waits deliver events.
    g.platform.deliverDuringSleep = true;
    if (clickFirst) g.platform.pendingEvents.push_back(g.ClickAndEnter());
    g.platform.pendingEvents.push_back(g.CloseBox());
    g.platform.answers.push_back(MsgAnswer::Ok);
    // Moving the clock on fires the timer; the fade's sleeps then hand out the queued events.
    g.Advance(200);
    EXPECT_TRUE(g.engine->Ended()) << "click first: " << clickFirst;
    ASSERT_GE(g.framesAtClose, 0);
    EXPECT_EQ(g.platform.framesPresented, g.framesAtClose) << "frames after the close";
    EXPECT_FALSE(g.RanAfterClose("")) << "the text line after the fade was read";
    EXPECT_EQ(g.platform.messages.size(), 1u) << "the confirmation only";
    // front() is read only when the check fails, that is, only when there is a diagnostic.
    EXPECT_TRUE(g.platform.diagnostics.empty()) << g.platform.diagnostics.front();
  }
}

}  // namespace
}  // namespace zurik::test
