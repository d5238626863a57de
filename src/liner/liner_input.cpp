/*
 * Routes input on the liner screen to the drop-down list (cmbLiner) and the scrolling text box
 * (txtLiner), whose state lives together in LinerWidgets. The mouse handlers return false when the
 * screen is not up, convert window coordinates with Local, and return true when they took the
 * event. While open, the list holds the pointer: a press off its rows closes it, moving lights the
 * row under the pointer, and a release on a row chooses that row. A press on the scroll bar is
 * recorded in text.held, which later moves use for dragging the thumb and the release clears. Keys
 * go to the focused control; Tab swaps the focus.
 */
#include <algorithm>

#include "base/keys.h"
#include "liner/drop_down_list.h"
#include "liner/liner.h"
#include "liner/text_box.h"
#include "kernel/engine.h"
#include "liner/liner_widgets.h"

namespace zurik {

namespace {

constexpr int kWheelRows = 3;  // rows a notch of the wheel scrolls
// F4 is taken as three key codes past F1.
constexpr int kKeyF4 = kKeyF1 + 3;

Point Local(const Surface& s, int x, int y) {
  const Point origin = WindowOrigin(s);
  // A window origin of (100, 50) turns the point (130, 70) into (30, 20).
  return {x - origin.x, y - origin.y};
}

void SetFocus(Engine& e, LinerFocus focus) {
  // Redraws only on a change; the list is redrawn because focus decides whether its chosen entry
  // is lit.
  if (e.Part<LinerWidgets>().focus == focus) return;
  e.Part<LinerWidgets>().focus = focus;
  RedrawLinerList(e);
}

void Drop(Engine& e, bool dropped) {
  drop_down::SetDropped(e.controls.cmbLiner, e.Part<LinerWidgets>().list, dropped);
  RedrawLinerList(e);
}

void ScrollTo(Engine& e, int row) {
  // Redraws only when text_box::ScrollTo reports that the text moved.
  if (text_box::ScrollTo(e.controls.txtLiner, e.Part<LinerWidgets>().text, row)) RedrawLinerText(e);
}

void ScrollBy(Engine& e, int rows) {
  // The target row is passed on as computed, even past either end of the text.
  ScrollTo(e, e.Part<LinerWidgets>().text.topRow + rows);
}

// A press on the scroll bar: the arrows move a row, the track a page; the thumb is taken up.
void PressScrollBar(Engine& e, Point p) {
  ScrollingText& text = e.Part<LinerWidgets>().text;
  const Surface& box = e.controls.txtLiner;
  const int page = text_box::VisibleRows(box);
  const ScrollPart part = text_box::PartAt(box, text, p.x, p.y);
  // The part is recorded before acting, so the release can end the press; a part with no action
  // resets it to None below.
  text.held = part;
  switch (part) {
    case ScrollPart::UpArrow:
      ScrollBy(e, -1);
      break;
    case ScrollPart::DownArrow:
      ScrollBy(e, 1);
      break;
    case ScrollPart::PageUp:
      ScrollBy(e, -page);
      break;
    case ScrollPart::PageDown:
      ScrollBy(e, page);
      break;
    case ScrollPart::Thumb:
      // The press's offset inside the thumb: with the thumb top at 40 and a press at 46, the grab
      // is 6, so a move to y = 66 asks for the row whose thumb top is 60.
      text.thumbGrab = p.y - text_box::ThumbOf(box, text).top;
      break;
    default:
      text.held = ScrollPart::None;
      break;
  }
  RedrawLinerText(e);
}

void ListKey(Engine& e, int keyCode) {
  DropDownList& list = e.Part<LinerWidgets>().list;
  // -1 when the list is empty.
  const int last = static_cast<int>(list.items.size()) - 1;
  if (list.dropped) {
    switch (keyCode) {
      case kKeyUp:
      case kKeyLeft:
        // Clamped at the ends: with hot at 0, Up leaves it at 0.
        list.hot = std::max(0, list.hot - 1);
        break;
      case kKeyDown:
      case kKeyRight:
        list.hot = std::min(last, list.hot + 1);
        break;
      case kKeyHome:
      case kKeyPageUp:
        list.hot = 0;
        break;
      case kKeyEnd:
      case kKeyPageDown:
        list.hot = last;
        break;
      case kKeyEnter:
      case kKeyF4: {
        // Copied first, because closing the list through SetDropped sets hot to -1.
        const int hot = list.hot;
        Drop(e, false);
        // ChooseLinerEntry only redraws when the row is -1 or is already the chosen entry.
        ChooseLinerEntry(e, hot);
        return;
      }
      case kKeyEscape:
        Drop(e, false);
        return;
      default:
        // Other keys are ignored, with no redraw.
        return;
    }
    RedrawLinerList(e);
    return;
  }
  switch (keyCode) {
    case kKeyUp:
    case kKeyLeft:
      // With the list closed, the arrows change the chosen entry at once; a step past either end
      // is rejected by ChooseLinerEntry. Enter and Escape do nothing here.
      ChooseLinerEntry(e, list.listIndex - 1);
      break;
    case kKeyDown:
    case kKeyRight:
      ChooseLinerEntry(e, list.listIndex + 1);
      break;
    case kKeyHome:
    case kKeyPageUp:
      ChooseLinerEntry(e, 0);
      break;
    case kKeyEnd:
    case kKeyPageDown:
      ChooseLinerEntry(e, last);
      break;
    case kKeyF4:
      Drop(e, true);
      break;
    default:
      break;
  }
}

void TextKey(Engine& e, int keyCode) {
  const int page = text_box::VisibleRows(e.controls.txtLiner);
  switch (keyCode) {
    case kKeyUp:
      ScrollBy(e, -1);
      break;
    case kKeyDown:
      ScrollBy(e, 1);
      break;
    case kKeyPageUp:
      ScrollBy(e, -page);
      break;
    case kKeyPageDown:
      ScrollBy(e, page);
      break;
    case kKeyHome:
      ScrollTo(e, 0);
      break;
    case kKeyEnd:
      // End shows the last page, from the highest top row the box allows.
      ScrollTo(e, text_box::MaxTopRow(e.controls.txtLiner, e.Part<LinerWidgets>().text));
      break;
    default:
      break;
  }
}

}  // namespace

bool LinerMouseDown(Engine& e, Surface* target, int button, int x, int y) {
  if (e.window.mLinerMode != kTrue) return false;
  Controls& c = e.controls;
  DropDownList& list = e.Part<LinerWidgets>().list;
  if (list.dropped) {
    // The open list holds the pointer: a press on a row is finished by its release, any other
    // press only closes the list.
    const Point p = Local(c.cmbLiner, x, y);
    // A press on a row leaves the list open for LinerMouseUp to choose; true is returned whatever
    // the target, so the game gets no press while the list is open.
    if (target != &c.cmbLiner || drop_down::RowAt(c.cmbLiner, list, p.x, p.y) < 0) Drop(e, false);
    return true;
  }
  if (target == &c.cmbLiner) {
    // Other buttons on a control are taken but do nothing.
    if (button == kLeftButton) {
      SetFocus(e, LinerFocus::List);
      Drop(e, true);
    }
    return true;
  }
  if (target == &c.txtLiner) {
    if (button == kLeftButton) {
      SetFocus(e, LinerFocus::Text);
      PressScrollBar(e, Local(c.txtLiner, x, y));
    }
    return true;
  }
  // Presses elsewhere go to the game's handlers.
  return false;
}

bool LinerMouseUp(Engine& e, Surface* target, int button, int x, int y) {
  if (e.window.mLinerMode != kTrue) return false;
  Controls& c = e.controls;
  ScrollingText& text = e.Part<LinerWidgets>().text;
  // A held scroll bar is released first, before the list is considered.
  if (text.held != ScrollPart::None && button == kLeftButton) {
    text.held = ScrollPart::None;
    RedrawLinerText(e);
    return true;
  }
  DropDownList& list = e.Part<LinerWidgets>().list;
  if (!list.dropped) return false;
  const Point p = Local(c.cmbLiner, x, y);
  // A release off the control or outside the rows leaves the list open but is still taken.
  const int row = target == &c.cmbLiner ? drop_down::RowAt(c.cmbLiner, list, p.x, p.y) : -1;
  if (button == kLeftButton && row >= 0) {
    Drop(e, false);
    ChooseLinerEntry(e, row);
  }
  return true;
}

bool LinerMouseMove(Engine& e, Surface* target, int button, int x, int y) {
  if (e.window.mLinerMode != kTrue) return false;
  Controls& c = e.controls;
  ScrollingText& text = e.Part<LinerWidgets>().text;
  // The button is tested as a bit mask; the drag maps the thumb's new top to a row.
  if (text.held == ScrollPart::Thumb && (button & kLeftButton)) {
    const Point p = Local(c.txtLiner, x, y);
    ScrollTo(e, text_box::RowForThumb(c.txtLiner, text, p.y - text.thumbGrab));
    return true;
  }
  DropDownList& list = e.Part<LinerWidgets>().list;
  if (!list.dropped) return false;
  const Point p = Local(c.cmbLiner, x, y);
  const int row = target == &c.cmbLiner ? drop_down::RowAt(c.cmbLiner, list, p.x, p.y) : -1;
  // Redraws only when the lit row changes; moving off the rows keeps the last lit row.
  if (row >= 0 && row != list.hot) {
    list.hot = row;
    RedrawLinerList(e);
  }
  return true;
}

bool LinerMouseWheel(Engine& e, Surface* target, int steps) {
  // The wheel is ignored while the list is open or when it is not over the text box; 2 notches
  // scroll 6 rows.
  if (e.window.mLinerMode != kTrue || e.Part<LinerWidgets>().list.dropped ||
      target != &e.controls.txtLiner)
    return false;
  ScrollBy(e, steps * kWheelRows);
  return true;
}

void LinerKeyDown(Engine& e, int keyCode) {
  if (keyCode == kKeyTab) {
    // Tab closes an open list before the focus moves.
    if (e.Part<LinerWidgets>().list.dropped) Drop(e, false);
    SetFocus(
        e, e.Part<LinerWidgets>().focus == LinerFocus::List ? LinerFocus::Text : LinerFocus::List);
    return;
  }
  if (e.Part<LinerWidgets>().focus == LinerFocus::List)
    ListKey(e, keyCode);
  else
    TextKey(e, keyCode);
}

}  // namespace zurik
