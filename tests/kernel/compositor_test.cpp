#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/headless_platform.h"
#include "kernel/compositor.h"
#include "kernel/raster.h"
#include "kernel/surface.h"
#include "support/golden.h"
#include "support/image_match.h"

namespace zurik {
namespace {

// Every pixel of the scene differs from every other, so a shift by one pixel shows.
Rgb ScenePixel(int x, int y) {
  return MakeRgb(x % 256, y % 256, 64 + 16 * (x / 256) + y / 256);
}

Image UniqueScene() {
  Image img(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) img.At(x, y) = ScenePixel(x, y);
  return img;
}

// A smooth sky over a flat ground: small as a PNG and easy to read when looked at.
Image SkyScene() {
  Image img(640, 480);
  for (int y = 0; y < 480; ++y) {
    const Rgb c = y < 320 ? MakeRgb(40 + y / 4, 90 + y / 3, 230) : MakeRgb(70, 120, 50);
    for (int x = 0; x < 640; ++x) img.At(x, y) = c;
  }
  return img;
}

void Paint(Surface& s, Rgb colour) {
  s.image.Fill(colour);
}

class Compositor : public testing::Test {
 protected:
  Compositor() { c.MainPicture.image = UniqueScene(); }

  Image Frame() {
    Image frame;
    ComposeFrame(c, platform, frame);
    return frame;
  }

  int Count(const Image& img, Rgb colour) {
    return static_cast<int>(std::count(img.Pixels().begin(), img.Pixels().end(), colour));
  }

  HeadlessPlatform platform;
  Controls c;
};

TEST_F(Compositor, ShowsTheSceneAloneWhenNothingIsOverIt) {
  const Image frame = Frame();
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 480);
  EXPECT_SAME_IMAGE(frame, c.MainPicture.image);
}

TEST_F(Compositor, MovingTheSceneUncoversTheBlackWindow) {
  struct Case {
    int left, top;
  } cases[] = {{0, 1}, {7, 0}, {-7, 0}, {3, -2}, {-640, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.left) + "," + std::to_string(k.top));
    c.MainPicture.left = k.left;
    c.MainPicture.top = k.top;
    EXPECT_SAME_IMAGE(Frame(), [&](int x, int y) {
      const int sx = x - k.left;
      const int sy = y - k.top;
      const bool scene = sx >= 0 && sy >= 0 && sx < 640 && sy < 480;
      return scene ? ScenePixel(sx, sy) : kBlack;
    });
  }
}

TEST_F(Compositor, SurfacesMoveWithTheScene) {
  // In full screen the scene and the text window stand one pixel down.
  c.MainPicture.top = 1;
  c.PicText.visible = true;
  Move(c.PicText, 0, 0, 640, 480);
  c.PicText.image = UniqueScene();
  EXPECT_SAME_IMAGE(Frame(), [](int x, int y) { return y == 0 ? kBlack : ScenePixel(x, y - 1); });
}

TEST_F(Compositor, HiddenSurfacesAndLabelsAreNotDrawn) {
  const Rgb colour = MakeRgb(1, 2, 250);  // in no pixel of the scene
  for (Surface* s : {&c.PicText, &c.PicSelect, &c.PicShiori[0], &c.PicShiori[1], &c.PicShiori[2],
                     &c.PicShioriTitle, &c.imgStaff})
    Paint(*s, colour);
  c.lblExit[0].foreColor = colour;
  c.lblExit[1].foreColor = colour;
  EXPECT_SAME_IMAGE(Frame(), c.MainPicture.image);

  // A visible surface inside a hidden one is hidden with it.
  c.MainPicture.visible = false;
  c.PicText.visible = true;
  EXPECT_SAME_IMAGE(Frame(), Image(640, 480, kBlack));
}

TEST_F(Compositor, ChildrenAreClippedToTheirParent) {
  // A text window bigger than the scene shows only within the scene.
  const Rgb colour = MakeRgb(1, 2, 250);
  SetSize(c.MainPicture, 320, 240);
  c.PicText.visible = true;
  Paint(c.PicText, colour);
  const Image frame = Frame();
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(frame.At(x, y), x < 320 && y < 240 ? colour : kBlack) << x << "," << y;
}

TEST_F(Compositor, LabelsAreClippedToTheirSurface) {
  c.PicSelect.visible = true;
  Paint(c.PicSelect, MakeRgb(90, 160, 90));
  for (LabelPair* pair : {&c.lblSelect1, &c.lblSelect2, &c.lblSelect3})
    for (Surface& s : *pair) s.caption = "ＡＢＣ漢字かな";
  const Image full = Frame();
  // Cut the panel through the third choice: its lower part must show the scene, not the text.
  const int cut = 80 + 10;
  SetSize(c.PicSelect, 640, cut);
  const Image cutFrame = Frame();
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool panel = y >= 296 && y < 296 + cut;
      ASSERT_EQ(cutFrame.At(x, y), panel ? full.At(x, y) : ScenePixel(x, y)) << x << "," << y;
    }
  // The cut went through drawn text.
  int textBelow = 0;
  for (int y = 296 + cut; y < 296 + 80 + 25; ++y)
    for (int x = 0; x < 640; ++x) textBelow += full.At(x, y) == kWhite || full.At(x, y) == kBlack;
  EXPECT_GT(textBelow, 0);
}

TEST_F(Compositor, LabelPairIsShadowThenFaceAsTransparentText) {
  c.MainPicture.image = SkyScene();
  c.lblPrev[0].visible = true;
  c.lblPrev[1].visible = true;
  const Image frame = Frame();

  // The same pair drawn by hand: the black shadow at its place, then the white face over it.
  Image expected = c.MainPicture.image;
  for (const Surface& s : c.lblPrev) {
    const Rect r{s.left, s.top, s.width, s.height};
    platform.DrawText(expected, s.left, s.top, s.caption, s.font, s.foreColor, &r);
  }
  EXPECT_SAME_IMAGE(frame, expected);

  // Only text changed the scene: white face, black shadow, nothing else.
  int face = 0, shadow = 0, other = 0;
  for (size_t i = 0; i < frame.Pixels().size(); ++i)
    if (frame.Pixels()[i] != c.MainPicture.image.Pixels()[i]) {
      if (frame.Pixels()[i] == kWhite)
        ++face;
      else if (frame.Pixels()[i] == kBlack)
        ++shadow;
      else
        ++other;
    }
  EXPECT_GT(face, 50);
  EXPECT_GT(shadow, 20);
  EXPECT_EQ(other, 0);

  // The face lies 2 pixels up and left of the shadow: a white pixel has no shadow pixel to its
  // bottom-right only where another white pixel covers it.
  for (int y = 0; y < 478; ++y)
    for (int x = 0; x < 638; ++x)
      if (frame.At(x, y) == kWhite && frame.At(x + 2, y + 2) != kWhite) {
        ASSERT_EQ(frame.At(x + 2, y + 2), kBlack) << x << "," << y;
      }

  Image crop(100, 40);
  BitBlt(crop, 0, 0, 100, 40, frame, 10, 420, RasterOp::SrcCopy);
  EXPECT_EQ(test::CompareGolden(crop, "kernel/golden/label_pair.png"), "");
}

TEST_F(Compositor, OverlapOrderOfTheScenesSurfaces) {
  c.MainPicture.image = SkyScene();
  struct Layer {
    Surface* s;
    Rect place;
    Rgb colour;
  } layers[] = {
      {&c.imgStaff, {520, 420, 100, 50}, MakeRgb(120, 80, 160)},
      {&c.PicShioriTitle, {156, 30, 327, 33}, MakeRgb(200, 200, 40)},
      {&c.PicShiori[0], {20, 40, 600, 97}, MakeRgb(255, 192, 128)},
      {&c.PicShiori[1], {60, 120, 600, 97}, MakeRgb(230, 150, 100)},
      {&c.PicShiori[2], {-300, 200, 600, 97}, MakeRgb(200, 110, 70)},
      {&c.PicText, {430, 100, 200, 300}, MakeRgb(40, 40, 90)},
      {&c.PicSelect, {380, 350, 250, 100}, MakeRgb(90, 160, 90)},
  };
  for (const Layer& l : layers) {
    Move(*l.s, l.place.left, l.place.top, l.place.width, l.place.height);
    Paint(*l.s, l.colour);
    l.s->visible = true;
  }
  for (Surface* s : {&c.lblExit[0], &c.lblExit[1], &c.lblPrev[0], &c.lblPrev[1]}) s->visible = true;
  c.lblSelect1[0].caption = c.lblSelect1[1].caption = "選択肢その一";
  const Image frame = Frame();

  // Points where two layers meet, and which one the player sees there.
  struct Probe {
    int x, y;
    Surface* top;
  } probes[] = {
      {300, 35, &c.PicShioriTitle}, {300, 50, &c.PicShiori[0]},  {100, 130, &c.PicShiori[0]},
      {100, 210, &c.PicShiori[1]},  {630, 150, &c.PicShiori[1]}, {450, 120, &c.PicText},
      {600, 395, &c.PicSelect},     {560, 430, &c.PicSelect},    {560, 460, &c.imgStaff},
      {250, 240, &c.PicShiori[2]},
  };
  for (const Probe& p : probes) {
    const auto layer = std::find_if(std::begin(layers), std::end(layers),
                                    [&](const Layer& l) { return l.s == p.top; });
    EXPECT_EQ(frame.At(p.x, p.y), layer->colour) << p.top->name << " at " << p.x << "," << p.y;
  }
  // The exit label shows only where no surface covers it.
  int exitText = 0;
  for (int y = 226; y < 253; ++y)
    for (int x = 222; x < 300; ++x) exitText += frame.At(x, y) != MakeRgb(200, 110, 70);
  EXPECT_EQ(exitText, 0);
  for (int y = 226; y < 253; ++y)
    for (int x = 300; x < 416; ++x) exitText += frame.At(x, y) == kWhite;
  EXPECT_GT(exitText, 0);

  EXPECT_EQ(test::CompareGolden(frame, "kernel/golden/overlap_order.png"), "");
}

TEST_F(Compositor, HitTestFindsTheTopmostVisibleControl) {
  c.PicText.visible = true;
  c.PicSelect.visible = true;
  c.PicShiori[0].visible = true;
  for (Surface& s : c.lblExit) s.visible = true;
  struct Case {
    const char* what;
    Point p;
    Surface* expected;
  } cases[] = {
      // The disabled text label covering the text window lets the click through to it.
      {"text window through its disabled label", {5, 5}, &c.PicText},
      {"choice face over its shadow", {100, 296 + 20}, &c.lblSelect1[1]},
      {"choice shadow below the face", {637, 296 + 40}, &c.lblSelect1[0]},
      {"choice panel between choices", {100, 296 + 5}, &c.PicSelect},
      {"bottom-right corner", {639, 479}, &c.PicText},
  };
  for (const Case& k : cases) EXPECT_EQ(HitTest(c, k.p), k.expected) << k.what;

  // With the text window hidden the bookmark slot, the exit label and the scene show through.
  c.PicText.visible = false;
  EXPECT_EQ(HitTest(c, {30, 50}), &c.PicShiori[0]);
  EXPECT_EQ(HitTest(c, {300, 240}), &c.lblExit[1]);
  EXPECT_EQ(HitTest(c, {5, 5}), &c.MainPicture);
  c.PicShiori[0].visible = false;
  EXPECT_EQ(HitTest(c, {30, 50}), &c.MainPicture);

  // The window's own area, where the scene was moved away from.
  c.MainPicture.top = 1;
  EXPECT_EQ(HitTest(c, {30, 0}), nullptr);
  EXPECT_EQ(HitTest(c, {30, 1}), &c.MainPicture);
  EXPECT_EQ(HitTest(c, {-1, 5}), nullptr);
  EXPECT_EQ(HitTest(c, {640, 5}), nullptr);
}

TEST_F(Compositor, HitTestPassesThroughDisabledLabelsOnly) {
  c.PicText.visible = true;
  EXPECT_EQ(HitTest(c, {320, 240}), &c.PicText);
  for (Surface& s : c.lblAddText) s.enabled = true;
  EXPECT_EQ(HitTest(c, {320, 240}), &c.lblAddText[1]);
  // A hidden label is never hit, enabled or not.
  for (Surface& s : c.lblAddText) s.visible = false;
  EXPECT_EQ(HitTest(c, {320, 240}), &c.PicText);
}

}  // namespace
}  // namespace zurik
