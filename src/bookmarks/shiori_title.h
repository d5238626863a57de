#pragma once
#include "base/image.h"

namespace zurik {

class Platform;

// The key colour of the bookmark screen's title picture: left out when it is laid over the scene.
constexpr Rgb kShioriTitleKey = MakeRgb(0, 255, 132);

// The title picture of the bookmark screen, 327x33: "しおりを選択してください" in white letters
// with a blue outline, on the key colour.
Image MakeShioriTitle(Platform& platform);

}  // namespace zurik
