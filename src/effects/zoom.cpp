#include <optional>
#include <string>

#include "effects/camera_frame.h"
#include "effects/effect_arguments.h"
#include "effects/effects.h"
#include "kernel/engine.h"
#include "kernel/raster.h"

namespace zurik {
namespace {

constexpr uint32_t kZoomFrameMs = 80;

// Where the scene enlarged f times is placed so that the mode's part of it stays in view.
std::optional<Point> ZoomOrigin(int mode, int f, int w, int h) {
  switch (mode) {
    case 0:  // centre
      return Point{(w - f * w) / 2, (h - f * h) / 2};
    case 1:  // top left
      return Point{0, 0};
    case 2:  // top right
      return Point{-(f - 1) * w, 0};
    case 3:  // bottom right
      return Point{-(f - 1) * w, -(f - 1) * h};
    case 4:  // bottom left
      return Point{0, -(f - 1) * h};
    default:
      return std::nullopt;
  }
}

// Enlarges the scene twice, then three times, from a copy kept in gBackDC; the scene stays at
// the threefold view. An unknown mode keeps the frames and their pace but draws nothing.
void ZoomPicture(Engine& e, int mode) {
  Surface& scene = e.controls.MainPicture;
  const int w = scene.width;
  const int h = scene.height;
  if (!e.globals.gBackDC) e.globals.gBackDC.emplace(w, h);
  Image& saved = *e.globals.gBackDC;
  BitBlt(saved, 0, 0, w, h, scene.image, 0, 0, RasterOp::SrcCopy);
  e.controls.PicText.visible = false;
  for (int f = 2; f <= 3; ++f) {
    const uint32_t start = e.platform.TimeGetTime();
    if (const auto at = ZoomOrigin(mode, f, w, h))
      StretchBlt(scene.image, at->x, at->y, f * w, f * h, saved, 0, 0, w, h);
    HoldFrame(e, start, kZoomFrameMs);
  }
}

}  // namespace

Then CmdZoom(Engine& e, const std::string& argument) {
  ZoomPicture(e, ParseZoomMode(argument));
  e.MarkDirty();
  return ContinueAfterEffect(e);
}

}  // namespace zurik
