/*
 * Tests the name dialog opened from the options menu. It shows the current player name. OK accepts
 * any non-empty typed name, closes and destroys the dialog, and applies the music and sound
 * switches again. Cancel changes nothing. While the dialog is up, the game window ignores clicks,
 * keys and menus, but the typewriter keeps typing. NameDialogGame plays a long first line so the
 * typing is still in progress, and TakeMci empties the recorded media commands so each check sees
 * only what was sent after the last call.
 */
#include <gtest/gtest.h>

#include "kernel/engine.h"
#include "support/harness.h"
#include "dialogs/name_dialog.h"

namespace zurik {
namespace {

using test::Harness;

struct NameDialogGame : Harness {
  // A long first line keeps the typewriter busy long enough to show that it runs under the dialog.
  NameDialogGame() { Play("長い一行目の文章がここに続いていく。\nEXIT:\n"); }
  void Open() {
    engine->MenuCommand("mnuOption");
    ASSERT_TRUE(platform.dialog);
    ASSERT_EQ(platform.dialog->id, DialogId::Name);
  }
  // Returns the commands recorded so far and leaves the record empty.
  std::vector<std::string> TakeMci() { return std::exchange(platform.mciCommands, {}); }
};

// OK closes the dialog part outright, so it is no longer created, rather than just hiding it.
TEST(NameDialog, OpensWithTheNameAndOkTakesTheTypedOne) {
  NameDialogGame g;
  g.Open();
  EXPECT_EQ(g.platform.dialog->text, "晴彦");
  EXPECT_TRUE(g.engine->Part<NameDialog>().visible);
  g.engine->DialogOk("太郎");
  EXPECT_EQ(g.engine->globals.gPlayerName, "太郎");
  EXPECT_FALSE(g.platform.dialog);
  EXPECT_FALSE(g.engine->dialog);
  EXPECT_FALSE(g.engine->Part<NameDialog>().created) << "closed, not hidden";
}

// OK always stops the MIDI file and plays it again only when MIDI is on. It sends a wave stop only
// when waves are off, and enables the MIDI watch timer exactly when MIDI is on. The switches and
// the name come out unchanged.
TEST(NameDialog, OkAppliesTheSoundSwitchesAgain) {
  const struct {
    bool midi, wave;
    std::vector<std::string> mci;
    std::vector<std::string> waves;
  } cases[] = {
      {true, true, {"stop midifile", "play midifile"}, {}},
      {false, true, {"stop midifile"}, {}},
      {true, false, {"stop midifile", "play midifile"}, {"stop"}},
  };
  for (const auto& c : cases) {
    NameDialogGame g;
    Engine& e = *g.engine;
    e.globals.gMidiOn = AsFlag(c.midi);
    e.globals.gWaveOn = AsFlag(c.wave);
    g.Open();
    // Drops the commands and wave calls from startup and from opening, so only those caused by OK
    // are compared.
    g.TakeMci();
    g.platform.waveCalls.clear();
    e.DialogOk("晴彦");
    const std::string what = std::string("midi ") + (c.midi ? "on" : "off");
    EXPECT_EQ(g.TakeMci(), c.mci) << what;
    EXPECT_EQ(g.platform.waveCalls, c.waves) << what;
    EXPECT_EQ(e.timers[tmrMidiChk].enabled, c.midi) << what;
    EXPECT_EQ(e.globals.gMidiOn, AsFlag(c.midi));
    EXPECT_EQ(e.globals.gWaveOn, AsFlag(c.wave));
    EXPECT_EQ(e.globals.gPlayerName, "晴彦");
  }
}

// The MIDI watch timer follows the switch on every OK, not only the first one.
TEST(NameDialog, OkWithMidiOffStopsTheMusicWatchAndAnOkWithItOnStartsItAgain) {
  NameDialogGame g;
  Engine& e = *g.engine;
  e.globals.gMidiOn = kFalse;
  g.Open();
  e.DialogOk("晴彦");
  ASSERT_FALSE(e.timers[tmrMidiChk].enabled);
  e.globals.gMidiOn = kTrue;
  g.Open();
  e.DialogOk("晴彦");
  EXPECT_TRUE(e.timers[tmrMidiChk].enabled);
}

// An empty name brings up one Stop box with an OK button, leaves the dialog open and keeps the old
// name. A single blank is not trimmed away and is taken as a name.
TEST(NameDialog, AnEmptyNameIsRefusedAndBlanksAreAName) {
  NameDialogGame g;
  g.Open();
  g.engine->DialogOk("");
  ASSERT_EQ(g.platform.messages.size(), 1u);
  const auto& box = g.platform.messages[0];
  EXPECT_EQ(box.text, "名前を入力して下さい。");
  EXPECT_EQ(box.title, "Zu.Rik");
  EXPECT_EQ(box.icon, MsgIcon::Stop);
  EXPECT_EQ(box.buttons, MsgButtons::Ok);
  EXPECT_TRUE(g.platform.dialog) << "the dialog stays up";
  EXPECT_EQ(g.engine->globals.gPlayerName, "晴彦");

  g.engine->DialogOk(" ");
  EXPECT_EQ(g.engine->globals.gPlayerName, " ");
  EXPECT_FALSE(g.platform.dialog);
}

// Cancel sends no media commands and leaves the MIDI watch running. Reopening shows the stored
// name, not anything typed before.
TEST(NameDialog, CancelChangesNothingAndTheNextOpeningStartsAfresh) {
  NameDialogGame g;
  g.Open();
  g.TakeMci();
  g.engine->DialogCancel();
  EXPECT_FALSE(g.platform.dialog);
  EXPECT_EQ(g.engine->globals.gPlayerName, "晴彦");
  EXPECT_TRUE(g.TakeMci().empty());
  EXPECT_TRUE(g.engine->timers[tmrMidiChk].enabled);
  g.Open();
  EXPECT_EQ(g.platform.dialog->text, "晴彦");
}

// Waves switched off from the menu stay off after OK, so the dialog does not restore a switch
// state it captured earlier.
TEST(NameDialog, ASwitchMadeInTheMenuIsNotUndoneByTheDialog) {
  NameDialogGame g;
  Engine& e = *g.engine;
  e.MenuCommand("mnuWave");
  ASSERT_EQ(e.globals.gWaveOn, kFalse);
  g.Open();
  e.DialogOk("晴彦");
  EXPECT_EQ(e.globals.gWaveOn, kFalse);
}

TEST(NameDialog, TheWindowTakesNoInputWhileItIsUpButTheStoryTypesOn) {
  NameDialogGame g;
  Engine& e = *g.engine;
  // Clears what the game has run so far, so the final check sees only what happens after the
  // dialog.
  g.TakeRan();
  const int typed = e.window.mTypePos;
  ASSERT_GT(typed, 0);
  g.Open();
  g.Advance(200);
  EXPECT_GT(e.window.mTypePos, typed) << "the typewriter runs under the dialog";
  // With the text fully typed, the click, Enter and the end menu item would normally advance or
  // end the game, but none of them get through. After Cancel, one click runs the next line.
  g.TypeOut();
  g.Click();
  e.KeyDown(kKeyEnter);
  e.MenuCommand("mnuEnd");
  EXPECT_TRUE(g.TakeRan().empty()) << "neither click, key nor menu reached the game";
  EXPECT_TRUE(g.platform.messages.empty());
  e.DialogCancel();
  g.Click();
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{"EXIT:"});
}

// Closing the window with an OK answer queued ends the game. A later DialogOk has no effect.
TEST(NameDialog, ClosingTheWindowWhileItIsUpEndsTheGame) {
  NameDialogGame g;
  g.Open();
  g.platform.answers.push_back(MsgAnswer::Ok);
  g.engine->CloseBox();
  EXPECT_TRUE(g.engine->Ended());
  g.engine->DialogOk("太郎");
  EXPECT_EQ(g.engine->globals.gPlayerName, "晴彦") << "nothing runs after the close";
}

}  // namespace
}  // namespace zurik
