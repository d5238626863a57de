#include "effects/transitions.h"

#include "kernel/engine.h"
#include "kernel/raster.h"

namespace zurik {

void BlindsWipe(Engine& e) {
  Surface& scene = e.controls.MainPicture;
  const Image& master = e.controls.Master.image;
  // Eighty blinds of 8 pixels, whatever the sizes: the scene was always 640 wide.
  constexpr int kBlinds = 80;
  for (int i = 1; i <= 8; ++i) {
    for (int j = 0; j < kBlinds; ++j)
      BitBlt(scene.image, 8 * j, 0, i, scene.height, master, 8 * j, 0, RasterOp::SrcCopy);
    e.MarkDirty();
    e.Present();
  }
}

}  // namespace zurik
