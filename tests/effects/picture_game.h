#pragma once
#include <string>

#include "base/image.h"
#include "support/dither_order.h"
#include "support/harness.h"

namespace zurik::test {

// The tiles of the six dissolve steps.
inline constexpr int kSteps[] = {0, 3, 6, 9, 12, 15};

// A picture whose every pixel differs in all three channels from its neighbours.
inline Image Busy(int w, int h, int seed) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.At(x, y) =
          MakeRgb(x * 37 + y * 11 + seed, y * 53 + x * 5 + seed * 3, (x ^ y) * 29 + seed);
  return img;
}

// A figure of w x h: a filled ellipse-like blob in colours, white outside; and its mask.
inline Image Figure(int w, int h, int seed) {
  Image img(w, h, kWhite);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = 2 * x - w + 1, dy = 2 * y - h + 1;
      if (dx * dx * h * h + dy * dy * w * w < w * w * h * h)
        img.At(x, y) = MakeRgb(x * 40 + seed, y * 30, 200 - x * 7 - seed);
    }
  return img;
}
inline Image MaskOf(const Image& figure) {
  Image m(figure.width, figure.height, kBlack);
  for (size_t i = 0; i < m.Pixels().size(); ++i)
    if (figure.Pixels()[i] != kWhite) m.Pixels()[i] = kWhite;
  return m;
}

// A game folder with pictures and figures.
struct PictureGame : Harness {
  // Writes a figure and its "M" mask.
  void WriteFigure(const std::string& name, const Image& figure) const {
    folder.WritePicture(name + ".bmp", figure);
    folder.WritePicture("M" + name + ".bmp", MaskOf(figure));
  }
  // Starts on open.scn with characters drawn at once or dissolved in.
  void Play(const std::string& scenario, bool chrFast) {
    Harness::Play(scenario, false);
    engine->globals.gChrFast = chrFast ? kTrue : kFalse;
    Advance(engine->timerGranularity);
  }
  const Image& Scene() const { return engine->controls.MainPicture.image; }
};

}  // namespace zurik::test
