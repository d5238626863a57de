#pragma once

namespace zurik {

class Engine;
struct Surface;

// The dither steps of a dissolve: tiles that open 4, 16, 28, 40, 52 and 64 of every 64 pixels.
inline constexpr int kDissolveTiles[] = {0, 3, 6, 9, 12, 15};

// The figure drawn at once through its mask: the mask whitens the figure's area, the figure
// (white outside itself) is ANDed into it.
void DrawFigureFast(Engine& e, Surface& destination, const Surface& figure, const Surface& mask,
                    int x, int y);

// The figure dissolved in over the scene in six steps, each shown at once. `mask` is cleared
// back to its loaded picture before each step, so it must hold one.
void DissolveFigureIn(Engine& e, Surface& destination, Surface& mask, int maskWidth, int maskHeight,
                      int x, int y, const Surface& figure, int figureWidth, int figureHeight);

// The rectangle (x, y, width, height) of `destination` dissolved to Master's rectangle at
// (x, y) with `figureSource` drawn over it through `maskSource`, in six steps.
void DissolveArea(Engine& e, Surface& destination, const Surface& maskSource, int x, int y,
                  const Surface& figureSource, int width, int height);

}  // namespace zurik
