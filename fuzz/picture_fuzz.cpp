// The picture decoder: any bytes as a picture file. A picture that decodes has a size within the
// limit; anything else is refused without a crash.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "platform/qt/qt_graphics.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zurik::fuzz::StartQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zurik;
  const auto picture = QtDecodePicture(fuzz::AsText(data, size));
  if (!picture) return 0;
  if (picture->width <= 0 || picture->height <= 0 ||
      int64_t{picture->width} * picture->height > kMaxPicturePixels ||
      picture->Pixels().size() != static_cast<size_t>(picture->width) * picture->height)
    std::abort();
  for (Rgb p : picture->Pixels())
    if (p & ~kColorMask) std::abort();
  return 0;
}
