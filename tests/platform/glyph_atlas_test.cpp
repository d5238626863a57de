/*
 * Makes a glyph atlas for each of five fonts from the sample lines' code points and passes it
 * through Serialize and Parse. It then compares the atlas's width, pixels and changed box with the
 * Qt text drawing, unclipped and clipped. Other tests cover Parse refusing bad bytes, atlas file
 * names, and the code points AtlasCharacters gathers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/text_util.h"
#include "platform/glyphs/atlas_characters.h"
#include "platform/glyphs/glyph_atlas.h"
#include "platform/qt/glyph_atlas_maker.h"
#include "platform/qt/qt_graphics.h"
#include "platform/web/web_fonts.h"
#include "support/image_match.h"

// Text drawn from glyph atlases (the browser's way) against the desktop's text drawing: the
// same pixels, the same width, the same changed box, for every font the page carries.
namespace zurik {
namespace {

const char* const kLines[] = {
    "こんにちは、ゆうさん。「①番の部屋－あの日」",
    "Zu.Rik ver 1.0 (c) 1997 Qir Soft, ABCxyz 0123!?",
    "ｱｲｳｴｵ ﾊﾟﾝﾀﾞ　全角の空白と▼■",
    "WiWiWi.... lll iii 「」、。・…",
    "もどる  しおり  おまけ  TAVAWAYA Te To",
};

// A std::set drops repeats and sorts, so each code point goes to the maker once and in ascending
// order; the three l's of "lll" give one entry.
std::vector<uint32_t> CharactersOf(const std::vector<std::string>& lines) {
  std::set<uint32_t> all;
  for (const std::string& line : lines)
    for (uint32_t cp : ToUtf32(line)) all.insert(cp);
  return {all.begin(), all.end()};
}

TEST(GlyphAtlas, DrawsTheDesktopsPixelsInEveryFontThePageCarries) {
  const std::vector<std::string> lines(std::begin(kLines), std::end(kLines));
  const FontSpec fonts[] = {{"ＭＳ ゴシック", 18},
                            {"ＭＳ Ｐゴシック", 18},
                            {"ＭＳ 明朝", 18},
                            {"ＭＳ Ｐ明朝", 18},
                            {"ＭＳ 明朝", 24, true}};
  const Rect clip{30, 8, 200, 20};
  for (const FontSpec& font : fonts) {
    const GlyphAtlas made = MakeGlyphAtlas(font, CharactersOf(lines));
    // Through its file form, as the page loads it.
    const std::optional<GlyphAtlas> atlas = GlyphAtlas::Parse(made.Serialize());
    ASSERT_TRUE(atlas) << font.name;
    for (const std::string& line : lines) {
      EXPECT_EQ(atlas->Width(line), QtTextWidth(line, font)) << font.name << ": " << line;
      // Each line is drawn twice, first with no clip (a null pointer) and then clipped to clip.
      for (const Rect* c : {static_cast<const Rect*>(nullptr), &clip}) {
        Image desktop(700, 50, MakeRgb(40, 80, 120));
        Image ours = desktop;
        // Both images start from the same background with an empty changed box, so only what the
        // two draws touch is compared.
        desktop.changed = ours.changed = {};
        QtDrawText(desktop, 7, 5, line, font, kYellow, c);
        atlas->Draw(ours, 7, 5, line, kYellow, c);
        EXPECT_SAME_IMAGE(ours, desktop) << font.name << ": " << line;
        EXPECT_EQ(ours.changed, desktop.changed) << font.name << ": " << line;
      }
    }
  }
}

TEST(GlyphAtlas, RefusesWhatIsNotAnAtlas) {
  const GlyphAtlas atlas = MakeGlyphAtlas({"ＭＳ ゴシック", 18}, {0x3042});
  const std::string bytes = atlas.Serialize();
  EXPECT_TRUE(GlyphAtlas::Parse(bytes));
  // Dropping the last byte must make Parse fail, so a cut file is refused rather than read short.
  EXPECT_FALSE(GlyphAtlas::Parse(bytes.substr(0, bytes.size() - 1)));
  EXPECT_FALSE(GlyphAtlas::Parse(""));
  EXPECT_FALSE(GlyphAtlas::Parse("ZGLYPH01"));
}

TEST(GlyphAtlas, NamesItsFilesInPlainLetters) {
  // Each character of the font name becomes a hyphen and its code point in hexadecimal, e.g. the
  // full-width Ｍ as -FF2D and the space as -20.
  EXPECT_EQ(AtlasFileName({"ＭＳ ゴシック", 18}), "-FF2D-FF33-20-30B4-30B7-30C3-30AF-180.glyphs");
  EXPECT_EQ(AtlasFileName({"ＭＳ 明朝", 24, true}), "-FF2D-FF33-20-660E-671D-240-bold.glyphs");
}

TEST(GlyphAtlas, HoldsTheGamesCharactersTheLettersOfTranslationsAndThoseOfTheGivenTexts) {
  const std::string translation =
      "msgstr \"Đorđe und Ærøskøbing \u0218\u0165 \u01A0\u0301 \u0531\"\n";
  const std::vector<uint32_t> list = AtlasCharacters({translation});
  const std::set<uint32_t> held(list.begin(), list.end());
  EXPECT_EQ(held.size(), list.size()) << "each once";
  for (const char32_t c : std::u32string(U"あ漢ｱ■▼A~\u00E9\u00DF\u0151\u017E\u0301\u03A9\u03C9"
                                         U"\u0416\u0451\u2014\u201E\u2026\u0218\u01A0\u0531"))
    EXPECT_TRUE(held.count(c)) << std::hex << static_cast<uint32_t>(c);
  for (const uint32_t c : {0x0Au, 0x1Fu, 0x85u, 0x9Fu, 0x0378u, 0x0530u})
    EXPECT_FALSE(held.count(c)) << std::hex << c << ": a control or no character";
  // U+0531 is held because the translation has it; U+0532, the next Armenian letter, is not, so
  // such letters come only from the given texts.
  EXPECT_FALSE(held.count(0x0532)) << "only the Armenian letter the text has";
}

}  // namespace
}  // namespace zurik
