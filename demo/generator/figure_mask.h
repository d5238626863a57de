#pragma once
#include <QImage>

namespace zurik::demo {

// A figure as the engine draws it: the picture, white outside the figure, and its mask, white
// on the figure and black elsewhere.
struct MaskedFigure {
  QImage picture;
  QImage mask;
};

// Cuts a figure painted on a transparent canvas. A pixel belongs to the figure when it is at
// least half covered; there it keeps its own colour, not one blended towards the background,
// so the figure has no light seam where the mask ends.
MaskedFigure CutFigure(const QImage& painted);

}  // namespace zurik::demo
