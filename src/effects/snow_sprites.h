#pragma once
#include "base/image.h"

namespace zurik {

constexpr int kSnowCell = 16;
constexpr int kSnowFlakeCellOffset = 48;  // the flakes follow the three masks
constexpr Rgb kSnowFlakeColor = MakeRgb(173, 123, 49);

// The 96x16 sprite picture of the snow: cells 0 to 2 are the masks of flake sizes 0 to 2 (white
// on black), cells 3 to 5 the flakes of the same shapes (flake colour on white). Painting the
// mask with SRCPAINT and then the flake with SRCAND leaves the flake colour on the shape and the
// scene untouched around it.
Image SnowSprites();

}  // namespace zurik
