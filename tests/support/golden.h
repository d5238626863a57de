#pragma once
#include <string>

#include "base/image.h"

namespace zurik::test {

// Compares `actual` with the golden picture tests/<relativePath> (PNG), exact to the pixel.
// Writes the actual picture beside the build's test output on a mismatch, and creates the golden
// file when ZURIK_UPDATE_GOLDEN=1 is set. Returns a message, empty on a match.
std::string CompareGolden(const Image& actual, const std::string& relativePath);

}  // namespace zurik::test
