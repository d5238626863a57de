/*
 * Tests how the game engine starts, shuts down and handles menu commands. Harness runs the engine
 * over a headless platform and a temporary game folder. It records captions, message boxes, menu
 * states, MCI commands, timers and the scenario lines that were run. Startup cases check the state
 * left behind, the full-screen choice, failures that end the program early and the handling of
 * bookmark files. Shutdown cases check the confirmation box and the teardown. They also check that
 * a step that throws is reported and the later steps still run.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "game/game.h"
#include "kernel/menu.h"
#include "support/harness.h"
#include "script/scenario_file.h"

namespace zurik {
namespace {

using test::GameFolder;
using test::Harness;
using Texts = std::vector<std::string>;

// A missing item is recorded as a failure, and a static empty item is returned so that callers can
// read its fields without a null check.
const MenuItem& Menu(Harness& h, const std::string& name) {
  const MenuItem* m = FindMenuItem(h.platform.menus, name);
  EXPECT_NE(m, nullptr) << name;
  static const MenuItem none;
  return m ? *m : none;
}

// A minimal started game: a title, one text line, then EXIT.
struct Started : Harness {
  Started() { Play("TITLE:t\nはじめ\nEXIT:\n"); }
};

// The first scenario line waits for the logo timer, so nothing has run until one timer granularity
// has passed.
TEST(Startup, ReadsTheFirstLineOneTickAfterTheWindowIsUp) {
  Harness h;
  h.folder.WriteScenario("open.scn", "はじめ\nEXIT:\n");
  h.Start("", false);
  EXPECT_EQ(h.platform.caption, "Zu.Rik Ver.1.01");
  EXPECT_TRUE(h.platform.lines.empty());
  EXPECT_TRUE(h.engine->timers[tmrLogo].enabled);
  h.Advance(h.engine->timerGranularity);
  ASSERT_EQ(h.TakeRan(), Texts({":はじめ"}));
  EXPECT_FALSE(h.engine->timers[tmrLogo].enabled) << "the first-line timer fires once";
  EXPECT_EQ(h.engine->globals.gScnName, "open.scn");
  // The test at the end of the shutdown cases shows gScnFile back at 0 once the scenario file has
  // been closed.
  EXPECT_EQ(h.engine->globals.gScnFile, 1);
}

TEST(Startup, LeavesTheStateAsTheGameExpects) {
  Started h;
  const Engine& e = *h.engine;
  EXPECT_EQ(e.globals.gAppPath, h.folder.Path());
  // The harness desktop is 1920x1080 by default, so this game runs in a window.
  EXPECT_EQ(e.globals.gScreenW, 1920);
  EXPECT_EQ(e.globals.gScreenH, 1080);
  // The open command is sent, but the headless platform has no CD drive, so mCdOpen stays false.
  EXPECT_EQ(e.window.mCdOpen, kFalse) << "no CD device here";
  EXPECT_EQ(h.platform.mciCommands, Texts({"open cdaudio shareable"}));
  ASSERT_TRUE(e.globals.gBackDC.has_value());
  EXPECT_EQ(e.globals.gBackDC->width, 640);
  EXPECT_EQ(e.globals.gBackDC->height, 480);
  for (uint8_t f : e.globals.gFlags) EXPECT_EQ(f, 0);

  // The interval and running state of each timer right after startup; tmrLogo has already fired
  // and stopped itself.
  struct TimerCase {
    const Timer& timer;
    uint32_t interval;
    bool running;
  } timers[] = {{e.timers[tmrText], 1, true},      {e.timers[tmrNext], 300, true},
                {e.timers[tmrGcls], 20, false},    {e.timers[tmrLogo], 1, false},
                {e.timers[tmrMidiChk], 500, true}, {e.timers[tmrJishin], 100, false},
                {e.timers[tmrSnow], 10, false}};
  for (const TimerCase& t : timers) {
    EXPECT_EQ(t.timer.interval, t.interval) << t.timer.name;
    EXPECT_EQ(t.timer.enabled, t.running) << t.timer.name;
  }
}

TEST(Startup, KnowsTheScenarioFilesByTheirBookmarkIndexes) {
  Started h;
  const auto& table = h.engine->globals.gScnTable;
  // gScnTable is indexed by bookmark index, and some slots hold an empty name; only a sample of
  // indexes is checked.
  const std::pair<int, const char*> expected[] = {{0, "open.scn"},
                                                  {1, "ending2.scn"},
                                                  {2, ""},
                                                  {3, "master.scn"},
                                                  {4, "rik.scn"},
                                                  {8, "rik_2.scn"},
                                                  {13, "rik_4.scn"},
                                                  {17, "rik_5d.scn"},
                                                  {20, "rik_6b.scn"},
                                                  {21, "ending.scn"},
                                                  {22, "open_l.scn"},
                                                  {23, ""},
                                                  {29, ""}};
  for (const auto& [index, name] : expected) EXPECT_EQ(table[index], name) << index;
}

// Full screen is chosen when the desktop width is 640 or its height is 480. 1024x480 therefore
// switches, but 641x481 does not. The last case wants full screen, but the switch fails.
TEST(Startup, ChoosesFullScreenFromTheDesktopSize) {
  struct Case {
    int width, height;
    bool fails;
    bool fullScreen;
  } cases[] = {{640, 400, false, true},
               {1024, 480, false, true},
               {1920, 1080, false, false},
               {641, 481, false, false},
               {640, 480, true, false}};
  for (const Case& c : cases) {
    Harness h;
    h.folder.WriteScenario("open.scn", "あ\n");
    h.platform.desktop = {c.width, c.height};
    h.platform.fullScreenFails = c.fails;
    h.Start();
    const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
    const Engine& e = *h.engine;
    EXPECT_EQ(e.globals.gFullScreen == kTrue, c.fullScreen) << name;
    // The menu states follow the desktop, even when the switch failed.
    const bool smallDesktop = c.width == 640 || c.height == 480;
    EXPECT_EQ(Menu(h, "mnuFullScreen").enabled, !smallDesktop) << name;
    EXPECT_EQ(Menu(h, "mnuWindow").enabled, smallDesktop) << name;
    // Full screen moves the scene and the text window one pixel down, hides the menu bar and skips
    // centring the window.
    EXPECT_EQ(e.controls.MainPicture.top, c.fullScreen ? 1 : 0) << name;
    EXPECT_EQ(e.controls.PicText.top, c.fullScreen ? 1 : 0) << name;
    EXPECT_EQ(h.platform.menuBarVisible, !c.fullScreen) << name;
    EXPECT_EQ(h.platform.centered, !c.fullScreen) << name;
  }
}

TEST(Startup, AMissingGraphicsLibraryStopsBeforeTheSettingsAreRead) {
  // The library is missing in two ways: the file is removed, or the platform fails to load it.
  // Either way startup stops before the settings are read. Only the shutdown's music stop reaches
  // MCI.
  for (auto broken : {false, true}) {
    Harness h;
    h.folder.WriteScenario("open.scn", "あ\n");
    if (broken)
      h.platform.libraryMode = HeadlessPlatform::LibraryMode::Broken;
    else
      h.folder.Remove("libvorel32.so");
    h.Start();
    EXPECT_EQ(h.MessageTexts(), Texts({"ファイル libvorel32.so が見つかりません"}));
    EXPECT_EQ(h.platform.messages[0].icon, MsgIcon::Stop);
    EXPECT_TRUE(h.engine->Ended());
    EXPECT_FALSE(h.engine->settingsLoaded) << "nothing read, so nothing may be written back";
    EXPECT_EQ(h.platform.mciCommands, Texts({"stop midifile"}))
        << "the CD was never opened; the shutdown stops the music all the same";
    EXPECT_TRUE(h.platform.lines.empty());
  }
}

// Unlike the missing library, a second instance sends no MCI command at all, not even the
// shutdown's music stop.
TEST(Startup, ASecondInstanceOnlySaysSo) {
  Harness h;
  h.folder.WriteScenario("open.scn", "あ\n");
  h.platform.anotherInstance = true;
  h.Start();
  ASSERT_EQ(h.MessageTexts(), Texts({"既に起動されています"}));
  EXPECT_EQ(h.platform.messages[0].icon, MsgIcon::None);
  EXPECT_EQ(h.platform.messages[0].title, "Zu.Rik Ver.1.01");
  EXPECT_TRUE(h.engine->Ended());
  EXPECT_FALSE(h.engine->settingsLoaded);
  EXPECT_TRUE(h.platform.mciCommands.empty());
}

TEST(Startup, NeedsTheOpeningFileWithoutACommandLinePath) {
  Harness h;
  h.Start();
  EXPECT_EQ(h.MessageTexts(), Texts({"ファイル open.scn が見つかりません"}));
  EXPECT_TRUE(h.engine->Ended());
}

TEST(Startup, TakesTheCommandLinePathInsteadOfTheOpeningFile) {
  Harness h;
  h.folder.WriteScenario("elsewhere/first.scn", "最初\nEXIT:\n");
  h.Start(h.folder.Path() + "elsewhere/first.scn");
  EXPECT_EQ(h.TakeRan(), Texts({":最初"}));
  // gScnName stays empty when the first file comes from the command line rather than the opening
  // file.
  EXPECT_EQ(h.engine->globals.gScnName, "");
  EXPECT_TRUE(h.platform.messages.empty());
}

TEST(Startup, ACommandLinePathThatCannotBeOpenedEndsCleanly) {
  Harness h;
  h.folder.WriteScenario("open.scn", "あ\n");
  const std::string path = h.folder.Path() + "missing.scn";
  h.Start(path);
  EXPECT_EQ(h.MessageTexts(), Texts({"ファイル " + path + " が見つかりません"}));
  EXPECT_TRUE(h.engine->Ended());
  EXPECT_TRUE(h.platform.lines.empty());
}

TEST(Startup, MakesReadOnlyBookmarkFilesWritable) {
  Harness h;
  h.folder.WriteScenario("open.scn", "あ\n");
  // A 12-byte bookmark file made read-only with 0444; startup must restore the owner's write bit
  // and must not create zurik0.sav.
  h.folder.WriteRaw("zurik1.sav", std::string(12, '\0'));
  const std::string saved = h.folder.Path() + "zurik1.sav";
  ASSERT_EQ(chmod(saved.c_str(), 0444), 0);
  h.Start();
  struct stat st;
  ASSERT_EQ(stat(saved.c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IWUSR);
  EXPECT_TRUE(st.st_mode & S_IRUSR);
  EXPECT_NE(stat((h.folder.Path() + "zurik0.sav").c_str(), &st), 0)
      << "a missing one stays missing";
}

// Cancel beeps, asks with a question box and changes nothing; the back buffer is kept, and the
// next step runs the scenario to its EXIT.
TEST(Shutdown, TheCloseBoxAsksFirstAndCancelChangesNothing) {
  Started h;
  h.TakeRan();
  h.platform.answers.push_back(MsgAnswer::Cancel);
  h.engine->CloseBox();
  ASSERT_EQ(h.MessageTexts(), Texts({"終了します。よろしいですか？"}));
  const auto& box = h.platform.messages[0];
  EXPECT_EQ(box.icon, MsgIcon::Question);
  EXPECT_EQ(box.buttons, MsgButtons::OkCancel);
  EXPECT_EQ(box.title, "Zu.Rik Ver.1.01");
  EXPECT_EQ(h.platform.beeps, 1);
  EXPECT_FALSE(h.engine->Ended());
  EXPECT_TRUE(h.engine->globals.gBackDC.has_value());
  h.Next();
  EXPECT_TRUE(h.engine->Ended()) << "the scenario goes on to its EXIT";
}

// After confirming, the teardown requests quit, drops the back buffer, closes the scenario file
// and stops every timer.
TEST(Shutdown, TheQuitMenuAsksTheSameAndOkEndsTheProgram) {
  Started h;
  h.engine->MenuCommand("mnuEnd");
  EXPECT_EQ(h.MessageTexts(), Texts({"終了します。よろしいですか？"}));
  EXPECT_TRUE(h.engine->Ended());
  EXPECT_TRUE(h.platform.quitRequested);
  EXPECT_FALSE(h.engine->globals.gBackDC.has_value());
  EXPECT_FALSE(h.engine->Part<ScenarioFile>().IsOpen());
  for (const Timer& t : h.engine->timers) EXPECT_FALSE(t.enabled) << t.name;
}

// A GOTO to a label that does not exist ends the program. A 640x480 desktop means full screen,
// which shutdown must undo; no question was asked, so there is no beep.
TEST(Shutdown, AfterAnErrorInFullScreenTheDesktopIsRestored) {
  Harness h;
  h.folder.WriteScenario("open.scn", "GOTO:nowhere\n");
  h.platform.desktop = {640, 480};
  h.Start();
  EXPECT_TRUE(h.engine->Ended());
  EXPECT_EQ(h.platform.beeps, 0);
  EXPECT_FALSE(h.platform.fullScreen);
}

// After CloseNow, a step, the Enter key and a second of time must run no lines and show no
// messages.
TEST(Shutdown, NothingRunsAfterTheWindowClosed) {
  Started h;
  h.engine->CloseNow();
  ASSERT_TRUE(h.engine->Ended());
  h.TakeRan();
  h.Next();
  h.engine->KeyDown(13);
  h.Advance(1000);
  EXPECT_TRUE(h.platform.lines.empty());
  EXPECT_TRUE(h.platform.messages.empty());
}

// Sound devices whose wave player fails when asked to stop.
struct BrokenWaveSound : SoundDevices {
  // The wave player throws from Stop so that shutdown's wave step fails. MIDI and CD use the
  // platform's silent devices.
  struct BrokenWave : SilentWave {
    void Stop() override { throw std::runtime_error("device gone"); }
  } wave;
  SilentSound& silent;
  explicit BrokenWaveSound(SilentSound& s) : silent(s) {}
  MidiSequencer& Midi() override { return silent.midi; }
  CdDrive& Cd() override { return silent.cd; }
  WavePlayer& Wave() override { return wave; }
};

// The engine is built by hand instead of through Harness so that the sound devices can be
// replaced. The failed step goes to diagnostics, and closing the file, dropping the back buffer
// and restoring the desktop still happen.
TEST(Shutdown, AFailingStepIsReportedAndTheRestStillRuns) {
  GameFolder folder;
  folder.WriteScenario("open.scn", "はじめ\nEXIT:\n");
  HeadlessPlatform platform;
  BrokenWaveSound broken(platform.silentSound);
  platform.sound = &broken;
  platform.programFolder = folder.Path();
  platform.echoDiagnostics = false;
  platform.desktop = {640, 480};  // full screen, so the last step restores the desktop
  Game engine(platform);
  engine.Start("");
  ASSERT_FALSE(engine.Ended());
  engine.CloseNow();
  EXPECT_TRUE(engine.Ended());
  EXPECT_TRUE(platform.quitRequested);
  EXPECT_EQ(platform.diagnostics, Texts({"shutdown: stopping the wave sound failed: device gone"}));
  EXPECT_EQ(engine.globals.gScnFile, 0) << "the scenario file is closed after the failed step";
  EXPECT_FALSE(engine.globals.gBackDC.has_value());
  EXPECT_FALSE(platform.fullScreen) << "the desktop is restored";
}

// An unknown command is only reported: the game goes on and no scenario line runs.
TEST(Menus, AMenuCommandTheEngineDoesNotKnowIsReported) {
  Started h;
  h.TakeRan();
  h.engine->MenuCommand("mnuNothing");
  EXPECT_FALSE(h.engine->Ended());
  EXPECT_EQ(h.platform.diagnostics, Texts({"unknown menu command: mnuNothing"}));
  EXPECT_TRUE(h.TakeRan().empty());
}

}  // namespace
}  // namespace zurik
