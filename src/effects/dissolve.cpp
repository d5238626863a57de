#include "effects/dissolve.h"

#include "kernel/engine.h"
#include "kernel/raster.h"

namespace zurik {

namespace {

constexpr int kTile = 8;

// Puts tile k of `tiles` into Brush's top-left 8x8 corner.
void TileToBrush(Engine& e, const Surface& tiles, int k, RasterOp op) {
  BitBlt(e.controls.Brush.image, 0, 0, kTile, kTile, tiles.image, kTile * k, 0, op);
}

// One MERGECOPY through a pattern brush made from Brush for this blit alone.
void MergeCopy(Engine& e, Image& destination, int x, int y, int width, int height,
               const Image& source, int sx, int sy) {
  const PatternBrush brush = MakePatternBrush(e.controls.Brush.image);
  BitBlt(destination, x, y, width, height, source, sx, sy, RasterOp::MergeCopy, &brush);
}

void Show(Engine& e) {
  e.MarkDirty();
  e.Present();
}

}  // namespace

void DrawFigureFast(Engine& e, Surface& destination, const Surface& figure, const Surface& mask,
                    int x, int y) {
  BitBlt(destination.image, x, y, mask.width, mask.height, mask.image, 0, 0, RasterOp::SrcPaint);
  BitBlt(destination.image, x, y, figure.width, figure.height, figure.image, 0, 0,
         RasterOp::SrcAnd);
  Show(e);
}

void DissolveFigureIn(Engine& e, Surface& destination, Surface& mask, int maskWidth, int maskHeight,
                      int x, int y, const Surface& figure, int figureWidth, int figureHeight) {
  for (const int k : kDissolveTiles) {
    Cls(mask);
    TileToBrush(e, e.controls.Masking, k, RasterOp::SrcCopy);
    // The mask keeps its white only where tile k is white, tiled from the mask's own corner.
    MergeCopy(e, mask.image, 0, 0, maskWidth, maskHeight, mask.image, 0, 0);
    BitBlt(destination.image, x, y, maskWidth, maskHeight, mask.image, 0, 0, RasterOp::SrcPaint);
    // Pixels not yet opened get the AND too: they show scene AND figure until they open.
    BitBlt(destination.image, x, y, figureWidth, figureHeight, figure.image, 0, 0,
           RasterOp::SrcAnd);
    Show(e);
  }
}

void DissolveArea(Engine& e, Surface& destination, const Surface& maskSource, int x, int y,
                  const Surface& figureSource, int width, int height) {
  Surface& target = e.controls.PicMaskBak;
  Surface& step = e.controls.PicMaskBak2;
  SetSize(target, width, height);
  SetSize(step, width, height);
  BitBlt(target.image, 0, 0, width, height, e.controls.Master.image, x, y, RasterOp::SrcCopy);
  BitBlt(target.image, 0, 0, width, height, maskSource.image, 0, 0, RasterOp::SrcPaint);
  BitBlt(target.image, 0, 0, width, height, figureSource.image, 0, 0, RasterOp::SrcAnd);

  for (const int k : kDissolveTiles) {
    // The step's share of the target, its pattern tiled from the rectangle's corner.
    TileToBrush(e, e.controls.Pattern, k, RasterOp::NotSrcCopy);
    MergeCopy(e, step.image, 0, 0, width, height, target.image, 0, 0);
    // The opened pixels of the scene turn black, the pattern tiled from the scene's origin; at
    // a corner off the 8-pixel grid the two patterns do not line up until the last step.
    TileToBrush(e, e.controls.Pattern, k, RasterOp::SrcCopy);
    MergeCopy(e, destination.image, x, y, width, height, destination.image, x, y);
    BitBlt(destination.image, x, y, width, height, step.image, 0, 0, RasterOp::SrcPaint);
    Show(e);
  }
}

}  // namespace zurik
