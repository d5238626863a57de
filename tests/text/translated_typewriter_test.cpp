// A translated line in the text window: typed one grapheme cluster a tick where the line-breaking
// rules put it, with the real font's widths; drawn at once the same way under fast display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_util.h"
#include "kernel/engine.h"
#include "support/image_match.h"
#include "text/choices.h"
#include "text/text_game.h"
#include "text/text_window.h"
#include "text/translated_layout.h"
#include "unicode/grapheme.h"

namespace zurik {
namespace {

using test::Piece;
using test::TextGame;

// A game whose first line, "x^", is typed out: the translated line then starts on a new page.
struct TranslatedGame : TextGame {
  explicit TranslatedGame(bool fast = false) {
    Play({"x^"}, false);
    SetFastDisplay(fast);
    Advance(engine->timerGranularity);
    if (!fast) TypeOut();
  }
  void Show(const std::u32string& text) { CmdText(*engine, ToUtf8(text), true); }
  int Width(std::u32string_view piece) {
    return platform.TextWidth(ToUtf8(piece), engine->controls.frmMainFont);
  }
};

// Where each grapheme cluster of a line goes when laid out from the top left with the platform's
// widths: the expected pieces.
std::vector<Piece> Expected(TranslatedGame& g, const std::u32string& text,
                            std::vector<size_t>* begins = nullptr) {
  std::vector<Piece> pieces;
  TypewriterPen pen;
  for (size_t pos = 0; pos < text.size();) {
    const TranslatedStep step = TypeTranslatedGrapheme(
        pen, text, pos, 615, 39, [&](std::u32string_view s) { return g.Width(s); });
    if (step.kind == TypedKind::PageEnd) break;
    if (step.kind == TypedKind::Character) {
      pieces.push_back({ToUtf8(std::u32string_view(text).substr(step.begin, step.end - step.begin)),
                        step.x, step.y});
      if (begins) begins->push_back(step.begin);
    }
    pos = step.end;
  }
  return pieces;
}

TEST(TranslatedTypewriter, TypesOneGraphemeClusterATickAtItsMeasuredPlace) {
  TranslatedGame g;
  // An accent typed as a combining mark, a precomposed Hangul syllable, the same syllable
  // spelled in three conjoining jamo.
  const std::u32string text = U"Cafe\u0301 \uD55C\u1112\u1161\u11AB";
  const std::vector<std::u32string> clusters = {
      U"C", U"a", U"f", U"e\u0301", U" ", U"\uD55C", U"\u1112\u1161\u11AB"};
  g.Show(text);
  std::vector<Point> positions;
  std::vector<int> typePos;
  for (int tick = 0; g.engine->window.mTypePos > 0; ++tick) {
    ASSERT_LT(tick, 100) << "the line was not typed out";
    g.Advance(g.engine->timerGranularity);
    positions.push_back(g.TextPos());
    typePos.push_back(g.engine->window.mTypePos);
  }
  std::vector<Point> expected;
  int x = 0;
  for (const std::u32string& c : clusters) expected.push_back({x += g.Width(c), 0});
  expected.push_back(expected.back());  // the tick that finds the line's end
  EXPECT_EQ(positions, expected) << "one tick a cluster, each placed after the one before";
  EXPECT_EQ(typePos, (std::vector<int>{2, 3, 4, 6, 7, 8, 11, -1}));
  std::vector<Piece> drawn;
  x = 0;
  for (const std::u32string& c : clusters) {
    drawn.push_back({ToUtf8(c), x, 0});
    x += g.Width(c);
  }
  EXPECT_SAME_IMAGE(g.Page(), test::ExpectedPage(g.platform, drawn));
  EXPECT_EQ(g.engine->controls.lblNext[1].caption, "▼");
}

// Long enough to wrap twice in the 615 pixels of a line.
const std::u32string kLong =
    U"She walked down the long hill to the harbour, where the lights of the evening ferry "
    U"were coming on one by one; nobody waited on the pier. Extraordinarily-long-hyphenated "
    U"words\u2026 break too.^And this is never shown";

TEST(TranslatedTypewriter, WrapsAtWordsWithinTheWindowAndEndsThePageAtTheCaret) {
  TranslatedGame g;
  g.Show(kLong);
  g.TypeOut();
  std::vector<size_t> begins;
  const std::vector<Piece> pieces = Expected(g, kLong, &begins);
  EXPECT_SAME_IMAGE(g.Page(), test::ExpectedPage(g.platform, pieces));
  // A new line starts after a ";", or where the text may break: after a space or a hyphen.
  int lines = 1;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    if (p.text != " ") {
      EXPECT_LE(p.x + g.Width(ToUtf32(p.text)), 615) << p.text;
    }
    if (i == 0 || p.y == pieces[i - 1].y) continue;
    ++lines;
    EXPECT_EQ(p.x, 0);
    const char32_t before = kLong[begins[i] - 1];
    EXPECT_TRUE(before == U' ' || before == U'-' || before == U';')
        << "line " << lines << " starts inside a word, at " << p.text;
  }
  EXPECT_GE(lines, 4);
  EXPECT_EQ(g.engine->controls.lblNext[1].caption, "■");
  EXPECT_EQ(g.engine->window.mPageBreak, kTrue);
}

TEST(TranslatedTypewriter, FastDisplayDrawsWhatTheTypewriterTypes) {
  TranslatedGame typed;
  typed.Show(kLong);
  typed.TypeOut();
  TranslatedGame fast(true);
  fast.Show(kLong);
  EXPECT_SAME_IMAGE(fast.Page(), typed.Page());
  EXPECT_EQ(fast.TextPos(), typed.TextPos());
  EXPECT_EQ(fast.engine->window.mTypePos, -1);
  EXPECT_EQ(fast.engine->window.mPageBreak, kTrue);
  EXPECT_EQ(fast.engine->controls.lblNext[1].caption, "■");
}

TEST(TranslatedTypewriter, TheOriginalAfterATranslationKeepsItsCells) {
  TranslatedGame g;
  g.Show(U"Hi;");
  g.TypeOut();
  CmdText(*g.engine, "あい", false);
  EXPECT_FALSE(g.engine->window.mTextTranslated);
  g.TypeOut();
  EXPECT_EQ(g.TextPos(), (Point{48, 39})) << "24 pixels a cell on the next line";
}

TEST(TranslatedChoices, ATranslatedCaptionTooWideIsCutAtAWordAndTheOriginalIsLeftAlone) {
  TextGame g;
  g.Play({"x"});
  std::string words;
  for (int i = 0; i < 20; ++i) words += "choose this way ";
  SetChoiceCaption(*g.engine, 1, words, true);
  const LabelPair& row = g.engine->controls.lblSelect1;
  for (const Surface& label : row) {
    EXPECT_TRUE(label.translated);
    EXPECT_EQ(label.caption, row[1].caption);
  }
  const std::string& shown = row[1].caption;
  ASSERT_GT(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
  EXPECT_LE(g.platform.TextWidth(shown, row[1].font), row[1].width);
  EXPECT_EQ(words.rfind(shown.substr(0, shown.size() - 3), 0), 0u) << "a part of the caption";
  const char32_t after = ToUtf32(words)[ToUtf32(shown).size() - 1];
  EXPECT_EQ(after, U' ') << "cut where a word ends";

  SetChoiceCaption(*g.engine, 2, words, false);
  EXPECT_EQ(g.engine->controls.lblSelect2[1].caption, words);
  EXPECT_FALSE(g.engine->controls.lblSelect2[1].translated);
}

}  // namespace
}  // namespace zurik
