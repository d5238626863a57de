#include "bookmarks/shiori_screen.h"
#include "shell/engine.h"
#include "shell/menu.h"
#include "text/input.h"

namespace zurik {

namespace {

// Near the top edge the menu bar comes; elsewhere it goes, but only in full screen.
void MenuBarRule(Engine& e, int y) {
  if (y <= 0)
    ShowMenuBar(e, true);
  else if (e.g.gFullScreen == kTrue)
    ShowMenuBar(e, false);
}

}  // namespace

void ShowMenuBar(Engine& e, bool visible) {
  // The game's six menus, then ours, which comes and goes with them.
  static const char* const kTopLevel[] = {"mnuDisplay", "mnuSys",     "mnuHelp",  "mnuEnd",
                                          "mnuSave",    "mnuNewGame", "mnuPlayer"};
  bool changed = false;
  for (const char* name : kTopLevel) {
    MenuItem* item = FindMenuItem(e.menus, name);
    if (item && item->visible != visible) {
      item->visible = visible;
      changed = true;
    }
  }
  // Every pointer move over the picture comes here; only a change goes to the platform.
  if (!changed) return;
  e.platform.SetMenuBar(e.menus);
  e.platform.ShowMenuBar(visible);
}

void ClearHighlights(Engine& e) {
  Controls& c = e.c;
  if (e.m.mShioriOpen == kTrue) UnhighlightShiori(e);
  for (LabelPair* pair :
       {&c.lblSelect1, &c.lblSelect2, &c.lblSelect3, &c.lblPrev, &c.lblInit, &c.lblExit})
    (*pair)[1].foreColor = kWhite;
  e.MarkDirty();
}

void Form_MouseMove(Engine& e, int, int, int y) {
  MenuBarRule(e, y);
  Controls& c = e.c;
  for (LabelPair* pair : {&c.lblSelect1, &c.lblSelect2, &c.lblSelect3, &c.lblPrev})
    (*pair)[1].foreColor = kWhite;
  e.MarkDirty();
}

void MainPicture_MouseMove(Engine& e, int, int, int y) {
  MenuBarRule(e, y);
  ClearHighlights(e);
}

void PicText_MouseMove(Engine& e, int, int, int y) {
  MenuBarRule(e, y);
}

void WarpPointer(Engine& e, int x, int y) {
  e.platform.SetCursorPos({x, y});
}

void WarpToChoice(Engine& e, int left, int top) {
  const Surface& panel = e.c.PicSelect;
  e.platform.SetCursorPos({panel.left + left + 10, panel.top + top + 10});
}

}  // namespace zurik
