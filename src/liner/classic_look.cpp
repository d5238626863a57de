/*
 * Draws the parts of classic desktop controls into an Image through FillBox, which takes inclusive
 * corners. Each function therefore turns a top-left corner and size into right = x + w - 1 and
 * bottom = y + h - 1. The two-pixel edges are two nested Bevel calls, the inner one moved in by
 * one pixel and two pixels smaller.
 */
#include "liner/classic_look.h"

#include "kernel/raster.h"

namespace zurik::classic {

namespace {

// Lines along the top and left of a box in one colour, along the bottom and right in another.
void Bevel(Image& image, int x, int y, int w, int h, Rgb topLeft, Rgb bottomRight) {
  // With x = 0 and w = 16, the top line runs from 0 to 15 and the right line stands at 15.
  FillBox(image, x, y, x + w - 1, y, topLeft);
  FillBox(image, x, y, x, y + h - 1, topLeft);
  FillBox(image, x, y + h - 1, x + w - 1, y + h - 1, bottomRight);
  FillBox(image, x + w - 1, y, x + w - 1, y + h - 1, bottomRight);
}

void Triangle(Image& image, int x, int y, int w, int h, Arrow arrow, Rgb color) {
  // Four rows of 7, 5, 3 and 1 pixels, the widest at the arrow's foot.
  constexpr int kRows = 4;
  // The triangle is 7 pixels wide: with w = 16, (16 - 7) / 2 = 4 puts its left at x + 4.
  const int left = x + (w - 7) / 2;
  const int top = y + (h - kRows) / 2;
  for (int row = 0; row < kRows; ++row) {
    // Down: row 0 has inset 0 and spans 7 pixels, row 3 has inset 3 and spans 1; Up reverses the
    // rows.
    const int inset = arrow == Arrow::Down ? row : kRows - 1 - row;
    FillBox(image, left + inset, top + row, left + 6 - inset, top + row, color);
  }
}

}  // namespace

void Box(Image& image, int x, int y, int w, int h, Rgb color) {
  // A zero or negative width or height draws nothing.
  if (w > 0 && h > 0) FillBox(image, x, y, x + w - 1, y + h - 1, color);
}

void SunkenEdge(Image& image, int x, int y, int w, int h) {
  Bevel(image, x, y, w, h, kShadow, kHighlight);
  Bevel(image, x + 1, y + 1, w - 2, h - 2, kDarkShadow, kFace);
}

void Button(Image& image, int x, int y, int w, int h, bool pressed) {
  Box(image, x, y, w, h, kFace);
  if (pressed) {
    // Pressed, one grey line on every side, with no inner bevel.
    Bevel(image, x, y, w, h, kShadow, kShadow);
    return;
  }
  Bevel(image, x, y, w, h, kFace, kDarkShadow);
  Bevel(image, x + 1, y + 1, w - 2, h - 2, kHighlight, kShadow);
}

void ArrowGlyph(Image& image, int x, int y, int w, int h, Arrow arrow, bool enabled) {
  if (enabled) {
    Triangle(image, x, y, w, h, arrow, kText);
    return;
  }
  // A white copy one pixel down and right, then grey over it in place, leaves white showing along
  // the lower right.
  Triangle(image, x + 1, y + 1, w, h, arrow, kHighlight);
  Triangle(image, x, y, w, h, arrow, kShadow);
}

void Track(Image& image, int x, int y, int w, int h) {
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      image.At(x + col, y + row) = ((x + col + y + row) % 2 == 0) ? kHighlight : kFace;
  image.Touch(x, y, w, h);
}

}  // namespace zurik::classic
