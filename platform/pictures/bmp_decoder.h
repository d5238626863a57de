#pragma once
#include <optional>
#include <string_view>

#include "base/image.h"

namespace zurik {

// BMP files decoded without a toolkit, for the browser: 1, 4 and 8 bits with a palette (RLE8
// and RLE4 included), 16 and 32 bits with or without bit fields, 24 bits; rows bottom-up or
// top-down; the old OS/2 header as well as the Windows ones. It gives the pixels the desktop's
// decoder gives, and refuses what the desktop refuses: a broken header, a picture cut short, or
// more than kMaxBmpPixels.
std::optional<Image> DecodeBmp(std::string_view bytes);

// The most pixels a picture may have (8192 x 4096).
constexpr int64_t kMaxBmpPixels = int64_t{1} << 25;

}  // namespace zurik
