#include <string>

#include "bookmarks/shiori_file.h"
#include "bookmarks/shiori_screen.h"
#include "kernel/engine.h"
#include "liner/liner.h"
#include "kernel/geometry.h"
#include "kernel/graphics_library.h"
#include "game/layout.h"
#include "game/startup.h"
#include "kernel/version.h"
#include "kernel/menu.h"
#include "kernel/files.h"
#include "kernel/window_close.h"
#include "script/reader.h"
#include "display/display.h"
#include "dialogs/name_dialog.h"
#include "game/settings_sections.h"
#include "game/language_menu.h"
#include "sound/sound.h"

namespace zurik {

namespace {

// A bookmark made read-only outside the game is made writable again at every start, as the game
// does, so a later save over it succeeds.
void FixBookmarkAttributes(Engine& e) {
  for (int i = 0; i < kShioriSlots; ++i) {
    const std::string path = ShioriPath(e, ShioriName(i));
    if (!FileExists(e, path)) continue;
    const auto attributes = e.platform.GetAttributes(path);
    if (attributes && (*attributes & kAttrReadOnly))
      e.platform.SetAttributes(path, *attributes ^ kAttrReadOnly);
  }
}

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
  e.globals.gScnName = "open.scn";
  if (!OpenScenarioFile(e, path, "open.scn")) {
    e.platform.Diagnostic(path + ": cannot read the scenario file");
    FileMissing(e, "open.scn");
  }
}

}  // namespace

void Form_Load(Engine& e, const std::string& scenarioArgument) {
  e.globals.gAppPath = e.platform.GameFolder();

  const std::string library = e.platform.GraphicsLibraryName();
  const std::string libraryPath = AppFolder(e) + library;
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

  if (e.platform.AnotherInstanceRunning()) {
    e.MessageBox("既に起動されています", e.caption, MsgIcon::None, MsgButtons::Ok);
    e.ended = true;
    e.platform.Quit();
    throw EngineQuit{};
  }

  CreateNameDialog(e);
  LoadSettings(e);
  StartLanguage(e);

  const Size desktop = e.platform.DesktopSize();
  e.globals.gScreenW = desktop.width;
  e.globals.gScreenH = desktop.height;
  // Either side matching is enough to start in full screen: the game asks with an "or".
  if (e.globals.gScreenW == kSceneWidth || e.globals.gScreenH == kSceneHeight) {
    e.globals.gFullScreen = kTrue;
    SetMenuEnabled(e, "mnuFullScreen", false);
    ChangeResolution(e, kSceneWidth, kSceneHeight);
  } else {
    SetMenuEnabled(e, "mnuWindow", false);
  }

  e.window.mWait = 0;
  e.window.mSelRow = 0;

  LayOutWindow(e);

  e.globals.gFlags.fill(0);

  e.window.mCdOpen = AsFlag(SendMci(e, "open cdaudio shareable") == 0);
  if (e.window.mCdOpen == kTrue) e.globals.gCdTracks = CountCdTracks(e);

  OpenFirstScenario(e, scenarioArgument);

  if (e.globals.gFullScreen == kTrue) {
    e.platform.MoveWindow({0, 0});
    SetBorderless(e, false);
    ShowMenuBar(e, false);
    Move(e.controls.MainPicture, 0, 1, kSceneWidth, kSceneHeight);
    Move(e.controls.PicText, 0, 1, kSceneWidth, kSceneHeight);
  } else {
    e.platform.CenterWindow();
  }

  e.globals.gBackDC = Image(e.controls.MainPicture.width, e.controls.MainPicture.height, kBlack);

  FixBookmarkAttributes(e);
  e.rnd.Seed(e.platform.RandomSeed());
  InitScnTable(e);
  StartTimer(e, e.timers[tmrLogo]);
}

void tmrLogo_Timer(Engine& e) {
  NextLine(e);
  StopTimer(e.timers[tmrLogo]);
}

void mnuEnd_Click(Engine& e) {
  CloseMainWindow(e);
}

void mnuNewGame_Click(Engine& e) {
  // The liner screen would stay over the title and, refusing every click, keep it from being
  // read; it is closed first, without going on to its return scenario.
  if (e.window.mLinerMode == kTrue) {
    CloseScreenOverScene(e);
    e.window.mLinerMode = kFalse;
  }
  RunCommand(e, "SCN", "open_l.scn");
}

}  // namespace zurik
