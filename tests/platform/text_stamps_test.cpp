/*
 * Checks that QtDrawText, which draws short text from kept stamps, gives exactly the pixels and
 * changed area that PaintTextDirect paints over the same area. Every font, text, place, clip and
 * colour in the lists is drawn twice, so that both a freshly made stamp and a stored one are
 * compared. A second test checks what the TextStamps store keeps and that it stays bounded.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <string>

#include "platform/qt/qt_graphics.h"
#include "platform/qt/text_stamps.h"
#include "support/image_match.h"

// The desktop draws short text from kept stamps; every pixel must be what Qt itself draws, in
// every font, place, clip and colour, and over any picture.
namespace zurik {
namespace {

// A picture that varies across x and y, so the text is compared over a varied background and not a
// flat one.
Image Backdrop() {
  Image img(160, 60);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) img.At(x, y) = MakeRgb(x * 7, y * 11, (x ^ y) * 5);
  return img;
}

TEST(TextStamps, DrawQtsOwnPixelsWhereverAndHoweverClipped) {
  const FontSpec fonts[] = {{"ＭＳ ゴシック", 18},
                            {"ＭＳ Ｐゴシック", 18},
                            {"ＭＳ 明朝", 24, true},
                            {"ＭＳ Ｐ明朝", 9},
                            {"ＭＳ ゴシック", 36, true}};
  const char* const texts[] = {"▼", "■", "あ",         "W",    "i",      "、",
                               "ｱ", " ", "漢字とかな", "Wij.", "「①番」"};
  // The clips include one partly outside the image and one of zero width; the places include
  // negative ones and one at the far corner.
  const Rect clips[] = {{0, 0, 160, 60}, {30, 8, 11, 9}, {-5, -5, 40, 200}, {50, 20, 0, 10}};
  const struct { int x, y; } places[] = {{7, 5}, {0, 0}, {-9, -4}, {150, 50}, {33, 17}};
  const Rgb colors[] = {kWhite, kBlack, MakeRgb(200, 30, 90)};
  for (const FontSpec& font : fonts)
    for (const char* text : texts)
      for (const auto& at : places)
        for (int c = -1; c < static_cast<int>(std::size(clips)); ++c) {
          // The colour is chosen from the place and the clip, so colours vary across cases without
          // another loop.
          const Rgb color = colors[(at.x + c + 1) % std::size(colors)];
          const Rect* clip = c < 0 ? nullptr : &clips[c];
          // Twice: the stamp is made at the first drawing and taken from the store after.
          for (int round = 0; round < 2; ++round) {
            Image stamped = Backdrop();
            Image direct = stamped;
            // Clearing both changed areas makes the comparison cover only what this drawing
            // touched.
            stamped.changed = direct.changed = {};
            QtDrawText(stamped, at.x, at.y, text, font, color, clip);
            const QFontMetrics metrics(GameFont(font));
            // The reference area is the text's width plus the font's widest glyph, to allow for
            // overhang, and one line high; it is then cut to the clip and to the image.
            QRect area(at.x, at.y, QtTextWidth(text, font) + metrics.maxWidth(), metrics.height());
            if (clip) area &= QRect(clip->left, clip->top, clip->width, clip->height);
            area &= QRect(0, 0, direct.width, direct.height);
            if (!area.isEmpty()) {
              direct.Touch(area.left(), area.top(), area.width(), area.height());
              // The clip is passed as left, top, right and bottom, with right and bottom
              // exclusive.
              PaintTextDirect(direct, at.x, at.y, text, GameFont(font), color,
                              {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
            }
            const std::string where = font.name + " " + text + " at " + std::to_string(at.x) + "," +
                                      std::to_string(at.y) + " clip " + std::to_string(c);
            EXPECT_SAME_IMAGE(stamped, direct) << where;
            EXPECT_EQ(stamped.changed, direct.changed) << where;
          }
        }
}

TEST(TextStamps, KeepShortTextOnlyAndStartAgainWhenFull) {
  TextStamps stamps;
  const QFont font = GameFont({"ＭＳ ゴシック", 18});
  const TextStamp* mark = stamps.Get("a", font, "▼");
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->runs.empty());
  // A second request for the same text returns the same kept stamp.
  EXPECT_EQ(stamps.Get("a", font, "▼"), mark);
  // Forty characters is longer than the store keeps, so no stamp is made.
  EXPECT_EQ(stamps.Get("a", font, std::string(40, 'x')), nullptr);
  // A space sets no pixel but still has its box.
  const TextStamp* space = stamps.Get("a", font, " ");
  ASSERT_NE(space, nullptr);
  EXPECT_TRUE(space->runs.empty());
  EXPECT_GT(space->width, 0);
  // All 5000 distinct texts get a stamp, yet the store ends with at most 4096, so a full store
  // starts again instead of refusing new text.
  for (int i = 0; i < 5000; ++i) ASSERT_NE(stamps.Get("a", font, std::to_string(i)), nullptr);
  EXPECT_LE(stamps.Size(), 4096u);
}

}  // namespace
}  // namespace zurik
