/*
 * Tests how the game loads its settings at start and saves them at exit. The player name, font,
 * sound switches and text-speed switch come from the game's section of the settings file and feed
 * the globals, the menu checks and the name dialog. All seven keys are written back on CloseNow,
 * while other sections and unknown keys are kept. SettingsRun points the platform at a config
 * folder inside the game folder, optionally writes a stored file, and writes a scenario. AllKeys
 * builds the exact file the game writes, in its key order, with CRLF ends and code-page 932 text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/cp932.h"
#include "settings/settings.h"
#include "kernel/engine.h"
#include "kernel/menu.h"
#include "support/harness.h"
#include "dialogs/name_dialog.h"

namespace zurik {
namespace {

using test::Harness;

std::string Sjis(const std::string& utf8) {
  return EncodeCp932(utf8).value();
}

// A run of the game with its settings folder inside the game folder.
struct SettingsRun : Harness {
  std::string config;
  // When keep is false, no settings file exists at all, which is not the same as an empty file.
  explicit SettingsRun(const std::string& stored = "", bool keep = true) {
    config = folder.Path() + "config/";
    platform.configFolder = config;
    if (keep) folder.WriteRaw("config/QIRSOFT.INI", stored);
    folder.WriteScenario("open.scn", "あ\nEXIT:\n");
  }
  std::string Stored() const {
    std::ifstream in(config + "QIRSOFT.INI", std::ios::binary);
    // Reports "missing" when the file cannot be opened.
    if (!in) return "missing";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Checked(const char* item) { return FindMenuItem(engine->menus, item)->checked; }
};

// Keys in the order the game writes them: Name, Screen, Midi, Wave, CDDA, Chr, FontName. The name
// and font default to the game's defaults.
std::string AllKeys(const char* screen, const char* midi, const char* wave, const char* cdda,
                    const char* chr, const std::string& name = "晴彦",
                    const std::string& font = "ＭＳ ゴシック") {
  return "[ZU_RIK]\r\nName=" + Sjis(name) + "\r\nScreen=" + screen + "\r\nMidi=" + midi +
         "\r\nWave=" + wave + "\r\nCDDA=" + cdda + "\r\nChr=" + chr + "\r\nFontName=" + Sjis(font) +
         "\r\n";
}

// Without a file, every switch is on, and the name dialog already exists hidden, holding the
// default name and both sound checks. At exit, Screen is 0 and every switch is 1.
TEST(Settings, WithoutAFileTheDefaultsAndAtExitAllSevenKeys) {
  SettingsRun run("", false);
  run.Start();
  const Engine& e = *run.engine;
  EXPECT_EQ(e.globals.gPlayerName, "晴彦");
  EXPECT_EQ(e.globals.gFontName, "ＭＳ ゴシック");
  for (Flag f : {e.globals.gMidiOn, e.globals.gWaveOn, e.globals.gCddaOn, e.globals.gChrFast})
    EXPECT_EQ(f, kTrue);
  for (const char* item : {"mnuMidi", "mnuWave", "mnuCDDA", "mnuChr"})
    EXPECT_TRUE(run.Checked(item)) << item;
  EXPECT_TRUE(e.Part<NameDialog>().created);
  EXPECT_FALSE(e.Part<NameDialog>().visible);
  EXPECT_EQ(e.Part<NameDialog>().txtName, "晴彦");
  EXPECT_TRUE(e.Part<NameDialog>().chkMidi);
  EXPECT_TRUE(e.Part<NameDialog>().chkWave);
  run.engine->CloseNow();
  EXPECT_EQ(run.Stored(), AllKeys("0", "1", "1", "1", "1"));
}

// A switch is on when its value reads as a non-zero integer. "True" reads as 0, so it is off. A
// missing key falls back to on.
TEST(Settings, SwitchesAreOnForAnyNumberButZero) {
  const struct {
    const char* value;  // nullptr: the key is missing
    bool on;
  } cases[] = {{"1", true}, {"0", false}, {"True", false}, {"2", true}, {nullptr, true}};
  for (const auto& c : cases) {
    std::string file = "[ZU_RIK]\r\n";
    if (c.value)
      for (const char* key : {"Midi", "Wave", "CDDA", "Chr"})
        file += std::string(key) + "=" + c.value + "\r\n";
    SettingsRun run(file);
    run.Start();
    const Engine& e = *run.engine;
    const char* what = c.value ? c.value : "missing";
    for (Flag f : {e.globals.gMidiOn, e.globals.gWaveOn, e.globals.gCddaOn, e.globals.gChrFast})
      EXPECT_EQ(f, AsFlag(c.on)) << what;
    for (const char* item : {"mnuMidi", "mnuWave", "mnuCDDA", "mnuChr"})
      EXPECT_EQ(run.Checked(item), c.on) << what << " " << item;
    EXPECT_EQ(e.Part<NameDialog>().chkMidi, c.on) << what;
    EXPECT_EQ(e.Part<NameDialog>().chkWave, c.on) << what;
  }
}

// Blanks around the stored name are trimmed before it reaches the globals and the dialog's text
// box.
TEST(Settings, ANameIsReadTrimmedIntoTheGameAndTheNameDialog) {
  SettingsRun run("[ZU_RIK]\r\nName=  " + Sjis("美咲") + "  \r\n");
  run.Start();
  EXPECT_EQ(run.engine->globals.gPlayerName, "美咲");
  EXPECT_EQ(run.engine->Part<NameDialog>().txtName, "美咲");
}

// The story surfaces take the stored font at 18 points. A name that matches the design font only
// without regard to case leaves them on the design font, while the global keeps the stored
// spelling. The bookmark, init and next labels keep their own fonts in every case.
TEST(Settings, AStoredFontOtherThanTheDesignFontIsPutOnTheTextAtOnce) {
  const struct {
    const char* stored;
    const char* textFont;
  } cases[] = {{"ＭＳ ゴシック", "ＭＳ ゴシック"},
               {"ｍｓ ゴシック", "ＭＳ ゴシック"},  // the same name in another letter case
               {"ＭＳ 明朝", "ＭＳ 明朝"},
               {"どこにもない書体", "どこにもない書体"}};
  for (const auto& c : cases) {
    SettingsRun run("[ZU_RIK]\r\nFontName=" + Sjis(c.stored) + "\r\n");
    run.Start();
    const Controls& k = run.engine->controls;
    EXPECT_EQ(run.engine->globals.gFontName, c.stored);
    for (const Surface* s : {&k.PicText, &k.PicTextBuffer, &k.MainPicture, &k.lblSelect1[1],
                             &k.lblSelect3[0], &k.lblExit[0], &k.lblAddText[1]}) {
      EXPECT_EQ(s->font.name, c.textFont) << c.stored << " " << s->name;
      EXPECT_EQ(s->font.points, 18) << s->name;
    }
    EXPECT_EQ(k.PicShiori[0].font.name, "ＭＳ ゴシック") << "the bookmark screen keeps its font";
    EXPECT_EQ(k.lblInit[1].font.name, "ＭＳ ゴシック");
    EXPECT_EQ(k.lblNext[1].font.name, "ＭＳ Ｐゴシック");
  }
}

TEST(Settings, AFontThatIsNotInstalledStillShowsTheStoryText) {
  for (const char* font : {"どこにもない書体", "No Such Face"}) {
    SettingsRun run("[ZU_RIK]\r\nFontName=" + Sjis(font) + "\r\n");
    run.folder.WriteScenario("open.scn", "あいうえお\nEXIT:\n");
    run.Start();
    ASSERT_EQ(run.engine->controls.PicText.font.name, font);
    const Image before = run.engine->controls.PicText.image;
    run.TypeOut();
    const Image& after = run.engine->controls.PicText.image;
    int drawn = 0;
    for (size_t i = 0; i < after.Pixels().size(); ++i)
      drawn += after.Pixels()[i] != before.Pixels()[i];
    // Five characters with their shadows, in whatever face stands in for the missing one.
    EXPECT_GT(drawn, 5 * 20) << font;
    EXPECT_TRUE(run.platform.messages.empty()) << font;
    EXPECT_FALSE(run.engine->Ended()) << font;
  }
}

// Screen is stored from the mode in use: the 640 by 480 desktop gives full screen and 1. The next
// run ignores the stored 1, since the mode depends only on the desktop, and stores 0. The Chr
// switch turned off carries over to that run.
TEST(Settings, ChangesComeBackAtTheNextRunButTheScreenModeDoesNot) {
  SettingsRun first("", false);
  first.platform.desktop = {640, 480};
  first.Start();
  ASSERT_EQ(first.engine->globals.gFullScreen, kTrue);
  first.engine->MenuCommand("mnuChr");
  first.engine->CloseNow();
  EXPECT_EQ(first.Stored(), AllKeys("1", "1", "1", "1", "0"));

  SettingsRun second(first.Stored());
  second.Start();
  EXPECT_EQ(second.engine->globals.gChrFast, kFalse);
  EXPECT_FALSE(second.Checked("mnuChr"));
  EXPECT_EQ(second.engine->globals.gFullScreen, kFalse) << "the mode comes from the desktop alone";
  second.engine->CloseNow();
  EXPECT_EQ(second.Stored(), AllKeys("0", "1", "1", "1", "0"));
}

// The game's missing keys are appended after the existing ones in its section, before the blank
// line. The stored Midi=0 and the unknown key stay where they were, and the other sections are
// untouched.
TEST(Settings, OtherProgramsSectionsAndUnknownKeysAreKept) {
  const std::string stored = "[OTHER_GAME]\r\nName=" + Sjis("別のゲーム") +
                             "\r\n\r\n[ZU_RIK]\r\nName=" + Sjis("美咲") +
                             "\r\nExtra=kept\r\nMidi=0\r\n\r\n[LAST]\r\nX=1";
  SettingsRun run(stored);
  run.Start();
  run.engine->CloseNow();
  EXPECT_EQ(run.Stored(),
            "[OTHER_GAME]\r\nName=" + Sjis("別のゲーム") +
                "\r\n\r\n[ZU_RIK]\r\nName=" + Sjis("美咲") +
                "\r\nExtra=kept\r\nMidi=0\r\nScreen=0\r\nWave=1\r\nCDDA=1\r\nChr=1\r\n"
                "FontName=" +
                Sjis("ＭＳ ゴシック") + "\r\n\r\n[LAST]\r\nX=1");
}

// The config path is a plain file, so nothing can be saved there. Exactly one diagnostic names the
// settings file, the player gets no box, and the story still runs to its end.
TEST(Settings, AnUnwritableSettingsFolderIsReportedOnceAndTheGameGoesOn) {
  Harness h;
  h.folder.WriteRaw("not-a-folder", "");
  h.platform.configFolder = h.folder.Path() + "not-a-folder/";
  h.folder.WriteScenario("open.scn", "あ\nEXIT:\n");
  h.Start();
  EXPECT_EQ(h.engine->globals.gPlayerName, "晴彦");
  h.Next();
  EXPECT_TRUE(h.engine->Ended());
  ASSERT_EQ(h.platform.diagnostics.size(), 1u);
  EXPECT_NE(h.platform.diagnostics[0].find("QIRSOFT.INI"), std::string::npos);
  EXPECT_TRUE(h.platform.messages.empty()) << "the player is not bothered with it";
}

// Without the graphics library, the game ends at start and the settings file stays byte for byte
// as stored.
TEST(Settings, NothingIsReadOrWrittenBeforeTheGraphicsLibraryIsFound) {
  const std::string stored = "[ZU_RIK]\r\nName=" + Sjis("美咲") + "\r\n";
  SettingsRun run(stored);
  run.folder.Remove("libvorel32.so");
  run.Start();
  EXPECT_TRUE(run.engine->Ended());
  EXPECT_EQ(run.Stored(), stored);
}

}  // namespace
}  // namespace zurik
