/*
 * Draws and hit-tests the drop-down in its Surface's own coordinates. The face fills the top
 * kFaceHeight pixels. When open, the surface grows so that a list with a one-pixel border hangs
 * right below the face, one row per item. SetDropped changes the state and size; Draw and RowAt
 * only read the state. Row height comes from the surface's font, so all three agree on the layout
 * only while that font stays the same.
 */
#include "liner/drop_down_list.h"

#include <algorithm>

#include "liner/classic_look.h"
#include "kernel/surface.h"
#include "text/text_layout.h"

namespace zurik::drop_down {

namespace {

using namespace classic;

constexpr int kTextInset = 3;  // from the left of the selection box to the text

int ListTop() {
  return kFaceHeight;
}

int ShownRows(const DropDownList& list) {
  // An empty list still gets one row of height, so the open list keeps a visible box.
  return std::max(1, static_cast<int>(list.items.size()));
}

void Entry(Platform& platform, Surface& s, const Rect& box, const std::string& text,
           bool selected) {
  Box(s.image, box.left, box.top, box.width, box.height, selected ? kSelection : kField);
  if (text.empty()) return;
  // Centres the text: a box 20 high with rows 16 high gives y = top + 2.
  const int y = box.top + (box.height - RowHeight(s)) / 2;
  platform.DrawText(s.image, box.left + kTextInset, y, text, s.font,
                    selected ? kSelectionText : kText, &box);
}

}  // namespace

int RowHeight(const Surface& s) {
  return TextLineHeight(s.font);
}

void SetDropped(Surface& s, DropDownList& list, bool dropped) {
  list.dropped = dropped;
  // Opening lights the chosen entry; closing sets -1 so that no row is lit.
  list.hot = dropped ? list.listIndex : -1;
  // Open height is 24 for the face, plus 2 for the border, plus the rows: 3 items of 16 pixels
  // give 24 + 2 + 48 = 74.
  SetSize(s, s.width, dropped ? ListTop() + 2 + ShownRows(list) * RowHeight(s) : kFaceHeight);
}

int RowAt(const Surface& s, const DropDownList& list, int x, int y) {
  // Leaves out the border columns and everything above the first row; a point below the last row
  // is caught by the item count.
  if (!list.dropped || x < 1 || x >= s.width - 1 || y < ListTop() + 1) return -1;
  // For example y = 24 + 1 + 16 gives row 1.
  const int row = (y - ListTop() - 1) / RowHeight(s);
  return row < static_cast<int>(list.items.size()) ? row : -1;
}

bool OnFace(const Surface& s, int x, int y) {
  return x >= 0 && x < s.width && y >= 0 && y < kFaceHeight;
}

void Draw(Platform& platform, Surface& s, const DropDownList& list, bool focused) {
  const int w = s.width;
  SunkenEdge(s.image, 0, 0, w, kFaceHeight);
  Box(s.image, kEdge, kEdge, w - 2 * kEdge, kFaceHeight - 2 * kEdge, kField);
  const int buttonLeft = w - kEdge - kScrollBarWidth;
  Button(s.image, buttonLeft, kEdge, kScrollBarWidth, kFaceHeight - 2 * kEdge);
  ArrowGlyph(s.image, buttonLeft, kEdge, kScrollBarWidth, kFaceHeight - 2 * kEdge, Arrow::Down);
  // A listIndex of -1 or past the items shows an empty field.
  const bool chosen = list.listIndex >= 0 && list.listIndex < static_cast<int>(list.items.size());
  // One pixel inside the white field, ending two pixels before the arrow button.
  const Rect selection{kEdge + 1, kEdge + 1, buttonLeft - kEdge - 2, kFaceHeight - 2 * kEdge - 2};
  Entry(platform, s, selection, chosen ? list.items[static_cast<size_t>(list.listIndex)] : "",
        focused && chosen);
  if (!list.dropped) return;

  const int rowHeight = RowHeight(s);
  const int height = 2 + ShownRows(list) * rowHeight;
  // A black box under a white one one pixel smaller leaves a one-pixel black border.
  Box(s.image, 0, ListTop(), w, height, kDarkShadow);
  Box(s.image, 1, ListTop() + 1, w - 2, height - 2, kField);
  for (size_t i = 0; i < list.items.size(); ++i) {
    const int row = static_cast<int>(i);
    const Rect box{1, ListTop() + 1 + row * rowHeight, w - 2, rowHeight};
    Entry(platform, s, box, list.items[i], row == list.hot);
  }
}

}  // namespace zurik::drop_down
