#pragma once
#include <string>

#include "base/image.h"

namespace zurik {

// The picture as a PNG file of 8-bit RGB, without a toolkit (the browser's screenshots and
// frames). Its pixels come back exactly from any PNG reader; it is stored, not compressed.
std::string EncodePng(const Image& picture);

}  // namespace zurik
