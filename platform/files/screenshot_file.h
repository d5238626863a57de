#pragma once
#include <optional>
#include <string>

#include "port/platform.h"

namespace zurik {

// The name of a screenshot: the game's name, the local time to the second, and for a second
// picture in the same second a number ("夕凪_2026-01-31_18-05-09.png", then "..._2.png").
std::string ScreenshotFileName(const std::string& game, const DateTime& when, int number = 1);

// Writes the PNG bytes `png` into `folder` (made when missing) under the first name of
// ScreenshotFileName that is not taken, never replacing a picture already there. Gives the
// path written, or nothing with the reason in `error`.
std::optional<std::string> WriteScreenshot(const std::string& folder, const std::string& game,
                                           const DateTime& when, const std::string& png,
                                           std::string& error);

}  // namespace zurik
