#pragma once
#include "base/image.h"
#include "port/platform.h"

namespace zurik {

enum class RasterOp { SrcCopy, SrcPaint, SrcAnd, NotSrcCopy, MergeCopy };

// An 8x8 pattern brush, tiled from the destination's own origin.
struct PatternBrush {
  Rgb px[8][8];  // [y][x]
};

// Takes the top-left 8x8 pixels of `source` (whatever its size); missing pixels are black.
PatternBrush MakePatternBrush(const Image& source);

// Per pixel of the rectangle, clipped to both images. MergeCopy needs `brush`.
void BitBlt(Image& dest, int x, int y, int width, int height, const Image& source, int sx, int sy,
            RasterOp op, const PatternBrush* brush = nullptr);

// The source rectangle scaled to the destination rectangle by repeating or dropping whole
// pixels; negative sizes are not supported.
void StretchBlt(Image& dest, int x, int y, int width, int height, const Image& source, int sx,
                int sy, int sourceWidth, int sourceHeight);

// Fills (x1,y1)-(x2,y2), both corners included, clipped to the image.
void FillBox(Image& dest, int x1, int y1, int x2, int y2, Rgb color);

// RoundRect over (0,0)-(width,height) with corner size 0, solid fill and solid line of the same
// colour: the whole image becomes that colour.
void RoundRectFill(Image& dest, Rgb color);

// Draws `source` over `dest` at (x, y) leaving out pixels of colour `key`, clipped to `clip`
// (in dest coordinates) and to both images.
void BlitKeyed(Image& dest, int x, int y, const Image& source, Rgb key, const Rect& clip);

}  // namespace zurik
