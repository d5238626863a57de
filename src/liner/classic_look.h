#pragma once
#include "base/image.h"

namespace zurik {

// The look of a plain desktop control of the game's time: grey 3-D edges, a white field, black
// text, a navy selection. Boxes are given by their top-left corner and size.
namespace classic {

constexpr Rgb kFace = MakeRgb(192, 192, 192);
constexpr Rgb kShadow = MakeRgb(128, 128, 128);
constexpr Rgb kDarkShadow = MakeRgb(0, 0, 0);
constexpr Rgb kHighlight = MakeRgb(255, 255, 255);
constexpr Rgb kField = MakeRgb(255, 255, 255);
constexpr Rgb kText = MakeRgb(0, 0, 0);
constexpr Rgb kSelection = MakeRgb(0, 0, 128);
constexpr Rgb kSelectionText = MakeRgb(255, 255, 255);

constexpr int kEdge = 2;             // width of a sunken or raised edge
constexpr int kScrollBarWidth = 16;  // also the height of its arrow buttons
constexpr int kMinThumb = 8;

enum class Arrow { Up, Down };

void Box(Image& image, int x, int y, int w, int h, Rgb color);
// The two-pixel edge of a field set into the face: dark above and left, light below and right.
void SunkenEdge(Image& image, int x, int y, int w, int h);
// A raised button face with its two-pixel edge; pressed, a flat face with a grey line round it.
void Button(Image& image, int x, int y, int w, int h, bool pressed = false);
// A small black triangle centred in the box; greyed (engraved) when the control is disabled.
void ArrowGlyph(Image& image, int x, int y, int w, int h, Arrow arrow, bool enabled = true);
// The track of a scroll bar: white and face grey in a checkerboard.
void Track(Image& image, int x, int y, int w, int h);

}  // namespace classic
}  // namespace zurik
