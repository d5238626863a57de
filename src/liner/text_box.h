#pragma once
#include <string>
#include <vector>

#include "liner/liner_widgets.h"
#include "port/platform.h"

namespace zurik {

struct Surface;

// A read-only multi-line text box with a vertical scroll bar: the text wrapped to the box's
// width, whole rows shown from `topRow`, the scroll bar greyed while everything fits.
namespace text_box {

// Breaks `text` into rows no wider than `width`: at its line ends (CR LF, CR or LF), and where a
// row would grow too wide, before a word of Latin letters that would be split, else before
// the character that does not fit. Spaces at a break stay on the row before it.
std::vector<std::string> Wrap(Platform& platform, const std::string& text, const FontSpec& font,
                              int width);
// Breaks a translated `text` into rows no wider than `width`: at its line ends, and where a row
// would grow too wide, only where the Unicode line-breaking rules allow; a piece wider than a
// whole row is broken by grapheme cluster. Spaces at a break stay on the row before it.
std::vector<std::string> WrapTranslated(Platform& platform, const std::string& text,
                                        const FontSpec& font, int width);
// The width rows are wrapped to in the box.
int WrapWidth(const Surface& s);
int VisibleRows(const Surface& s);
int MaxTopRow(const Surface& s, const ScrollingText& text);

// Shows `text` from its first row; a translated one wrapped as WrapTranslated does.
void SetText(Platform& platform, const Surface& s, ScrollingText& text, const std::string& value,
             bool translated = false);
// Moves to `row`, kept within the text; false when it was there already.
bool ScrollTo(const Surface& s, ScrollingText& text, int row);

struct Thumb {
  int top = 0;
  int length = 0;  // 0: no thumb, the text fits
};
Thumb ThumbOf(const Surface& s, const ScrollingText& text);
// The part of the box at a point of it (its own coordinates).
ScrollPart PartAt(const Surface& s, const ScrollingText& text, int x, int y);
// The row shown at the top when the thumb's top is dragged to `thumbTop`.
int RowForThumb(const Surface& s, const ScrollingText& text, int thumbTop);

void Draw(Platform& platform, Surface& s, const ScrollingText& text);

}  // namespace text_box
}  // namespace zurik
