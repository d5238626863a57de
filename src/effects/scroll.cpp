#include <string>

#include "effects/camera_frame.h"
#include "effects/effect_arguments.h"
#include "effects/effects.h"
#include "effects/picture_file.h"
#include "kernel/engine.h"
#include "kernel/raster.h"
#include "kernel/window_close.h"
#include "text/text_window.h"

namespace zurik {
namespace {

constexpr uint32_t kScrollFrameMs = 40;

// Pans the view across Master, one frame per offset 0, step, 2 x step, ... while the view stays
// inside the picture; the scene keeps the last frame.
void ScrollPicture(Engine& e, int mode, int step) {
  e.controls.PicText.visible = false;
  e.controls.PicSelect.visible = false;
  if (step == 0) step = 2;
  Surface& scene = e.controls.MainPicture;
  const Surface& master = e.controls.Master;
  const int w = scene.width;
  const int h = scene.height;
  for (int o = 0;; o += step) {
    int sx = 0;
    int sy = 0;
    switch (mode) {
      case 0:  // to the right
        if (master.width - w <= o) return;
        sx = o;
        break;
      case 1:  // to the left
        if (master.width - w - o <= 0) return;
        sx = master.width - w - o;
        break;
      case 2:  // downwards
        if (master.height - h <= o) return;
        sy = o;
        break;
      case 3:  // upwards
        if (master.height - h - o <= 0) return;
        sy = master.height - h - o;
        break;
      default:
        return;
    }
    const uint32_t start = e.platform.TimeGetTime();
    BitBlt(scene.image, 0, 0, w, h, master.image, sx, sy, RasterOp::SrcCopy);
    HoldFrame(e, start, kScrollFrameMs);
  }
}

}  // namespace

Then CmdScroll(Engine& e, const std::string& argument) {
  const ScrollArgument a = ParseScrollArgument(argument);
  LoadPictureFile(e, e.controls.Master, a.picture);
  if (!ScrollModeKnown(a.mode)) {
    e.MessageBox("SCROLLコマンドの指定が違いマス。", "Zu.Rik", MsgIcon::None, MsgButtons::Ok);
    QuitNow(e);
  }
  ScrollPicture(e, a.mode, a.step);
  RefreshTextWindow(e);
  e.MarkDirty();
  return ContinueAfterEffect(e);
}

}  // namespace zurik
