/*
 * Checks how the text window is composed from the scene and the page buffer. Refreshing shows the
 * tinted scene wherever the page holds the key colour and the page's text elsewhere, without
 * moving the text position. Clearing empties the page but keeps a pending line break. A typed page
 * is compared with a golden picture.
 */
#include <gtest/gtest.h>

#include "kernel/engine.h"
#include "kernel/graphics_library.h"
#include "support/golden.h"
#include "support/image_match.h"
#include "text/text_game.h"
#include "text/text_window.h"

namespace zurik {
namespace {

using test::kKey;
using test::TextGame;

// Four flat bands, so the tint and the text stand out and the golden picture stays small.
void PaintScene(Image& scene, Rgb top, Rgb bottom) {
  // Rows alternate every 120 pixels. Even bands are `top` on the left half and a fixed colour on
  // the right; odd bands are `bottom`. For example, y 130 falls in band 1, so it is `bottom`.
  for (int y = 0; y < scene.height; ++y)
    for (int x = 0; x < scene.width; ++x)
      scene.At(x, y) = (y / 120) % 2 ? bottom : (x < 320 ? top : MakeRgb(200, 160, 60));
}

// Repaints the scene after the text is typed, so the refresh must rebuild the window from the new
// scene. Every pixel must be either page text or tinted scene. The 300-pixel floor shows text was
// really there.
TEST(TextWindow, RefreshShowsTheNewSceneTintedWithThePagesText) {
  TextGame g;
  g.Play({"あいう;"});
  g.TypeOut();
  Image& scene = g.engine->controls.MainPicture.image;
  PaintScene(scene, MakeRgb(30, 120, 200), MakeRgb(90, 200, 90));
  RefreshTextWindow(*g.engine);

  const Image tinted = test::Tinted(*g.engine, scene);
  const Image& window = g.engine->controls.PicText.image;
  const Image& page = g.Page();
  int textPixels = 0;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      const bool text = page.At(x, y) != kKey;
      textPixels += text;
      ASSERT_EQ(window.At(x, y), text ? page.At(x, y) : tinted.At(x, y)) << x << "," << y;
    }
  EXPECT_GT(textPixels, 300);
  EXPECT_EQ(g.TextPos(), (Point{72, 0})) << "refreshing keeps the page";
}

// The ';' of 'あいう;' leaves a line break pending, and clearing keeps it while resetting the
// position to (0, 0).
TEST(TextWindow, ClearingEmptiesThePageAndKeepsPendingBreaks) {
  TextGame g;
  g.Play({"あいう;"});
  g.TypeOut();
  ClearTextPage(*g.engine);
  EXPECT_EQ(g.TextPos(), (Point{0, 0}));
  EXPECT_SAME_IMAGE(g.Page(), Image(640, 480, kKey));
  EXPECT_SAME_IMAGE(g.engine->controls.PicText.image,
                    test::Tinted(*g.engine, g.engine->controls.MainPicture.image));
  EXPECT_EQ(g.engine->window.mLineBreak, kTrue);
}

// The scene is painted and refreshed before the first tick, so typing starts over the tinted
// scene. The closing '^' makes the mark '■'.
TEST(TextWindow, TypedPageOverATintedScene) {
  TextGame g;
  g.Play({"文字をひとつずつ打つ。;$の二行目、;そして三行目。^"}, false);
  PaintScene(g.engine->controls.MainPicture.image, MakeRgb(30, 120, 200), MakeRgb(90, 200, 90));
  RefreshTextWindow(*g.engine);
  g.Advance(g.engine->timerGranularity);
  g.TypeOut();
  g.AdvanceUntil([&] { return g.engine->controls.lblNext[1].visible; }, "the next mark to show",
                 100);
  EXPECT_EQ(g.engine->controls.lblNext[1].caption, "■");
  const std::string diff =
      test::CompareGolden(g.engine->ComposeFrame(), "text/golden/typed_page.png");
  EXPECT_TRUE(diff.empty()) << diff;
}

}  // namespace
}  // namespace zurik
