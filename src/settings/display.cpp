#include "settings/display.h"

#include "shell/engine.h"
#include "shell/geometry.h"

namespace zurik {

// The display itself is never switched: "640x480" is the scene scaled over the whole screen,
// and any other size (the one saved at start) is the desktop as it was. Switching twice to the
// same mode changes nothing, as it would on a real display.
void ChangeResolution(Engine& e, int width, int height) {
  const bool toScene = width == kSceneWidth && height == kSceneHeight && !e.displaySwitched;
  if (toScene) {
    e.displaySwitched = e.platform.SetFullScreen(true);
    if (!e.displaySwitched) e.g.gFullScreen = kFalse;
  } else if (e.displaySwitched) {
    e.platform.SetFullScreen(false);
    e.displaySwitched = false;
  }
}

// The scene is always 640x480; the window sizes its client area to it.
void SizeClientArea(Engine&) {}

// Full screen has no frame of its own.
void SetBorderless(Engine&) {}

}  // namespace zurik
