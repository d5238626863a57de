#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "kernel/raster.h"
#include "kernel/surface.h"

namespace zurik {
namespace {

Image Striped(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.At(x, y) = MakeRgb(x, y, (x + y) & 255);
  return img;
}

Surface MakeSurface(int w, int h) {
  Surface s;
  InitSurface(s, "test", ControlKind::Picture, nullptr, {0, 0, w, h}, kWhite, kBlack, true);
  return s;
}

// A background and the surfaces showing it hold its pixels once; whatever one of them draws, or
// clears, stays its own.
TEST(PictureSharing, SurfacesShowingAPictureShareItsPixelsUntilOneDrawsOrClears) {
  const auto picture = std::make_shared<const Image>(Striped(64, 48));
  Surface master = MakeSurface(64, 48);
  Surface scene = MakeSurface(64, 48);
  SetPicture(master, picture);
  SetPicture(scene, picture);
  EXPECT_EQ(master.image, *picture);
  EXPECT_EQ(std::as_const(master.image).Data(), picture->Data()) << "the pixels are shared";
  EXPECT_EQ(std::as_const(scene.image).Data(), picture->Data());

  FillBox(scene.image, 10, 10, 20, 20, kYellow);
  EXPECT_NE(std::as_const(scene.image).Data(), picture->Data()) << "drawing takes a copy";
  EXPECT_EQ(scene.image.At(15, 15), kYellow);
  EXPECT_EQ(picture->At(15, 15), Striped(64, 48).At(15, 15)) << "the picture is untouched";
  EXPECT_EQ(master.image, *picture) << "another surface showing it is untouched";
  EXPECT_EQ(std::as_const(master.image).Data(), picture->Data());

  master.image.Fill(kBlack);
  EXPECT_EQ(master.image.At(0, 0), kBlack);
  EXPECT_EQ(*picture, Striped(64, 48)) << "clearing a sharing surface leaves the picture";

  Cls(master);
  EXPECT_EQ(master.image, *picture) << "Cls shows the picture again";

  // A picture of another size is copied into the surface's own pixels, as before.
  Surface wider = MakeSurface(80, 48);
  SetPicture(wider, picture);
  EXPECT_NE(std::as_const(wider.image).Data(), picture->Data());
  EXPECT_EQ(wider.image.At(63, 47), picture->At(63, 47));
  EXPECT_EQ(wider.image.At(70, 0), kWhite);
}

TEST(PictureSharing, CopiesAreCopiesAndAnAssignmentKeepsPixelsWhereTheyAre) {
  Image original = Striped(16, 8);
  Image copy = original;
  copy.At(0, 0) = kYellow;
  EXPECT_NE(original.At(0, 0), kYellow) << "a copy is written alone";

  // A pointer into an image's pixels (the graphics library keeps one over a fade) stays valid
  // over an assignment of the same size.
  Image target(16, 8, kBlack);
  Rgb* pixels = target.Data();
  target = original;
  EXPECT_EQ(target.Data(), pixels);
  pixels[0] = kYellow;
  EXPECT_EQ(target.At(0, 0), kYellow);
  EXPECT_NE(original.At(0, 0), kYellow);

  // Sharing, then writing through either side, never shows in the other.
  Image shown;
  shown.Share(original);
  original.At(1, 0) = kWhite;
  EXPECT_EQ(shown.At(1, 0), Striped(16, 8).At(1, 0));
  shown.At(2, 0) = kYellow;
  EXPECT_NE(original.At(2, 0), kYellow);
}

}  // namespace
}  // namespace zurik
