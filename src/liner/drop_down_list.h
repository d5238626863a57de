#pragma once
#include "liner/liner_widgets.h"
#include "port/platform.h"

namespace zurik {

struct Surface;

// A drop-down list whose entry can only be chosen, not typed: a white field with the chosen
// entry and an arrow button; open, the entries hang below it, one row each.
namespace drop_down {

constexpr int kFaceHeight = 24;

int RowHeight(const Surface& s);
// Opens or closes the list: the control grows by the rows and shrinks back.
void SetDropped(Surface& s, DropDownList& list, bool dropped);
// The row of the open list at a point of the control (its own coordinates); -1 elsewhere.
int RowAt(const Surface& s, const DropDownList& list, int x, int y);
bool OnFace(const Surface& s, int x, int y);
// Draws the control; `focused` lights the chosen entry.
void Draw(Platform& platform, Surface& s, const DropDownList& list, bool focused);

}  // namespace drop_down
}  // namespace zurik
