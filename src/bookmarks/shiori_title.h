#pragma once
#include <string>

#include "base/image.h"

namespace zurik {

class Platform;

// The key colour of the bookmark screen's title picture: left out when it is laid over the scene.
constexpr Rgb kShioriTitleKey = MakeRgb(0, 255, 132);

// The bookmark screen's title as the game words it.
inline constexpr const char* kShioriTitle = "しおりを選択してください";

// The title picture of the bookmark screen, 327x33: `text` (the title, or its translation)
// centred in white letters with a blue outline, on the key colour.
Image MakeShioriTitle(Platform& platform, const std::string& text);

}  // namespace zurik
