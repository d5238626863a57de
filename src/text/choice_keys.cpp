/*
 * Handles keys on the choice panel. gSelCursor numbers the rows out of screen order (0 is none),
 * so the helpers map between cursor values and rows. A pick goes through a row's click handler
 * with index 0. An arrow key moves the cursor and warps the pointer to the new row.
 */
#include "kernel/engine.h"
#include "kernel/pointer.h"
#include "text/choices.h"

namespace zurik {

namespace {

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
      // Cursor 0, or any value outside 1 to 3, has no row, and PickChoiceRow then picks nothing.
      return 0;
  }
}

}  // namespace

void PickChoiceRow(Engine& e, int row) {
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

namespace {

// Both rings run top to bottom and wrap; from no cursor either key goes to the first row.
void MoveInChoiceRing(Engine& e, bool up) {
  uint8_t& cursor = e.globals.gSelCursor;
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
      // An unknown cursor value leaves both the cursor and the pointer where they are.
      return;
  }
  LabelPair* rows[] = {&e.controls.lblSelect1, &e.controls.lblSelect2, &e.controls.lblSelect3};
  // Index 0 of the pair is the row's shadow label. For example, Down from cursor 2 gives 3, which
  // is row 2, so the pointer goes to lblSelect2's shadow.
  const Surface& shadow = (*rows[ChoiceRowOfCursor(cursor) - 1])[0];
  WarpToChoice(e, shadow.left, shadow.top);
}

}  // namespace

void ChoicePanelKey(Engine& e, int keyCode) {
  switch (keyCode) {
    case kKeyEnter:
    case kKeySpace:
      PickChoiceRow(e, ChoiceRowOfCursor(e.globals.gSelCursor));
      break;
    case kKeyUp:
      MoveInChoiceRing(e, true);
      break;
    case kKeyDown:
      MoveInChoiceRing(e, false);
      break;
    default:
      // Any other key goes through DigitRow. A key that is no digit gives row 0 and does nothing.
      PickChoiceRow(e, DigitRow(keyCode));
  }
}

}  // namespace zurik
