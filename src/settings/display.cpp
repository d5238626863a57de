#include "settings/display.h"

#include "shell/engine.h"

namespace zurik {

void ChangeResolution(Engine& e, int width, int height) {
  const bool full = width == 640 && height == 480;
  if (!e.platform.SetFullScreen(full) && full) e.g.gFullScreen = kFalse;
}

// The scene is always 640x480; the window sizes its client area to it.
void SizeClientArea(Engine&) {}

// Full screen has no frame of its own.
void SetBorderless(Engine&) {}

}  // namespace zurik
