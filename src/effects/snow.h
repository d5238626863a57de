#pragma once

namespace zurik {

class Engine;

// Seeds the 100 flakes over the current scene, saves the scene without flakes in gBackDC and
// starts tmrSnow; the text window stays hidden while the snow falls.
void StartSnow(Engine& e);

// r × extent rounded to the nearest whole pixel, a half going to the even neighbour.
int RandomPixel(float r, int extent);

// Where a flake is drawn across: its x swayed by the sine of x + y (in degrees), more for the
// bigger flakes, rounded half to even.
int SwayedX(int x, int y, int size);

}  // namespace zurik
