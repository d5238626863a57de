#include <string>

#include "port/platform.h"
#include "dialogs/about_dialog.h"
#include "kernel/raster.h"

namespace zurik {

namespace {

constexpr int kWidth = 220;
constexpr int kHeight = 60;
constexpr Rgb kGold = MakeRgb(232, 196, 104);

Rgb Mix(Rgb a, Rgb b, int num, int den) {
  const auto mix = [&](int x, int y) { return x + (y - x) * num / den; };
  return MakeRgb(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

void DrawCentred(Platform& platform, Image& logo, const std::string& text, const FontSpec& font,
                 int y, Rgb face, Rgb shadow) {
  const int x = (kWidth - platform.TextWidth(text, font)) / 2;
  platform.DrawText(logo, x + 1, y + 1, text, font, shadow);
  platform.DrawText(logo, x, y, text, font, face);
}

}  // namespace

// Night blue fading into violet, the title in white over a gold rule, a few stars: drawn here
// rather than shipped, so the program needs no picture of its own.
Image MakeTitleLogo(Platform& platform) {
  Image logo(kWidth, kHeight);
  const Rgb top = MakeRgb(12, 18, 52);
  const Rgb bottom = MakeRgb(70, 30, 96);
  for (int y = 0; y < kHeight; ++y)
    FillBox(logo, 0, y, kWidth - 1, y, Mix(top, bottom, y, kHeight - 1));
  static constexpr int kStars[][2] = {{14, 9},   {31, 40}, {52, 6},   {176, 11},
                                      {196, 37}, {207, 8}, {160, 50}, {63, 52}};
  for (const auto& star : kStars) logo.At(star[0], star[1]) = kWhite;
  FillBox(logo, 30, 45, kWidth - 31, 45, kGold);
  DrawCentred(platform, logo, "Zu.Rik", FontSpec{"ＭＳ 明朝", 24, true}, 6, kWhite,
              MakeRgb(90, 60, 20));
  return logo;
}

}  // namespace zurik
