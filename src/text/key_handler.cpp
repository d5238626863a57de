#include "bookmarks/shiori_screen.h"
#include "liner/liner.h"
#include "shell/engine.h"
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

// gSelCursor on the choice panel: 2 row 1, 3 row 2, 1 row 3.
int ChoiceRowOfCursor(uint8_t cursor) {
  switch (cursor) {
    case 2:
      return 1;
    case 3:
      return 2;
    case 1:
      return 3;
    default:
      return 0;
  }
}

void PickRow(Engine& e, int row) {
  if (row == 1)
    lblSelect1_Click(e, 0);
  else if (row == 2)
    lblSelect2_Click(e, 0);
  else if (row == 3)
    lblSelect3_Click(e, 0);
}

int DigitRow(int keyCode) {
  switch (keyCode) {
    case kKey1:
    case kKeyNum1:
      return 1;
    case kKey2:
    case kKeyNum2:
      return 2;
    case kKey3:
    case kKeyNum3:
      return 3;
    default:
      return 0;
  }
}

// Both rings run top to bottom and wrap; from no cursor either key goes to the first row.
void MoveInChoiceRing(Engine& e, bool up) {
  uint8_t& cursor = e.g.gSelCursor;
  switch (cursor) {
    case 0:
      cursor = 2;
      break;
    case 2:
      cursor = up ? 1 : 3;
      break;
    case 3:
      cursor = up ? 2 : 1;
      break;
    case 1:
      cursor = up ? 3 : 2;
      break;
    default:
      return;
  }
  LabelPair* rows[] = {&e.c.lblSelect1, &e.c.lblSelect2, &e.c.lblSelect3};
  const Surface& shadow = (*rows[ChoiceRowOfCursor(cursor) - 1])[0];
  WarpToChoice(e, shadow.left, shadow.top);
}

// The bookmark screen's rows: 1 "しおりの初期化", 2 to 4 the slots, 5 "もどる"; going down the
// screen runs slot 0, 1, 2, "もどる", "しおりの初期化".
void MoveInBookmarkRing(Engine& e, bool up) {
  uint8_t& cursor = e.g.gSelCursor;
  if (cursor > 5) return;
  constexpr uint8_t kUp[] = {2, 5, 1, 2, 3, 4};
  constexpr uint8_t kDown[] = {2, 2, 3, 4, 5, 1};
  cursor = up ? kUp[cursor] : kDown[cursor];
  MainPicture_MouseMove(e, 0, 0, 0);
  Controls& c = e.c;
  const Surface* targets[] = {nullptr,         &c.lblInit[0],   &c.PicShiori[0],
                              &c.PicShiori[1], &c.PicShiori[2], &c.lblPrev[0]};
  const Surface& target = *targets[cursor];
  // The target's place inside MainPicture, taken as a point of the window.
  WarpPointer(e, target.left + 2, target.top + 2);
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
      if (e.m.mSelecting == kTrue) PickRow(e, DigitRow(keyCode));
  }
}

void ChoicePanelKey(Engine& e, int keyCode) {
  switch (keyCode) {
    case kKeyEnter:
    case kKeySpace:
      PickRow(e, ChoiceRowOfCursor(e.g.gSelCursor));
      break;
    case kKeyUp:
      MoveInChoiceRing(e, true);
      break;
    case kKeyDown:
      MoveInChoiceRing(e, false);
      break;
    default:
      PickRow(e, DigitRow(keyCode));
  }
}

}  // namespace

void Form_KeyDown(Engine& e, int keyCode) {
  if (e.m.sKeyBusy == kTrue) return;
  KeyBusyGuard busy(e.m.sKeyBusy);
  if (e.m.mLinerMode == kTrue)
    LinerKeyDown(e, keyCode);
  else if (e.m.mShioriOpen == kTrue)
    BookmarkScreenKey(e, keyCode);
  else if (e.m.mSelecting == kTrue)
    ChoicePanelKey(e, keyCode);
  else if (keyCode == kKeyEnter || keyCode == kKeySpace)
    Form_Click(e);
}

}  // namespace zurik
