// The layout of a translated line, on its own: a measure of 10 pixels a grapheme cluster (20 for
// a "W"), so widths can be counted by eye.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_util.h"
#include "text/translated_layout.h"
#include "unicode/grapheme.h"

namespace zurik {
namespace {

int TenAGrapheme(std::u32string_view s) {
  const std::vector<size_t> bounds = GraphemeBoundaries(s);
  int width = 0;
  for (size_t i = 0; i + 1 < bounds.size(); ++i) width += s[bounds[i]] == U'W' ? 20 : 10;
  return width;
}

// Turns the lines into UTF-8 so that a failed EXPECT_EQ prints readable text.
std::vector<std::string> Lines(const TranslatedLayout& layout) {
  std::vector<std::string> lines;
  for (const std::u32string& l : layout.lines) lines.push_back(ToUtf8(l));
  return lines;
}

struct LayoutCase {
  const char* what;
  std::string text;
  int width;
  int maxLines;
  std::vector<std::string> lines;
  std::vector<size_t> pageStarts;
  bool overflows;
};

// Trace of the first case: "aaa bbb" is 70 ≤ 75, and adding " ccc" would reach 110, so "ccc" moves
// down. The third case has a width of 69, so even 70 is too wide.
TEST(TranslatedLayout, BreaksWhereTheRulesAllowWithinTheWidth) {
  const std::vector<LayoutCase> cases = {
      {"words fill the line up to its width", "aaa bbb ccc", 75, 3, {"aaa bbb", "ccc"}, {0}, false},
      {"a line exactly as wide as the width fits", "aaa bbb", 70, 1, {"aaa bbb"}, {0}, false},
      {"one pixel less and the last word moves down", "aaa bbb", 69, 2, {"aaa", "bbb"}, {0}, false},
      {"the spaces at the end of a line are not counted",
       "aaaa    bbb",
       40,
       2,
       {"aaaa", "bbb"},
       {0},
       false},
      {"real widths: wide letters take more room", "WW aa", 50, 2, {"WW", "aa"}, {0}, false},
      {"a word longer than a line starts a new one and breaks by grapheme",
       "a abcdefghij",
       40,
       4,
       {"a", "abcd", "efgh", "ij"},
       {0},
       false},
      {"a hyphen offers a break", "well-known", 60, 2, {"well-", "known"}, {0}, false},
      {"';' breaks the line; several make one new line",
       "one;;two",
       100,
       2,
       {"one", "two"},
       {0},
       false},
      {"'^' ends the page; what follows starts the next",
       "one;two^three",
       100,
       2,
       {"one", "two", "three"},
       {0, 2},
       false},
      {"a page with more lines than fit overflows",
       "one;two;three^four",
       100,
       2,
       {"one", "two", "three", "four"},
       {0, 3},
       true},
      {"a '^' at the end opens no page", "one^", 100, 1, {"one"}, {0}, false},
      {"a grapheme wider than the line overflows", "W", 15, 1, {"W"}, {0}, true},
      {"closing punctuation stays with its ideograph",
       "\u6211\u4EEC\u53BB\u516C\u56ED\uFF0C\u597D\u5417\uFF1F",
       30,
       3,
       {"\u6211\u4EEC\u53BB", "\u516C\u56ED\uFF0C", "\u597D\u5417\uFF1F"},
       {0},
       false},
      {"an accent is measured with its letter",
       "e\u0301e\u0301e\u0301 x",
       40,
       2,
       {"e\u0301e\u0301e\u0301", "x"},
       {0},
       false},
  };
  // Each case is laid out afresh, and c.what names the case that fails.
  for (const LayoutCase& c : cases) {
    const TranslatedLayout layout =
        LayOutTranslatedText(ToUtf32(c.text), c.width, c.maxLines, TenAGrapheme);
    EXPECT_EQ(Lines(layout), c.lines) << c.what;
    EXPECT_EQ(layout.pageStarts, c.pageStarts) << c.what;
    EXPECT_EQ(layout.overflows, c.overflows) << c.what;
  }
}

// Each "ab ab ab" is 80 pixels, and one more " ab" would make 110 > 100. 3000 pairs at three a
// line fill exactly the 1000 lines allowed, so nothing overflows. The trailing space never shows
// in a line.
TEST(TranslatedLayout, ALongRunBreaksAlikeFromItsStartToItsEnd) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "ab ";
  const TranslatedLayout layout = LayOutTranslatedText(ToUtf32(text), 100, 1000, TenAGrapheme);
  ASSERT_EQ(layout.lines.size(), 1000u);
  for (const std::u32string& line : layout.lines) ASSERT_EQ(ToUtf8(line), "ab ab ab");
  EXPECT_FALSE(layout.overflows);
}

TEST(TranslatedLayout, TheWindowGivesTheWidthAndTheLinesOfAPage) {
  // The original's cells wrap once a character would reach 24 pixels from the right edge.
  EXPECT_EQ(TranslatedLineWidth(640), 615);
  // 18-point text: 24-pixel lines 39 pixels apart, twelve on a 480-pixel page.
  EXPECT_EQ(TranslatedPageLines(480, 24, 39), 12);
  EXPECT_EQ(TranslatedPageLines(23, 24, 39), 0);
}

// The pen starts mid-page at x 50, y 39. The line width is 70 and lines are 39 apart.
TEST(TranslatedLayout, APenGoesOnWhereTheLastLineLeftIt) {
  TypewriterPen pen{50, 39, false, false};
  const std::u32string text = U"ab cd";
  std::vector<TranslatedStep> steps;
  // Each step consumes one cluster, and pos jumps to its end.
  for (size_t pos = 0; pos < text.size();) {
    steps.push_back(TypeTranslatedGrapheme(pen, text, pos, 70, 39, TenAGrapheme));
    pos = steps.back().end;
  }
  // a, b, the space, c and d make five steps. "ab" spans 50 to 70, exactly the width. "cd" would
  // reach 90, so it moves to the next line at y 78. The pen is left after "d", at 20.
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ((Point{steps[0].x, steps[0].y}), (Point{50, 39})) << "ab fits after the pen";
  EXPECT_EQ((Point{steps[2].x, steps[2].y}), (Point{70, 39})) << "the space hangs";
  EXPECT_EQ((Point{steps[3].x, steps[3].y}), (Point{0, 78})) << "cd moves down";
  EXPECT_EQ((Point{pen.x, pen.y}), (Point{20, 78}));
}

// Worked example: "Go home" (70) plus the ellipsis (10) is exactly 80. "abcd…" is 50. "Go home" at
// width 70 fits whole, so no ellipsis is added.
TEST(TranslatedLayout, ACaptionTooWideIsCutAtABreakWithAnEllipsis) {
  struct Case {
    const char* what;
    std::string caption;
    int width;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"a caption that fits is kept whole", "Go home", 70, "Go home"},
      {"cut after the last word that fits with the ellipsis", "Go home now", 80, "Go home\u2026"},
      {"one long word is cut by grapheme", "abcdefgh", 50, "abcd\u2026"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToUtf8(FitTranslatedCaption(ToUtf32(c.caption), c.width, TenAGrapheme)), c.shown)
        << c.what;
}

}  // namespace
}  // namespace zurik
