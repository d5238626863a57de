/*
 * These tests cover the untranslated typewriter through the TextGame harness. Lines go in with
 * Play, ticks pass with Advance, TypeOut finishes a line and GoOn reads on. The drawn page is
 * compared against expected pieces. Full-width characters take 24-pixel cells and half-width ones
 * 12, lines are 39 apart, and a character wraps once its right edge would pass 615. The tests also
 * check ';' and '^', '$' name substitution, the ▼/■ mark, the shadowed drawing, fast display, and
 * clamping to 16-bit positions.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "kernel/engine.h"
#include "support/image_match.h"
#include "text/text_game.h"

namespace zurik {
namespace {

using test::Join;
using test::kKey;
using test::Piece;
using test::Row;
using test::TextGame;

// 25 cells of 24 end at 600 ≤ 615, and the 26th would end at 624.
const std::u32string k26 = U"あいうえおかきくけこさしすせそたちつてとなにぬねのは";

// The lines are fed one per GoOn. end is the text position afterwards, which is also where the
// mark label must stand.
struct LayoutCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<Piece> drawn;
  Point end;  // gTextX, gTextY afterwards: where the mark stands
  const char* mark;
  std::string playerName = "晴彦";
};

// Worked widths: 51 half-width characters end at 612, and the 52nd would end at 624. In the name
// case, "Ka$ta" is 5×12 = 60, then です sits at 60 and 84 and ends at 108.
std::vector<LayoutCase> TypewriterCases() {
  const std::u32string k25 = k26.substr(0, 25);
  return {
      {"26 full-width characters: the 26th starts the next line",
       {ToUtf8(k26)},
       Join(Row(k25, 0, 0, 24), {{"は", 0, 39}}),
       {24, 39},
       "▼"},
      {"half-width characters are measured: 51 fit on a line",
       {std::string(52, 'a')},
       Join(Row(std::u32string(51, U'a'), 0, 0, 12), {{"a", 0, 39}}),
       {12, 39},
       "▼"},
      {"mixed widths", {"あaあ"}, {{"あ", 0, 0}, {"a", 24, 0}, {"あ", 36, 0}}, {60, 0}, "▼"},
      {"consecutive ';' give one new line",
       {"ab;;c"},
       {{"a", 0, 0}, {"b", 12, 0}, {"c", 0, 39}},
       {12, 39},
       "▼"},
      {"';' at the end of a line breaks before the next line",
       {"abc;", "def"},
       Join(Row(U"abc", 0, 0, 12), Row(U"def", 0, 39, 12)),
       {36, 39},
       "▼"},
      {"the next line follows on the same line",
       {"abc", "def"},
       Row(U"abcdef", 0, 0, 12),
       {72, 0},
       "▼"},
      {"';' inside a line",
       {"abc;def"},
       Join(Row(U"abc", 0, 0, 12), Row(U"def", 0, 39, 12)),
       {36, 39},
       "▼"},
      {"'^' ends the page; the rest of the line is never shown",
       {"abc^def"},
       Row(U"abc", 0, 0, 12),
       {36, 0},
       "■"},
      {"the line after '^' starts on an emptied page",
       {"abc^def", "gh"},
       Row(U"gh", 0, 0, 12),
       {24, 0},
       "▼"},
      {"after a full line and '^' the next page starts at the top left",
       {ToUtf8(k25) + "^", "X"},
       {{"X", 0, 0}},
       {12, 0},
       "▼"},
      {"an empty line after '^' keeps the page and its mark",
       {"abc^", " "},
       Row(U"abc", 0, 0, 12),
       {36, 0},
       "■"},
      {"the player's name is put in once, '$' and all",
       {"$です"},
       Join(Row(U"Ka$ta", 0, 0, 12), Row(U"です", 60, 0, 24)),
       {108, 0},
       "▼",
       "Ka$ta"},
  };
}

// The player name is set before the first tick, because substitution happens when the line is
// taken up.
TEST(Typewriter, PlacesEveryCharacter) {
  for (const LayoutCase& c : TypewriterCases()) {
    SCOPED_TRACE(c.name);
    TextGame g;
    g.Play(c.lines, false);
    g.engine->globals.gPlayerName = c.playerName;
    g.Advance(g.engine->timerGranularity);
    for (size_t i = 0; i < c.lines.size(); ++i) {
      if (i > 0) g.GoOn();
      g.TypeOut();
    }
    // Time passes after the end to prove that the finished line draws nothing more.
    g.Advance(1000);  // nothing more is drawn once the line is done
    EXPECT_SAME_IMAGE(g.Page(), test::ExpectedPage(g.platform, c.drawn));
    EXPECT_EQ(g.TextPos(), c.end);
    const LabelPair& mark = g.engine->controls.lblNext;
    EXPECT_EQ(mark[0].caption, c.mark);
    EXPECT_EQ(mark[1].caption, c.mark);
    // The other mark label sits 2 pixels right and down of this one.
    EXPECT_EQ((Point{mark[1].left, mark[1].top}), c.end);
    EXPECT_EQ((Point{mark[0].left, mark[0].top}), (Point{c.end.x + 2, c.end.y + 2}));
  }
}

// With a proportional font: a character whose right edge would reach 616 goes to the next
// line; one that ends at 615 stays.
TEST(Typewriter, WrapsByTheRealWidthOfEachCharacter) {
  // Worked case 1: 552 + 4×13 = 604, then 610, and the last "i" would reach 616, so it wraps to
  // (0, 39). Case 2: 552 + 39 + 12 = 603, and the last "i" at 609 ends exactly at 615 and stays.
  std::string squares;
  for (int i = 0; i < 23; ++i) squares += "■";  // 24 pixels each: 552
  struct Case {
    std::string line;  // "a" is 13 pixels wide, "i" 6
    Point last;        // where the last character is drawn
  } cases[] = {
      {squares + "aaaa" + "i" + "i", {0, 39}},
      {squares + "aaa" + "iii" + "i", {609, 0}},
  };
  for (const Case& c : cases) {
    TextGame g;
    g.Play({c.line}, false);
    const FontSpec proportional{"ＭＳ Ｐゴシック", 18};
    // As ApplyFont sets it: on the text surfaces and the window's font, which measures.
    Controls& controls = g.engine->controls;
    // Measuring and drawing must use the same font, or the wrap point would disagree with what is
    // drawn.
    controls.PicText.font = controls.PicTextBuffer.font = controls.frmMainFont = proportional;
    // These checks guard the widths that the expected positions are computed from.
    ASSERT_EQ(g.platform.TextWidth("a", proportional), 13);
    ASSERT_EQ(g.platform.TextWidth("i", proportional), 6);
    g.Advance(g.engine->timerGranularity);
    g.TypeOut();
    EXPECT_EQ(g.TextPos(), (Point{c.last.x + 6, c.last.y})) << c.line;
  }
}

// Expected positions per tick: a to 12, b to 24, the ';' tick moves nothing visible, c lands at 12
// on the next line, and a final tick finds the end. The tick limit stops a line that never ends.
TEST(Typewriter, OneCharacterPerTickAndASemicolonCostsATick) {
  TextGame g;
  g.Play({"ab;c"});
  std::vector<Point> positions;
  for (int tick = 0; g.engine->window.mTypePos > 0; ++tick) {
    ASSERT_LT(tick, 100) << "the line was not typed out";
    g.Advance(g.engine->timerGranularity);
    positions.push_back(g.TextPos());
  }
  EXPECT_EQ(positions, (std::vector<Point>{{12, 0}, {24, 0}, {24, 0}, {12, 39}, {12, 39}}))
      << "a, b, the ';' (nothing drawn), c, then the end of the line";
}

// Face pixels white, shadow pixels black exactly 2 right and 2 down of them, nothing else
// changed: the key colour stays around the text in the buffer, the scene in the window.
TEST(Typewriter, DrawsTheFaceOverItsShadowOnBothSurfaces) {
  // Every window pixel is given a distinct colour, so any pixel the text touches wrongly shows as
  // a change.
  TextGame g;
  g.Play({"■"}, false);
  Image& window = g.engine->controls.PicText.image;
  for (int y = 0; y < window.height; ++y)
    for (int x = 0; x < window.width; ++x) window.At(x, y) = MakeRgb(x, y, 60);
  const Image before = window;
  g.Advance(g.engine->timerGranularity);
  g.TypeOut();

  std::set<std::pair<int, int>> face;
  const Image& page = g.Page();
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x)
      if (page.At(x, y) == kWhite) face.insert({x, y});
  // The face of "■" must lie within one 24-pixel cell.
  ASSERT_GT(face.size(), 100u);
  for (const auto& [x, y] : face) {
    EXPECT_LT(x, 24);
    EXPECT_LT(y, 26);
  }
  int shadowPixels = 0;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      const bool isFace = face.count({x, y}) > 0;
      // A shadow pixel is a non-face pixel whose neighbour 2 left and 2 up is face.
      const bool isShadow = !isFace && face.count({x - 2, y - 2}) > 0;
      shadowPixels += isShadow;
      const Rgb expectPage = isFace ? kWhite : isShadow ? kBlack : kKey;
      const Rgb expectWindow = isFace ? kWhite : isShadow ? kBlack : before.At(x, y);
      // ASSERT stops at the first wrong pixel rather than reporting thousands.
      ASSERT_EQ(page.At(x, y), expectPage) << x << "," << y;
      ASSERT_EQ(window.At(x, y), expectWindow) << x << "," << y;
    }
  EXPECT_GT(shadowPixels, 0);
}

// The memo runs, then the text line stops the chain.
TEST(Typewriter, TheLineStopsTheChainAndAClickAfterItReadsOn) {
  TextGame g;
  g.Play({"MEMO:x", "あいう", "MEMO:y", "えお"});
  EXPECT_EQ(g.TakeRan(), (std::vector<std::string>{"MEMO:x", ":あいう"}));
  EXPECT_TRUE(g.engine->controls.PicText.visible);
  g.Advance(g.engine->timerGranularity);
  g.GoOn();
  EXPECT_TRUE(g.TakeRan().empty()) << "a click while the line is typed does nothing";
  g.TypeOut();
  // 72 = 3×24 shows all three characters were typed despite the click.
  EXPECT_EQ(g.TextPos(), (Point{72, 0})) << "the line was not cut short";
  g.GoOn();
  EXPECT_EQ(g.TakeRan(), (std::vector<std::string>{"MEMO:y", ":えお"}));
}

TEST(Typewriter, FastDisplaySwitchedOnMidLinePausesTypingUntilSwitchedOff) {
  TextGame g;
  g.Play({"あいうえお", "MEMO:next"});
  // Two ticks type two characters, leaving the position at 48.
  g.Advance(2 * g.engine->timerGranularity);
  ASSERT_EQ(g.TextPos(), (Point{48, 0}));
  g.SetFastDisplay(true);
  EXPECT_FALSE(g.engine->timers[tmrText].enabled);
  g.Advance(1000);
  g.GoOn();
  EXPECT_EQ(g.TextPos(), (Point{48, 0}));
  // While the text timer is off, clicks do not read on.
  EXPECT_EQ(g.TakeRan(), (std::vector<std::string>{":あいうえお"})) << "the story stands still";
  g.SetFastDisplay(false);
  EXPECT_TRUE(g.engine->timers[tmrText].enabled);
  // Typing resumes from the third character, and the finished page matches a plain row.
  g.TypeOut();
  EXPECT_SAME_IMAGE(g.Page(), test::ExpectedPage(g.platform, Row(U"あいうえお", 0, 0, 24)));
}

// The name's own '$' is not replaced again. An empty name deletes the '$'. A line without '$' is
// unchanged.
TEST(Typewriter, NameIsPutInForEveryDollarInOnePass) {
  struct Case {
    std::string name, line, shown;
  } cases[] = {
      {"Ka$ta", "$です", "Ka$taです"},
      {"晴彦", "$と$", "晴彦と晴彦"},
      {"", "a$b", "ab"},
      {"名", "no mark here", "no mark here"},
  };
  for (const Case& c : cases) {
    TextGame g;
    g.Play({c.line}, false);
    g.engine->globals.gPlayerName = c.name;
    g.Advance(g.engine->timerGranularity);
    EXPECT_EQ(ToUtf8(g.engine->window.mText), c.shown) << c.line;
  }
}

// The 16-bit character position must reach one past the last character.
TEST(Typewriter, AVeryLongLineKeepsWhatThePositionCanCount) {
  TextGame g;
  g.Play({std::string(40000, 'a')});
  // 32766 characters let the position reach 32767, the largest signed 16-bit value, one past the
  // last.
  EXPECT_EQ(g.engine->window.mText.size(), 32766u);
  EXPECT_EQ(g.engine->window.mTypePos, 1);
}

// Far below the window the position stays at its largest value; the line still ends normally.
TEST(Typewriter, TextFarBelowTheWindowKeepsGoingOutOfSight) {
  TextGame g;
  std::string line;
  // 899 line breaks × 39 = 35061 is past 32767, so y is held at 32767. x is 12 after the final
  // "a".
  for (int i = 0; i < 899; ++i) line += "a;";
  g.Play({line + "a"});
  g.TypeOut();
  EXPECT_EQ(g.TextPos(), (Point{12, 32767}));
  EXPECT_FALSE(g.engine->Ended());
  EXPECT_TRUE(g.platform.messages.empty());
}

}  // namespace
}  // namespace zurik
