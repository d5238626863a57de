#pragma once
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "base/image.h"
#include "platform/headless/headless_platform.h"
#include "shell/engine.h"
#include "support/game_folder.h"

namespace zurik::test {

// The order matrix of the dither tiles: a pixel of tile k is white (open) where its value is at
// most k.
inline constexpr int kOrder[8][8] = {
    {4, 14, 7, 10, 2, 12, 5, 10}, {9, 0, 10, 2, 15, 1, 8, 6},  {6, 15, 4, 8, 7, 11, 4, 15},
    {11, 5, 12, 1, 14, 2, 13, 0}, {3, 8, 3, 10, 5, 9, 7, 9},   {14, 2, 13, 7, 8, 1, 11, 6},
    {0, 11, 4, 12, 3, 12, 3, 14}, {13, 6, 9, 0, 15, 5, 13, 1},
};
inline constexpr int kSteps[] = {0, 3, 6, 9, 12, 15};

inline bool Opens(int k, int x, int y) {
  return kOrder[((y % 8) + 8) % 8][((x % 8) + 8) % 8] <= k;
}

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
  for (size_t i = 0; i < m.pixels.size(); ++i)
    if (figure.pixels[i] != kWhite) m.pixels[i] = kWhite;
  return m;
}

// The top-left w x h part of an image.
inline Image Crop(const Image& img, int x, int y, int w, int h) {
  Image out(w, h);
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u) out.At(u, v) = img.At(x + u, y + v);
  return out;
}

// A headless platform that keeps every frame shown.
struct FrameRecorder : HeadlessPlatform {
  std::vector<Image> frames;
  void PresentFrame(const Image& frame, const std::vector<Rect>& changed) override {
    HeadlessPlatform::PresentFrame(frame, changed);
    frames.push_back(frame);
  }
};

// A game folder with pictures written as BMP files.
struct PictureGame : Harness {
  void WriteBmp(const std::string& name, const Image& image) const {
    QImage q(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) q.setPixel(x, y, 0xFF000000u | image.At(x, y));
    q.save(QString::fromStdString(folder.Path() + name), "BMP");
  }
  // Writes a figure and its "M" mask.
  void WriteFigure(const std::string& name, const Image& figure) const {
    WriteBmp(name + ".bmp", figure);
    WriteBmp("M" + name + ".bmp", MaskOf(figure));
  }
  // Starts on open.scn with characters drawn at once or dissolved in.
  void Play(const std::string& scenario, bool chrFast) {
    folder.WriteScenario("open.scn", scenario);
    Start("", false);
    engine->g.gChrFast = chrFast ? kTrue : kFalse;
    Advance(engine->timerGranularity);
  }
  const Image& Scene() const { return engine->c.MainPicture.image; }
};

}  // namespace zurik::test
