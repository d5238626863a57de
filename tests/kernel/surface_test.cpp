/*
 * Checks how a surface's pixels, loaded picture, size and place relate: Cls puts the picture back
 * (or the back colour without one), SetPicture either resizes an auto-size surface or lays the
 * picture top-left over the back colour, CopyImageAsPicture takes the source's drawn pixels as the
 * target's own picture, and SetSize and Move change size and place while keeping every other
 * setting. The helpers build surfaces by hand and compare every pixel against the
 * picture-over-back rule. The last tests read the default layout of Controls: origins summed along
 * parents, and label pairs made of a shadow and a face.
 */
#include <gtest/gtest.h>

#include "kernel/surface.h"
#include "support/image_match.h"

namespace zurik {
namespace {

// Each pixel's colour comes from its own coordinates, so a pixel shifted or taken from the wrong
// place shows as a mismatch.
Image Tagged(int w, int h, int b = 0x99) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.At(x, y) = MakeRgb(0x20 + x, 0x40 + y, b);
  return img;
}

// A plain picture box of the given size, as the window's surfaces are.
Surface Box(int w, int h, Rgb back, bool autoSize = false) {
  // Fields are set directly rather than through InitSurface; the pixels start in the back colour
  // and no picture is loaded.
  Surface s;
  s.name = "Box";
  s.width = w;
  s.height = h;
  s.backColor = back;
  s.autoSize = autoSize;
  s.image = Image(w, h, back);
  return s;
}

// Each pixel is the picture's where the picture reaches, the back colour elsewhere.
void ExpectPictureOverBack(const Surface& s, const Image& picture, Rgb back) {
  // The size checks come first, so a surface whose width and height disagree with its pixels fails
  // before the pixel loop reads out of range.
  ASSERT_EQ(s.image.width, s.width);
  ASSERT_EQ(s.image.height, s.height);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      ASSERT_EQ(s.image.At(x, y), picture.Contains(x, y) ? picture.At(x, y) : back)
          << x << "," << y;
}

TEST(Cls, PutsTheLoadedPictureBackAndResetsTheTextPosition) {
  const Rgb back = MakeRgb(255, 192, 128);
  const Image picture = Tagged(16, 16);
  Surface s = Box(16, 16, back);
  SetPicture(s, picture);
  // Blackening the pixels first makes Cls visibly redraw the picture rather than pass by leaving
  // it untouched.
  s.image.Fill(kBlack);
  s.currentX = 120;
  s.currentY = 39;
  Cls(s);
  EXPECT_SAME_IMAGE(s.image, picture);
  EXPECT_EQ(s.currentX, 0);
  EXPECT_EQ(s.currentY, 0);
}

TEST(Cls, FillsWithTheBackColourWithoutAPicture) {
  const Rgb back = MakeRgb(128, 128, 255);
  Surface s = Box(24, 8, back);
  // The pixels change while no picture is set, so only the back colour can bring them back.
  s.image = Tagged(24, 8);
  s.currentX = 5;
  s.currentY = 6;
  Cls(s);
  EXPECT_SAME_IMAGE(s.image, Image(24, 8, back));
  EXPECT_EQ(s.currentX, 0);
  EXPECT_EQ(s.currentY, 0);
}

TEST(SetPicture, PictureSizeAgainstSurfaceSize) {
  const Rgb back = MakeRgb(3, 4, 5);
  struct Case {
    const char* what;
    int pictureW, pictureH;
    bool autoSize;
    int width, height;  // the surface's size afterwards
  } cases[] = {
      {"auto-size takes a bigger picture's size", 24, 20, true, 24, 20},
      {"auto-size takes a smaller picture's size", 5, 3, true, 5, 3},
      {"a bigger picture shows its top-left part", 24, 20, false, 16, 16},
      {"a smaller picture lies top-left on the back colour", 5, 3, false, 16, 16},
      {"a wider but lower picture", 24, 7, false, 16, 16},
  };
  // From a 16x16 box: with autoSize the surface takes the picture's size (5x3 gives 5x3); without
  // it stays 16x16, so a 24x7 picture fills rows 0 to 6 and rows 7 to 15 keep the back colour.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Image picture = Tagged(c.pictureW, c.pictureH);
    Surface s = Box(16, 16, back, c.autoSize);
    SetPicture(s, picture);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
    ExpectPictureOverBack(s, picture, back);
    // Clearing shows the same again.
    s.image.Fill(kBlack);
    Cls(s);
    ExpectPictureOverBack(s, picture, back);
  }
}

TEST(CopyImageAsPicture, TakesTheSourcesWholeImageAsItsPicture) {
  // As a big background held by an auto-size surface becomes the scene's picture.
  const Image big = Tagged(24, 20);
  // A 0x0 auto-size surface grows to the 24x20 picture, so the source is bigger than the 16x16
  // scene.
  Surface master = Box(0, 0, kWhite, true);
  SetPicture(master, big);
  Surface scene = Box(16, 16, kWhite);
  CopyImageAsPicture(scene, master);
  ExpectPictureOverBack(scene, big, kWhite);

  // The copy is the scene's own: later drawing on the source changes nothing, and clearing the
  // scene brings the copy back.
  master.image.Fill(kBlack);
  scene.image.Fill(kBlack);
  Cls(scene);
  ExpectPictureOverBack(scene, big, kWhite);
  // The stored picture still equals the big image after the source was blackened, so the scene
  // holds its own copy.
  ASSERT_TRUE(scene.picture);
  EXPECT_SAME_IMAGE(*scene.picture, big);
}

TEST(CopyImageAsPicture, TakesWhatWasDrawnNotTheSourcesPicture) {
  Surface source = Box(8, 8, kWhite);
  SetPicture(source, Image(8, 8, kBlack));
  // This pixel makes the source's pixels differ from its picture, so a match below shows the drawn
  // pixels are what gets taken.
  source.image.At(3, 4) = MakeRgb(1, 2, 3);
  Surface dest = Box(8, 8, kWhite);
  CopyImageAsPicture(dest, source);
  EXPECT_SAME_IMAGE(dest.image, source.image);
}

TEST(SetSize, KeepsTheSurfacesSettingsAndDrawing) {
  const Rgb back = MakeRgb(255, 192, 128);
  const Image picture = Tagged(16, 16);
  // Growing both ways, shrinking both ways, and growing in width while shrinking in height; each
  // size still contains the pixel drawn at (2,1).
  for (const auto& [w, h] : {std::pair{24, 20}, std::pair{8, 4}, std::pair{24, 8}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Surface s = Box(16, 16, back);
    SetPicture(s, picture);
    s.left = 20;
    s.top = 40;
    s.visible = true;
    s.foreColor = kWhite;
    s.fillColor = MakeRgb(9, 8, 7);
    s.font = FontSpec{"ＭＳ 明朝", 14.25};
    s.drawWidth = 2;
    s.currentX = 6;
    s.currentY = 7;
    s.image.At(2, 1) = kBlack;  // something drawn after loading

    SetSize(s, w, h);
    EXPECT_EQ(s.width, w);
    EXPECT_EQ(s.height, h);
    EXPECT_EQ(s.left, 20);
    EXPECT_EQ(s.top, 40);
    EXPECT_TRUE(s.visible);
    EXPECT_EQ(s.backColor, back);
    EXPECT_EQ(s.foreColor, kWhite);
    EXPECT_EQ(s.fillColor, MakeRgb(9, 8, 7));
    EXPECT_EQ(s.font, (FontSpec{"ＭＳ 明朝", 14.25}));
    EXPECT_EQ(s.drawWidth, 2);
    EXPECT_EQ(s.currentX, 6);
    EXPECT_EQ(s.currentY, 7);
    // The drawing stays where it was; new area takes the back colour.
    ASSERT_EQ(s.image.width, w);
    ASSERT_EQ(s.image.height, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // For 24x20, (20,5) lies past the 16x16 picture and expects the back colour; (2,1) expects
        // the black drawn after loading.
        const Rgb expected = x == 2 && y == 1         ? kBlack
                             : picture.Contains(x, y) ? picture.At(x, y)
                                                      : back;
        ASSERT_EQ(s.image.At(x, y), expected) << x << "," << y;
      }
    // The picture stays with the surface.
    Cls(s);
    ExpectPictureOverBack(s, picture, back);
  }
}

TEST(Move, SetsPlaceAndSize) {
  Surface s = Box(16, 16, kWhite);
  Move(s, 0, 1, 24, 8);
  EXPECT_EQ(s.left, 0);
  EXPECT_EQ(s.top, 1);
  EXPECT_EQ(s.image.width, 24);
  EXPECT_EQ(s.image.height, 8);
  // A negative left is kept as given.
  Move(s, -7, 3, 24, 8);
  EXPECT_EQ(s.left, -7);
  EXPECT_EQ(s.top, 3);
}

TEST(WindowOrigin, AddsThePlacesOfAllParents) {
  Controls c;
  EXPECT_EQ(WindowOrigin(c.MainPicture), (Point{0, 0}));
  EXPECT_EQ(WindowOrigin(c.lblSelect1[1]), (Point{-2, 296 + 14}));
  c.MainPicture.top = 1;
  c.PicSelect.top = 200;
  // Moving both MainPicture and PicSelect shifts lblSelect3[0] by both, so its origin adds each
  // parent's top.
  EXPECT_EQ(WindowOrigin(c.lblSelect3[0]), (Point{0, 1 + 200 + 80}));
  // Only MainPicture's move reaches lblAddText[1]; PicSelect is not among its parents.
  EXPECT_EQ(WindowOrigin(c.lblAddText[1]), (Point{-2, 1 - 2}));
}

TEST(Controls, LabelPairsHaveTheirFaceTwoPixelsUpAndLeftOfTheShadow) {
  Controls c;
  for (const LabelPair* pair : {&c.lblSelect1, &c.lblSelect2, &c.lblSelect3, &c.lblAddText,
                                &c.lblExit, &c.lblInit, &c.lblPrev}) {
    // Index 0 is the shadow and index 1 the face drawn over it.
    const Surface& shadow = (*pair)[0];
    const Surface& face = (*pair)[1];
    SCOPED_TRACE(shadow.name);
    EXPECT_EQ(face.left, shadow.left - 2);
    EXPECT_EQ(face.top, shadow.top - 2);
    EXPECT_EQ(face.foreColor, kWhite);
    EXPECT_EQ(face.caption, shadow.caption);
    EXPECT_EQ(face.parent, shadow.parent);
  }
}

}  // namespace
}  // namespace zurik
