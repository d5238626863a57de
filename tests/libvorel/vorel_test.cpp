#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "base/image.h"
#include "port/vorel32.h"
#include "platform/qt/qt_graphics.h"
#include "support/golden.h"
#include "support/image_match.h"
#include "support/pictures.h"

namespace zurik {
namespace {

VorSurface View(Image& img) {
  return {img.Data(), img.width, img.height, img.width};
}

Image Tagged(int w, int h, int b = 0x99) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.At(x, y) = MakeRgb(0x20 + 4 * x, 0x40 + 4 * y, b);
  return img;
}

// Relative luminance (0 to 1) as used for contrast ratios of text against its background.
double Luminance(Rgb c) {
  const auto lin = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(RedOf(c)) + 0.7152 * lin(GreenOf(c)) + 0.0722 * lin(BlueOf(c));
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Perceived lightness (0 to 100): equal steps look equally different to the eye.
double Lightness(Rgb c) {
  const double y = Luminance(c);
  return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y;
}

double MeanLightness(const Image& img, const Rect& r) {
  double sum = 0;
  for (int y = r.top; y < r.top + r.height; ++y)
    for (int x = r.left; x < r.left + r.width; ++x) sum += Lightness(img.At(x, y));
  return sum / (r.width * r.height);
}

double MeanLightness(const Image& img) {
  return MeanLightness(img, {0, 0, img.width, img.height});
}

// What a fade showed: a copy of the image at each present, and the time it waited.
struct Recorder {
  Image* image = nullptr;
  std::vector<Image> shown;
  uint32_t slept = 0;

  VorHost Host() {
    return {this,
            [](void* r) {
              auto* self = static_cast<Recorder*>(r);
              self->shown.push_back(*self->image);
            },
            [](void* r, uint32_t ms) { static_cast<Recorder*>(r)->slept += ms; }};
  }
};

TEST(VorTransBlt, DrawsTheSourceOverTheBackLeavingOutExactlyTheKeyColour) {
  struct Case {
    const char* what;
    Rgb key;
    int width, height, backX, backY;
  } cases[] = {
      {"text layer", MakeRgb(128, 128, 255), 8, 6, 0, 0},
      {"title over the scene", MakeRgb(0, 255, 132), 8, 6, 5, 3},
      {"narrower than the source", MakeRgb(0, 255, 132), 5, 4, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The key in the bottom-right corner and in a few other places; a colour one bit away from
    // it is drawn like any other.
    Image source = Tagged(8, 6, 0x11);
    for (const auto& [x, y] : {std::pair{7, 5}, {0, 0}, {3, 2}, {4, 2}, {7, 0}})
      source.At(x, y) = c.key;
    source.At(1, 3) = c.key ^ 1;
    const Image back = Tagged(20, 12, 0x55);
    const Image before(12, 10, MakeRgb(9, 9, 9));
    Image dest = before;
    VorSurface d = View(dest), b = View(const_cast<Image&>(back)), s = View(source);
    VorTransBlt(&d, &b, c.width, c.height, c.backX, c.backY, &s, 8, 6);
    EXPECT_SAME_IMAGE(dest, [&](int x, int y) {
      if (x >= c.width || y >= c.height) return before.At(x, y);
      return source.At(x, y) != c.key ? source.At(x, y) : back.At(c.backX + x, c.backY + y);
    });
  }
}

TEST(VorTransBlt, DestinationMayBeTheSourceOrTheBack) {
  const Rgb key = MakeRgb(0, 255, 132);
  Image layer = Tagged(8, 6, 0x11);
  for (const auto& [x, y] : {std::pair{7, 5}, {2, 2}, {5, 1}}) layer.At(x, y) = key;
  const Image scene = Tagged(20, 12, 0x55);

  // The bookmark title: the title picture composed over the scene into itself.
  Image title = layer;
  VorSurface t = View(title), sc = View(const_cast<Image&>(scene));
  VorTransBlt(&t, &sc, 8, 6, 5, 3, &t, 8, 6);
  EXPECT_SAME_IMAGE(title, [&](int x, int y) {
    return layer.At(x, y) != key ? layer.At(x, y) : scene.At(5 + x, 3 + y);
  });

  // The text window: the text layer composed over the window's own image.
  Image window = scene;
  Image text = layer;
  VorSurface w = View(window), tx = View(text);
  VorTransBlt(&w, &w, 8, 6, 0, 0, &tx, 8, 6);
  EXPECT_SAME_IMAGE(window, [&](int x, int y) {
    const bool drawn = x < 8 && y < 6 && layer.At(x, y) != key;
    return drawn ? layer.At(x, y) : scene.At(x, y);
  });
}

TEST(VorTransBlt, MatchesDrawingPixelByPixelInOrderAtRandom) {
  // Three surfaces in one buffer: apart, one the same as another, or overlapping at any offset.
  // Whatever the layout, the result is that of drawing one pixel after another, row by row.
  std::mt19937 rng(77);
  const auto between = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(rng); };
  std::vector<uint32_t> buffer(3000);
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    const uint32_t key = 0x80FF80;
    for (uint32_t& p : buffer) p = between(0, 3) ? rng() & kColorMask : key;
    const auto surface = [&](int start) {
      return VorSurface{buffer.data() + start, between(1, 30), between(1, 8), 0};
    };
    VorSurface source = surface(0), back = surface(1000), dest = surface(2000);
    for (VorSurface* s : {&source, &back, &dest}) s->stride = s->width + between(0, 3);
    switch (between(0, 3)) {
      case 0:
        dest = source;
        break;
      case 1:
        dest = back;
        break;
      case 2:
        dest.pixels = back.pixels + between(-40, 40);
        break;
    }
    const int width = between(-2, 34), height = between(-1, 10);
    const int backX = between(-5, 10), backY = between(-3, 4);
    const int sourceWidth = between(-1, 32), sourceHeight = between(-1, 9);

    std::vector<uint32_t> expected = buffer;
    const auto at = [&](const VorSurface& s, int x, int y) -> uint32_t& {
      return expected[s.pixels - buffer.data() + static_cast<ptrdiff_t>(y) * s.stride + x];
    };
    const uint32_t sourceKey = at(source, source.width - 1, source.height - 1);
    for (int y = 0; y < std::clamp(height, 0, dest.height); ++y)
      for (int x = 0; x < std::clamp(width, 0, dest.width); ++x) {
        const int bx = backX + x, by = backY + y;
        if (x < std::min(sourceWidth, source.width) && y < std::min(sourceHeight, source.height) &&
            at(source, x, y) != sourceKey)
          at(dest, x, y) = at(source, x, y);
        else if (bx >= 0 && by >= 0 && bx < back.width && by < back.height)
          at(dest, x, y) = at(back, bx, by);
      }
    VorTransBlt(&dest, &back, width, height, backX, backY, &source, sourceWidth, sourceHeight);
    ASSERT_EQ(buffer, expected);
  }
}

// The tint and the fades blend each channel c towards t by a/256 as (c * (256 - a) + t * a) / 256,
// rounded down; a row with every channel value in every position, and a few more pixels than a
// multiple of eight, takes each value through every part of the row loops.
Image EveryChannelValue() {
  Image img(259, 3);
  for (int x = 0; x < img.width; ++x) {
    const int v = x % 256;
    img.At(x, 0) = MakeRgb(v, v, v);
    img.At(x, 1) = MakeRgb(v, 255 - v, v * 7);
    img.At(x, 2) = MakeRgb(255 - v, v * 13, v);
  }
  return img;
}

Image Blended(const Image& from, int r, int g, int b, int a) {
  Image img = from;
  const auto mix = [a](int c, int t) { return (c * (256 - a) + t * a) >> 8; };
  for (Rgb& p : img.Pixels()) p = MakeRgb(mix(RedOf(p), r), mix(GreenOf(p), g), mix(BlueOf(p), b));
  return img;
}

TEST(VorColorBlt, BlendsEveryChannelValueTowardsNightBlueAtEveryLevel) {
  const Image before = EveryChannelValue();
  for (int level = 0; level <= 100; ++level) {
    SCOPED_TRACE(level);
    Image img = before;
    VorSurface s = View(img);
    VorColorBlt(nullptr, &s, img.width, img.height, level);
    ASSERT_EQ(img, Blended(before, 16, 16, 64, 20 + level * 120 / 100));
  }
}

TEST(VorFades, ShowEveryChannelValueBlendedStepByStep) {
  const Image picture = EveryChannelValue();
  for (int colour : {0, 1}) {
    Image img = picture;
    Recorder rec;
    rec.image = &img;
    const VorHost host = rec.Host();
    VorSurface s = View(img);
    VorFeedOut(&host, &s, img.width, img.height, 0, colour);
    const int end = colour == 0 ? 255 : 0;
    ASSERT_EQ(rec.shown.size(), 16u);
    for (int step = 1; step <= 16; ++step)
      ASSERT_EQ(rec.shown[step - 1], Blended(picture, end, end, end, step * 16))
          << "fade out to " << colour << ", step " << step;
  }
  Image img = picture;
  Recorder rec;
  rec.image = &img;
  const VorHost host = rec.Host();
  VorSurface s = View(img);
  VorFeedIn(&host, &s, img.width, img.height, 0, 1);
  ASSERT_EQ(rec.shown.size(), 17u);
  for (int step = 0; step <= 16; ++step)
    ASSERT_EQ(rec.shown[step], Blended(picture, 0, 0, 0, 256 - step * 16))
        << "fade in, step " << step;
}

TEST(VorColorBlt, TintsOnlyTheGivenRectangle) {
  // A surface that is a window into a wider buffer: the columns past its width are not its own.
  const Image before = Tagged(24, 8);
  Image buffer = before;
  VorSurface s{buffer.Data(), 16, 8, 24};
  struct Case {
    int width, height;
    Rect tinted;
  } cases[] = {{10, 5, {0, 0, 10, 5}}, {16, 8, {0, 0, 16, 8}}, {40, 40, {0, 0, 16, 8}}, {0, 8, {}}};
  for (const Case& c : cases) {
    buffer = before;
    VorColorBlt(nullptr, &s, c.width, c.height, 100);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 24; ++x) {
        const bool inside = x >= c.tinted.left && y >= c.tinted.top &&
                            x < c.tinted.left + c.tinted.width &&
                            y < c.tinted.top + c.tinted.height;
        ASSERT_EQ(buffer.At(x, y) != before.At(x, y), inside)
            << "tinted " << c.width << "x" << c.height << " at " << x << "," << y;
      }
  }
}

TEST(VorFeedOut, FadesStepByStepToBlackOrWhite) {
  struct Case {
    int colour;
    Rgb end;
  } cases[] = {{1, kBlack}, {0, kWhite}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    Image img = Tagged(24, 8);
    Recorder rec;
    rec.image = &img;
    const VorHost host = rec.Host();
    VorSurface s = View(img);
    VorFeedOut(&host, &s, 24, 8, 0, c.colour);
    EXPECT_SAME_IMAGE(img, Image(24, 8, c.end));
    // Several steps, each shown, each closer to the end colour; the last shows the end.
    ASSERT_GE(rec.shown.size(), 8u);
    EXPECT_SAME_IMAGE(rec.shown.back(), Image(24, 8, c.end));
    double distance = 1e9;
    for (const Image& step : rec.shown) {
      const double d = std::abs(MeanLightness(step) - Lightness(c.end));
      EXPECT_LE(d, distance);
      distance = d;
    }
    EXPECT_NE(rec.shown.front(), rec.shown.back());
    EXPECT_GE(rec.slept, 400u);
    EXPECT_LE(rec.slept, 600u);
  }
}

TEST(VorFeedIn, FadesFromBlackToThePicture) {
  const Image picture = Tagged(24, 8);
  Image img = picture;
  Recorder rec;
  rec.image = &img;
  const VorHost host = rec.Host();
  VorSurface s = View(img);
  VorFeedIn(&host, &s, 24, 8, 0, 1);
  EXPECT_SAME_IMAGE(img, picture);
  ASSERT_GE(rec.shown.size(), 8u);
  for (Rgb p : rec.shown.front().Pixels())
    ASSERT_LE(std::max({RedOf(p), GreenOf(p), BlueOf(p)}), 16) << std::hex << p;
  EXPECT_SAME_IMAGE(rec.shown.back(), picture);
  double previous = -1;
  for (const Image& step : rec.shown) {
    const double l = MeanLightness(step);
    EXPECT_GE(l, previous);
    previous = l;
  }
  EXPECT_GE(rec.slept, 400u);
  EXPECT_LE(rec.slept, 600u);
}

TEST(VorFades, StayInsideTheGivenRectangle) {
  const Image before = Tagged(24, 8);
  for (bool in : {false, true}) {
    Image img = before;
    VorSurface s = View(img);
    if (in)
      VorFeedIn(nullptr, &s, 10, 5, 0, 1);
    else
      VorFeedOut(nullptr, &s, 10, 5, 0, 1);
    EXPECT_SAME_IMAGE(img, [&](int x, int y) {
      const bool unchanged = x >= 10 || y >= 5 || in;
      return unchanged ? before.At(x, y) : kBlack;
    }) << (in ? "fade in" : "fade out");
  }
}

// --- The look of the tint, as a player sees it -------------------------------------------------

Rgb Mix(Rgb a, Rgb b, double t) {
  const auto m = [&](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
  return MakeRgb(m(RedOf(a), RedOf(b)), m(GreenOf(a), GreenOf(b)), m(BlueOf(a), BlueOf(b)));
}

void Disc(Image& img, int cx, int cy, int r, Rgb c) {
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x)
      if (img.Contains(x, y) && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
        img.At(x, y) = c;
}

void Box(Image& img, const Rect& r, Rgb c) {
  for (int y = r.top; y < r.top + r.height; ++y)
    for (int x = r.left; x < r.left + r.width; ++x) img.At(x, y) = c;
}

// Named parts of the test scene, from the brightest to the darkest, as they are drawn.
struct Region {
  const char* name;
  Rect area;
};
const Region kRegions[] = {
    {"cloud", {90, 70, 60, 20}},    {"sun", {480, 60, 40, 40}},   {"sky", {300, 150, 60, 30}},
    {"meadow", {300, 380, 60, 40}}, {"roof", {125, 250, 30, 10}}, {"door", {130, 330, 20, 30}},
};

// A colourful daytime scene: a sky gradient, the sun, clouds, hills, a house and a meadow.
Image TestScene() {
  Image img(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      img.At(x, y) = y < 300 ? Mix(MakeRgb(40, 110, 210), MakeRgb(170, 215, 245), y / 300.0)
                             : Mix(MakeRgb(110, 190, 70), MakeRgb(40, 110, 30), (y - 300) / 180.0);
  Disc(img, 500, 80, 45, MakeRgb(255, 230, 80));
  for (int i = 0; i < 3; ++i) Disc(img, 80 + 35 * i, 80, 30, kWhite);
  Disc(img, 420, 420, 160, MakeRgb(60, 140, 50));  // a hill in the foreground
  Box(img, {80, 270, 120, 100}, MakeRgb(230, 220, 190));
  for (int y = 0; y < 40; ++y) Box(img, {80 + y, 230 + y, 120 - 2 * y, 1}, MakeRgb(170, 40, 30));
  Box(img, {130, 320, 25, 50}, MakeRgb(90, 50, 20));
  Box(img, {95, 290, 25, 20}, MakeRgb(60, 120, 200));
  // Colour bars: every hue once, bright and dark.
  for (int i = 0; i < 8; ++i) {
    const Rgb hue = MakeRgb(i & 1 ? 255 : 0, i & 2 ? 255 : 0, i & 4 ? 255 : 0);
    Box(img, {240 + 40 * i, 440, 40, 20}, hue);
    Box(img, {240 + 40 * i, 460, 40, 20}, Mix(hue, kBlack, 0.5));
  }
  return img;
}

void DrawLine(Image& img, int x, int y, const std::string& text) {
  const FontSpec font{"ＭＳ ゴシック", 18};
  QtDrawText(img, x + 2, y + 2, text, font, kBlack, nullptr);
  QtDrawText(img, x, y, text, font, kWhite, nullptr);
}

void SaveLook(const Image& img, const std::string& name) {
  // ZURIK_LOOK_DIR names a folder for the pictures, to look at them while tuning the tint.
  if (const char* dir = std::getenv("ZURIK_LOOK_DIR"))
    test::SavePng(img, std::string(dir) + "/" + name);
}

void ColorBlt(Image& img, int level) {
  VorSurface s = View(img);
  VorColorBlt(nullptr, &s, img.width, img.height, level);
}

TEST(VorColorBltLook, TextWindowTintKeepsWhiteTextReadableAndTheSceneVisible) {
  const Image scene = TestScene();
  Image tinted = scene;
  ColorBlt(tinted, 100);

  // White text reads against every pixel of the tinted scene, even the clouds and the sun.
  double worst = 1e9;
  for (Rgb p : tinted.Pixels()) worst = std::min(worst, ContrastRatio(kWhite, p));
  EXPECT_GE(worst, 3.0);
  // and the window as a whole is dark.
  EXPECT_LE(MeanLightness(tinted), 50);

  // The scene stays visible: its parts keep their order of brightness and clearly differ.
  for (size_t i = 1; i < std::size(kRegions); ++i) {
    const double brighter = MeanLightness(tinted, kRegions[i - 1].area);
    const double darker = MeanLightness(tinted, kRegions[i].area);
    EXPECT_GT(brighter, darker) << kRegions[i - 1].name << " against " << kRegions[i].name;
  }
  EXPECT_GE(ContrastRatio(tinted.At(100, 80), tinted.At(140, 345)), 3.0) << "cloud against door";
  EXPECT_GE(MeanLightness(tinted), 0.35 * MeanLightness(scene));

  // A page of text on it, for the eye.
  Image window = tinted;
  DrawLine(window, 24, 24, "「雲の上で、太陽が笑っていた。」");
  DrawLine(window, 24, 63, "ＡＢＣ abc 123 漢字かなカナ、白い文字と黒い影。");
  DrawLine(window, 24, 258, "屋根の赤、草の緑、空の青が見える。");
  DrawLine(window, 240, 420, "色の帯の上でも読める。");
  SaveLook(scene, "scene.png");
  SaveLook(window, "text_window.png");
}

TEST(VorColorBltLook, HideEffectDimsTheSceneButKeepsItRecognisable) {
  const Image scene = TestScene();
  Image dimmed = scene;
  for (int level : {0, 5, 10, 15, 20}) ColorBlt(dimmed, level);
  SaveLook(dimmed, "hidden.png");

  const double ratio = MeanLightness(dimmed) / MeanLightness(scene);
  EXPECT_LE(ratio, 0.75) << "not markedly dimmed";
  EXPECT_GE(ratio, 0.3) << "too dark to recognise";
  for (size_t i = 1; i < std::size(kRegions); ++i) {
    const double brighter = MeanLightness(dimmed, kRegions[i - 1].area);
    const double darker = MeanLightness(dimmed, kRegions[i].area);
    EXPECT_GT(brighter, darker) << kRegions[i - 1].name << " against " << kRegions[i].name;
  }
  EXPECT_GE(ContrastRatio(dimmed.At(100, 80), dimmed.At(140, 345)), 3.0) << "cloud against door";
}

}  // namespace
}  // namespace zurik
