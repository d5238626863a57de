/*
 * Sends main-window mouse input to the handlers of the control under the pointer. A press,
 * release, wheel step or move goes first to the liner handlers, which can claim it. Otherwise the
 * target is compared with the known controls in a fixed order. Window coordinates become the
 * control's own by subtracting its window origin. Label pairs use a small table of member
 * pointers, so that one lookup yields both their click and move handlers along with which half was
 * hit.
 */
#include "game/input_routes.h"

#include <utility>

#include "bookmarks/bookmarks.h"
#include "bookmarks/shiori_screen.h"
#include "comforts/history_screen.h"
#include "dialogs/about_dialog.h"
#include "dialogs/font_dialog.h"
#include "dialogs/name_dialog.h"
#include "display/display.h"
#include "display/player_menu.h"
#include "game/pointer.h"
#include "game/startup.h"
#include "help/help.h"
#include "kernel/engine.h"
#include "kernel/menu.h"
#include "liner/liner.h"
#include "sound/sound.h"
#include "text/choices.h"
#include "text/input.h"
#include "text/text_window.h"

namespace zurik {

namespace {

// A LabelPair holds two surfaces, and a pointer to either half matches.
bool Is(const Surface* s, const LabelPair& pair) {
  return s == &pair[0] || s == &pair[1];
}

// Only the second half gives 1; anything else gives 0, including a surface outside the pair, so
// callers check membership first.
int IndexIn(const Surface* s, const LabelPair& pair) {
  return s == &pair[1] ? 1 : 0;
}

// The next mark stands on the text window and belongs to it: a press on the mark is a press on
// the window, so the reader's click goes on wherever it lands.
bool IsTextWindow(Engine& e, const Surface* s) {
  return s == &e.controls.PicText || Is(s, e.controls.lblNext);
}

// The label pairs that answer clicks and moves with handlers of their own, given the half hit.
struct LabelRoute {
  // A member pointer lets the static table name a pair without an Engine and find it in any
  // engine's controls.
  LabelPair Controls::*pair;
  void (*click)(Engine&, int index);
  void (*move)(Engine&, int index);
};
// LabelRouteOf returns the first entry whose pair holds the surface.
constexpr LabelRoute kLabelRoutes[] = {
    {&Controls::lblExit, lblExit_Click, lblExit_MouseMove},
    {&Controls::lblSelect1, lblSelect1_Click, lblSelect1_MouseMove},
    {&Controls::lblSelect2, lblSelect2_Click, lblSelect2_MouseMove},
    {&Controls::lblSelect3, lblSelect3_Click, lblSelect3_MouseMove},
};

const LabelRoute* LabelRouteOf(Engine& e, const Surface* s) {
  for (const LabelRoute& route : kLabelRoutes)
    if (Is(s, e.controls.*route.pair)) return &route;
  return nullptr;
}

// The index of a bookmark slot panel, or -1.
int SlotIndex(Engine& e, const Surface* s) {
  // There are three bookmark panels, so a press on PicShiori[2] gives 2.
  for (int i = 0; i < 3; ++i)
    if (s == &e.controls.PicShiori[static_cast<size_t>(i)]) return i;
  return -1;
}

}  // namespace

bool RouteMouseDown(Engine& e, Surface* target, int button, int x, int y) {
  if (LinerMouseDown(e, target, button, x, y)) return true;
  // With no control under the pointer the origin is (0,0), so coordinates pass on unchanged.
  const Point origin = target ? WindowOrigin(*target) : Point{};
  // Only the main picture, the text window and the slot panels have press handlers; a slot press
  // passes a fixed 0 as its fourth argument.
  if (target == &e.controls.MainPicture)
    MainPicture_MouseDown(e, button, x - origin.x, y - origin.y);
  else if (IsTextWindow(e, target))
    PicText_MouseDown(e, button, x - origin.x, y - origin.y);
  else if (const int slot = SlotIndex(e, target); slot >= 0)
    PicShiori_MouseDown(e, slot, button, 0, x - origin.x, y - origin.y);
  // Apart from a liner claim, a press is never kept here, so the matching release can still
  // complete a click.
  return false;
}

bool RouteMouseUp(Engine& e, Surface* target, int button, int x, int y) {
  // Only the liner can claim a release.
  return LinerMouseUp(e, target, button, x, y);
}

void RouteMouseWheel(Engine& e, Surface* target, int steps) {
  LinerMouseWheel(e, target, steps);
}

// A click outside every control goes to the form. For lblInit and lblPrev only half 1 is routed,
// so a click on half 0 does nothing here.
void RouteClick(Engine& e, Surface* target) {
  if (target == nullptr)
    Form_Click(e);
  else if (IsTextWindow(e, target))
    PicText_Click(e);
  else if (const LabelRoute* label = LabelRouteOf(e, target))
    label->click(e, IndexIn(target, e.controls.*label->pair));
  else if (target == &e.controls.lblInit[1])
    lblInit_Click(e, 1);
  else if (target == &e.controls.lblPrev[1])
    lblPrev_Click(e, 1);
}

void RouteMouseMove(Engine& e, Surface* target, int button, int x, int y) {
  if (LinerMouseMove(e, target, button, x, y)) return;
  const Point origin = target ? WindowOrigin(*target) : Point{};
  // The form's handler gets raw window coordinates, since there is no control to offset by.
  if (target == nullptr)
    Form_MouseMove(e, button, x, y);
  else if (target == &e.controls.MainPicture)
    MainPicture_MouseMove(e, button, x - origin.x, y - origin.y);
  else if (IsTextWindow(e, target))
    PicText_MouseMove(e, button, x - origin.x, y - origin.y);
  else if (const LabelRoute* label = LabelRouteOf(e, target))
    label->move(e, IndexIn(target, e.controls.*label->pair));
  else if (const int slot = SlotIndex(e, target); slot >= 0)
    PicShiori_MouseMove(e, slot);
  else if (target == &e.controls.lblInit[1])
    lblInit_MouseMove(e, 1);
  else if (target == &e.controls.lblPrev[1])
    lblPrev_MouseMove(e, 1);
}

}  // namespace zurik
