#pragma once
#include "base/image.h"
#include "port/platform.h"

namespace zurik {

struct Controls;
struct Surface;

// Draws the frame the player sees into `frame` (640x480): the window's black background, the
// scene and, over it, every visible child surface and label in overlap order.
void ComposeFrame(const Controls& c, Platform& platform, Image& frame);

// The topmost visible control under a point of the client area that takes mouse events;
// nothing for the window's own area. Disabled labels let events through.
Surface* HitTest(Controls& c, Point p);

}  // namespace zurik
