#include "text/input.h"

#include <utility>

#include "bookmarks/bookmarks.h"
#include "bookmarks/shiori_screen.h"
#include "comforts/history_screen.h"
#include "effects/pictures.h"
#include "liner/liner.h"
#include "script/reader.h"
#include "settings/display.h"
#include "settings/player_menu.h"
#include "settings/about_dialog.h"
#include "settings/font_dialog.h"
#include "settings/help.h"
#include "settings/name_dialog.h"
#include "shell/engine.h"
#include "shell/lifecycle.h"
#include "shell/menu.h"
#include "shell/timers.h"
#include "sound/sound.h"
#include "text/choices.h"
#include "text/text_window.h"

namespace zurik {

namespace {

bool Is(const Surface* s, const LabelPair& pair) {
  return s == &pair[0] || s == &pair[1];
}

int IndexIn(const Surface* s, const LabelPair& pair) {
  return s == &pair[1] ? 1 : 0;
}

// The next mark stands on the text window and belongs to it: a press on the mark is a press on
// the window, so the reader's click goes on wherever it lands.
bool IsTextWindow(Engine& e, const Surface* s) {
  return s == &e.c.PicText || Is(s, e.c.lblNext);
}

// The index of a bookmark slot panel, or -1.
int SlotIndex(Engine& e, const Surface* s) {
  for (int i = 0; i < 3; ++i)
    if (s == &e.c.PicShiori[static_cast<size_t>(i)]) return i;
  return -1;
}

void StartHide(Engine& e) {
  MainWindowState& m = e.m;
  m.mTextHidden = kTrue;
  m.mTextWasVisible = AsFlag(e.c.PicText.visible);
  m.mSelWasVisible = AsFlag(e.c.PicSelect.visible);
  m.mGclsMode = GclsMode::HideStarting;
  StartTimer(e, e.t.tmrGcls);
}

void StartRestore(Engine& e) {
  // Until the hide effect has saved the scene there is nothing to bring back; restoring then
  // would paint an old copy over the picture.
  if (e.m.mGclsMode == GclsMode::HideStarting || e.m.mGclsMode == GclsMode::Hide) return;
  for (Surface& label : e.c.lblExit) label.visible = false;
  e.m.mGclsMode = GclsMode::RestoreStarting;
  StartTimer(e, e.t.tmrGcls);
  e.MarkDirty();
}

bool HideRefused(const MainWindowState& m) {
  return m.mTextHidden == kTrue || m.mTypePos > 0 || m.mGclsMode != GclsMode::Idle ||
         m.mShioriOpen == kTrue || m.mLinerMode == kTrue;
}

}  // namespace

void Form_Click(Engine& e) {
  const MainWindowState& m = e.m;
  if (m.mFastDrawing == kTrue || m.mTextHidden == kTrue || m.mGclsMode != GclsMode::Idle ||
      m.mSelecting == kTrue || m.mShioriOpen == kTrue || m.mLinerMode == kTrue)
    return;
  NextLine(e);
}

void MainPicture_MouseDown(Engine& e, int button, int, int) {
  if (button == kLeftButton) {
    if (e.m.mTextHidden == kTrue)
      StartRestore(e);
    else
      Form_Click(e);
  } else if (button == kRightButton) {
    if (!HideRefused(e.m)) StartHide(e);
  }
}

void PicText_MouseDown(Engine& e, int button, int x, int y) {
  MainPicture_MouseDown(e, button, x, y);
}

void PicText_Click(Engine&) {}

void lblExit_Click(Engine& e, int) {
  mnuEnd_Click(e);
}

void lblExit_MouseMove(Engine& e, int) {
  e.c.lblExit[1].foreColor = kYellow;
  e.MarkDirty();
}

bool RouteMouseDown(Engine& e, Surface* target, int button, int x, int y) {
  if (LinerMouseDown(e, target, button, x, y)) return true;
  const Point origin = target ? WindowOrigin(*target) : Point{};
  if (target == &e.c.MainPicture)
    MainPicture_MouseDown(e, button, x - origin.x, y - origin.y);
  else if (IsTextWindow(e, target))
    PicText_MouseDown(e, button, x - origin.x, y - origin.y);
  else if (const int slot = SlotIndex(e, target); slot >= 0)
    PicShiori_MouseDown(e, slot, button, 0, x - origin.x, y - origin.y);
  return false;
}

bool RouteMouseUp(Engine& e, Surface* target, int button, int x, int y) {
  return LinerMouseUp(e, target, button, x, y);
}

void RouteMouseWheel(Engine& e, Surface* target, int steps) {
  LinerMouseWheel(e, target, steps);
}

void RouteClick(Engine& e, Surface* target) {
  if (target == nullptr)
    Form_Click(e);
  else if (IsTextWindow(e, target))
    PicText_Click(e);
  else if (Is(target, e.c.lblExit))
    lblExit_Click(e, IndexIn(target, e.c.lblExit));
  else if (Is(target, e.c.lblSelect1))
    lblSelect1_Click(e, IndexIn(target, e.c.lblSelect1));
  else if (Is(target, e.c.lblSelect2))
    lblSelect2_Click(e, IndexIn(target, e.c.lblSelect2));
  else if (Is(target, e.c.lblSelect3))
    lblSelect3_Click(e, IndexIn(target, e.c.lblSelect3));
  else if (target == &e.c.lblInit[1])
    lblInit_Click(e, 1);
  else if (target == &e.c.lblPrev[1])
    lblPrev_Click(e, 1);
}

void RouteMouseMove(Engine& e, Surface* target, int button, int x, int y) {
  if (LinerMouseMove(e, target, button, x, y)) return;
  const Point origin = target ? WindowOrigin(*target) : Point{};
  if (target == nullptr)
    Form_MouseMove(e, button, x, y);
  else if (target == &e.c.MainPicture)
    MainPicture_MouseMove(e, button, x - origin.x, y - origin.y);
  else if (IsTextWindow(e, target))
    PicText_MouseMove(e, button, x - origin.x, y - origin.y);
  else if (Is(target, e.c.lblExit))
    lblExit_MouseMove(e, IndexIn(target, e.c.lblExit));
  else if (Is(target, e.c.lblSelect1))
    lblSelect1_MouseMove(e, IndexIn(target, e.c.lblSelect1));
  else if (Is(target, e.c.lblSelect2))
    lblSelect2_MouseMove(e, IndexIn(target, e.c.lblSelect2));
  else if (Is(target, e.c.lblSelect3))
    lblSelect3_MouseMove(e, IndexIn(target, e.c.lblSelect3));
  else if (const int slot = SlotIndex(e, target); slot >= 0)
    PicShiori_MouseMove(e, slot);
  else if (target == &e.c.lblInit[1])
    lblInit_MouseMove(e, 1);
  else if (target == &e.c.lblPrev[1])
    lblPrev_MouseMove(e, 1);
}

void RouteMenu(Engine& e, const std::string& name) {
  static const std::pair<const char*, void (*)(Engine&)> kMenuHandlers[] = {
      {"mnuEnd", mnuEnd_Click},
      {"mnuNewGame", mnuNewGame_Click},
      {"mnuTxtSpeed", mnuTxtSpeed_Click},
      {"mnuChr", mnuChr_Click},
      {"mnuMidi", mnuMidi_Click},
      {"mnuCDDA", mnuCDDA_Click},
      {"mnuWave", mnuWave_Click},
      {"mnuSave", mnuSave_Click},
      // The dialogs and the help menu.
      {"mnuOption", mnuOption_Click},
      {"mnuFont", mnuFont_Click},
      {"mnuAbout", mnuAbout_Click},
      {"mnukaihatu", mnukaihatu_Click},
      {"mnuWeb", mnuWeb_Click},
  };
  for (const auto& [menu, handler] : kMenuHandlers)
    if (name == menu) return handler(e);
  // Display mode, and the player's own menu.
  if (name == "mnuFullScreen") return mnuFullScreen_Click(e);
  if (name == "mnuWindow") return mnuWindow_Click(e);
  if (RoutePlayerMenu(e, name)) return;
  // The reader's history.
  if (name == "mnuHistory") return mnuHistory_Click(e);
  if (FindMenuItem(e.menus, name))
    e.platform.Diagnostic("not built yet: menu " + name);
  else
    e.platform.Diagnostic("unknown menu command: " + name);
}

}  // namespace zurik
