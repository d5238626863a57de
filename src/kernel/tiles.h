#pragma once
#include "base/image.h"

namespace zurik {

// The 128x16 dither picture: 16 tiles of 8x8 side by side in its top 8 rows. In the masking
// form tile k is white where the order value is at most k; the pattern form swaps colours.
Image DitherTiles(bool masking);

}  // namespace zurik
