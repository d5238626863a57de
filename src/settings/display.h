#pragma once

namespace zurik {

class Engine;

// Switches between full screen (640x480) and the desktop's own size; reports a failure and
// leaves gFullScreen false.
void ChangeResolution(Engine& e, int width, int height);
void SizeClientArea(Engine& e);
void SetBorderless(Engine& e);

}  // namespace zurik
