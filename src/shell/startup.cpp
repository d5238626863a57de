/*
 * Runs the main window's start-up. The graphics library is found and loaded, a second instance is
 * turned away and the settings are read. The screen mode is then chosen, the controls laid out,
 * the CD opened and the first scenario opened. The one-shot logo timer is started last; its tick
 * reads the first line. Failures on the way end the program through FileMissing or QuitNow.
 */
#include <string>

#include "bookmarks/shiori_file.h"
#include "bookmarks/shiori_screen.h"
#include "shell/engine.h"
#include "shell/geometry.h"
#include "shell/graphics_library.h"
#include "shell/layout.h"
#include "shell/lifecycle.h"
#include "shell/menu.h"
#include "shell/services.h"
#include "script/reader.h"
#include "settings/display.h"
#include "settings/name_dialog.h"
#include "settings/settings.h"
#include "sound/sound.h"
#include "text/input.h"

namespace zurik {

namespace {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 1;

// Clears the read-only bit of each bookmark file that exists and keeps its other attributes; the
// XOR runs only when the bit is set, so it always clears it.
void FixBookmarkAttributes(Engine& e) {
  for (int i = 0; i < kShioriSlots; ++i) {
    const std::string path = ShioriPath(e, ShioriName(i));
    if (!FileExists(e, path)) continue;
    const auto attributes = e.platform.GetAttributes(path);
    if (attributes && (*attributes & kAttrReadOnly))
      e.platform.SetAttributes(path, *attributes ^ kAttrReadOnly);
  }
}

// Both failure paths end the program and never return here.
void OpenFirstScenario(Engine& e, const std::string& argument) {
  if (!argument.empty()) {
    // A path given on the command line is taken as it is, and gScnName stays empty.
    if (!OpenScenarioFile(e, argument, argument)) {
      e.platform.Diagnostic(argument + ": cannot open the scenario file");
      e.MessageBox("ファイル " + argument + " が見つかりません", "Zu.Rik", MsgIcon::Stop,
                   MsgButtons::Ok);
      QuitNow(e);
    }
    return;
  }
  const std::string path = DataPath(e, "open.scn");
  e.g.gScnName = "open.scn";
  if (!OpenScenarioFile(e, path, "open.scn")) {
    e.platform.Diagnostic(path + ": cannot read the scenario file");
    FileMissing(e, "open.scn");
  }
}

}  // namespace

std::string VersionNumber() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         std::to_string(kVersionRevision);
}

std::string VersionCaption() {
  return "Zu.Rik Ver." + VersionNumber();
}

void Form_Load(Engine& e, const std::string& scenarioArgument) {
  e.g.gAppPath = e.platform.GameFolder();

  const std::string library = e.platform.GraphicsLibraryName();
  const std::string libraryPath = AppFolder(e) + library;
  // A missing file and a file that does not load both end with the same message naming the
  // library.
  if (!FileExists(e, libraryPath)) {
    e.platform.Diagnostic(libraryPath + ": the graphics library is missing");
    FileMissing(e, library);
  }
  e.vorel = e.platform.LoadGraphicsLibrary(libraryPath);
  if (!e.vorel) {
    e.platform.Diagnostic(libraryPath + ": not a usable graphics library");
    FileMissing(e, library);
  }

  e.caption = VersionCaption();
  e.platform.SetCaption(e.caption);

  // This happens before the settings are loaded, and Form_Unload is not run, so nothing is
  // written.
  if (e.platform.AnotherInstanceRunning()) {
    e.MessageBox("既に起動されています", e.caption, MsgIcon::None, MsgButtons::Ok);
    e.ended = true;
    e.platform.Quit();
    throw EngineQuit{};
  }

  CreateNameDialog(e);
  LoadSettings(e);

  // The desktop size is kept in gScreenW and gScreenH, and Form_Unload switches back to it when
  // leaving full screen.
  const Size desktop = e.platform.DesktopSize();
  e.g.gScreenW = desktop.width;
  e.g.gScreenH = desktop.height;
  if (e.g.gScreenW == kSceneWidth || e.g.gScreenH == kSceneHeight) {
    e.g.gFullScreen = kTrue;
    // The menu item for the mode already in use is disabled.
    SetMenuEnabled(e, "mnuFullScreen", false);
    ChangeResolution(e, kSceneWidth, kSceneHeight);
  } else {
    SetMenuEnabled(e, "mnuWindow", false);
  }

  e.m.mWait = 0;
  e.m.mSelRow = 0;

  LayOutWindow(e);

  e.g.gFlags.fill(0);

  e.m.mCdOpen = AsFlag(SendMci(e, "open cdaudio shareable") == 0);
  if (e.m.mCdOpen == kTrue) e.g.gCdTracks = CountCdTracks(e);

  OpenFirstScenario(e, scenarioArgument);

  if (e.g.gFullScreen == kTrue) {
    e.platform.MoveWindow({0, 0});
    SetBorderless(e, false);
    ShowMenuBar(e, false);
    // In full screen both pictures move down one pixel and take the scene size.
    Move(e.c.MainPicture, 0, 1, kSceneWidth, kSceneHeight);
    Move(e.c.PicText, 0, 1, kSceneWidth, kSceneHeight);
  } else {
    e.platform.CenterWindow();
  }

  // The scene copy is made after the full-screen moves, so it gets MainPicture's final size,
  // filled with black.
  e.g.gBackDC = Image(e.c.MainPicture.width, e.c.MainPicture.height, kBlack);

  FixBookmarkAttributes(e);
  e.rnd.Seed(e.platform.RandomSeed());
  InitScnTable(e);
  // Started after everything above is set up; tmrLogo_Timer reads the first line and then stops
  // it.
  StartTimer(e, e.t.tmrLogo);
}

void tmrLogo_Timer(Engine& e) {
  NextLine(e);
  StopTimer(e.t.tmrLogo);
}

void mnuEnd_Click(Engine& e) {
  CloseMainWindow(e);
}

void mnuNewGame_Click(Engine& e) {
  // The liner screen would stay over the title and, refusing every click, keep it from being
  // read; it is closed first, without going on to its return scenario.
  if (e.m.mLinerMode == kTrue) {
    CloseScreenOverScene(e);
    e.m.mLinerMode = kFalse;
  }
  RunCommand(e, "SCN", "open_l.scn");
}

}  // namespace zurik
