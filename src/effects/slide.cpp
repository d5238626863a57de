#include <cstdint>
#include <string>

#include "effects/effect_arguments.h"
#include "effects/effects.h"
#include "effects/picture_file.h"
#include "kernel/engine.h"
#include "kernel/raster.h"

namespace zurik {
namespace {

constexpr int kSlideStep = 40;

// Loads the picture into Master and slides it in from an edge, 40 pixels a frame, as fast as
// frames can be shown. Other modes only load the picture.
void SlidePicture(Engine& e, const std::string& picture, int mode) {
  LoadPictureFile(e, e.controls.Master, picture);
  if (mode < 0 || mode > 3) return;
  Surface& scene = e.controls.MainPicture;
  const Image& master = e.controls.Master.image;
  const int pw = master.width;
  const int ph = master.height;
  const int travel = mode <= 1 ? ph : pw;
  for (int o = 0; o <= travel; o += kSlideStep) {
    switch (mode) {
      case 0:  // down from the top edge
        BitBlt(scene.image, 0, 0, pw, o, master, 0, ph - o, RasterOp::SrcCopy);
        break;
      case 1:  // up from the bottom edge
        BitBlt(scene.image, 0, ph - o, pw, o, master, 0, 0, RasterOp::SrcCopy);
        break;
      case 2:  // in from the left edge
        BitBlt(scene.image, 0, 0, o, ph, master, pw - o, 0, RasterOp::SrcCopy);
        break;
      case 3:  // in from the right edge
        BitBlt(scene.image, pw - o, 0, o, ph, master, 0, 0, RasterOp::SrcCopy);
        break;
    }
    e.Present();
    // Clicks, keys and timers may run between frames, except when sliding in from the left.
    if (mode != 2) e.DoEvents();
  }
}

}  // namespace

Then CmdSlid(Engine& e, const std::string& argument) {
  const SlidArgument a = ParseSlidArgument(argument);
  SlidePicture(e, a.picture, a.mode);
  e.MarkDirty();
  return ContinueAfterEffect(e);
}

}  // namespace zurik
