#pragma once

namespace zurik {

class Engine;
struct Surface;

// The graphics library's routines on surfaces of the main window. The fades show each step.
void VorColorBlt(Engine& e, Surface& s, int width, int height, int level);
void VorTransBlt(Engine& e, Surface& dest, const Surface& back, int width, int height, int backX,
                 int backY, const Surface& source, int sourceWidth, int sourceHeight);
void VorFeedOut(Engine& e, Surface& s, int width, int height, int reserved, int colour);
void VorFeedIn(Engine& e, Surface& s, int width, int height, int reserved, int colour);

}  // namespace zurik
