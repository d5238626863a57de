#include "bookmarks/shiori_screen.h"
#include "game/input_routes.h"
#include "game/pointer.h"
#include "kernel/engine.h"
#include "kernel/pointer.h"
#include "liner/liner.h"
#include "text/choices.h"
#include "text/input.h"

namespace zurik {

namespace {

// Clears sKeyBusy however the handler ends, also when the window closes under it.
class KeyBusyGuard {
 public:
  explicit KeyBusyGuard(Flag& busy) : busy_(busy) { busy_ = kTrue; }
  ~KeyBusyGuard() { busy_ = kFalse; }
  KeyBusyGuard(const KeyBusyGuard&) = delete;
  KeyBusyGuard& operator=(const KeyBusyGuard&) = delete;

 private:
  Flag& busy_;
};

// The bookmark screen's rows: 1 "しおりの初期化", 2 to 4 the slots, 5 "もどる"; going down the
// screen runs slot 0, 1, 2, "もどる", "しおりの初期化".
void MoveInBookmarkRing(Engine& e, bool up) {
  uint8_t& cursor = e.globals.gSelCursor;
  if (cursor > 5) return;
  constexpr uint8_t kUp[] = {2, 5, 1, 2, 3, 4};
  constexpr uint8_t kDown[] = {2, 2, 3, 4, 5, 1};
  cursor = up ? kUp[cursor] : kDown[cursor];
  MainPicture_MouseMove(e, 0, 0, 0);
  Controls& c = e.controls;
  const Surface* targets[] = {nullptr,         &c.lblInit[0],   &c.PicShiori[0],
                              &c.PicShiori[1], &c.PicShiori[2], &c.lblPrev[0]};
  const Surface& target = *targets[cursor];
  // The target's place inside MainPicture, taken as a point of the window.
  WarpPointer(e, target.left + 2, target.top + 2);
}

// Enter or Space: runs the row under the keyboard cursor gSelCursor (1 "しおりの初期化", 2 to 4
// the slots, 5 "もどる"; 0 nothing).
void ActivateShioriRow(Engine& e) {
  const int cursor = e.globals.gSelCursor;
  if (cursor == 1)
    lblInit_Click(e, 1);
  else if (cursor >= 2 && cursor <= 4)
    PicShiori_MouseDown(e, cursor - 2, kLeftButton, 0, 0, 0);
  else if (cursor == 5)
    lblPrev_Click(e, 1);
}

void BookmarkScreenKey(Engine& e, int keyCode) {
  switch (keyCode) {
    case kKeyEnter:
    case kKeySpace:
      ActivateShioriRow(e);
      break;
    case kKeyUp:
      MoveInBookmarkRing(e, true);
      break;
    case kKeyDown:
      MoveInBookmarkRing(e, false);
      break;
    default:
      // Digit keys still pick a row of the choices under the screen, as in the game.
      if (e.window.mSelecting == kTrue) PickChoiceRow(e, DigitRow(keyCode));
  }
}

}  // namespace

void Form_KeyDown(Engine& e, int keyCode) {
  if (e.window.sKeyBusy == kTrue) return;
  KeyBusyGuard busy(e.window.sKeyBusy);
  if (e.window.mLinerMode == kTrue)
    LinerKeyDown(e, keyCode);
  else if (e.window.mShioriOpen == kTrue)
    BookmarkScreenKey(e, keyCode);
  else if (e.window.mSelecting == kTrue)
    ChoicePanelKey(e, keyCode);
  else if (keyCode == kKeyEnter || keyCode == kKeySpace)
    Form_Click(e);
}

}  // namespace zurik
