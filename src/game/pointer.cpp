/*
 * Handles pointer moves over the window, the scene and the text surface. Each handler first
 * applies the menu-bar rule for the pointer's y. The window and scene handlers then reset lit
 * label faces to white and mark the frame for redrawing.
 */
#include "game/pointer.h"

#include "bookmarks/shiori_screen.h"
#include "kernel/engine.h"
#include "kernel/menu.h"

namespace zurik {

namespace {

// Near the top edge the menu bar comes; elsewhere it goes, but only in full screen.
void MenuBarRule(Engine& e, int y) {
  if (y <= 0)
    ShowMenuBar(e, true);
  else if (e.globals.gFullScreen == kTrue)
    ShowMenuBar(e, false);
}

}  // namespace

void ClearHighlights(Engine& e) {
  Controls& c = e.controls;
  // Bookmark highlights are undone only while the bookmark screen is open.
  if (e.window.mShioriOpen == kTrue) UnhighlightShiori(e);
  for (LabelPair* pair :
       {&c.lblSelect1, &c.lblSelect2, &c.lblSelect3, &c.lblPrev, &c.lblInit, &c.lblExit})
    (*pair)[1].foreColor = kWhite;
  e.MarkDirty();
}

void Form_MouseMove(Engine& e, int, int, int y) {
  MenuBarRule(e, y);
  Controls& c = e.controls;
  // Unlike ClearHighlights, this leaves lblInit, lblExit and the bookmarks as they are.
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

}  // namespace zurik
