/*
 * Tests Shift_JIS (code page 932) decoding and encoding of scenario text, the ASCII-only trimming
 * and case helpers, and how ParseNumber reads decimal arguments within a range.
 */
#include <gtest/gtest.h>

#include "base/cp932.h"
#include "base/text_util.h"
#include "script/numbers.h"
#include "kernel/engine.h"

namespace zurik {
namespace {

TEST(Cp932, DecodesShiftJisAndMarksWhatItCannot) {
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {"abc", "abc"},
      {"\x82\xa0\x82\xa2", "あい"},
      {"\x81\x40", "　"},          // ideographic space
      {"\xb1", "ｱ"},               // half-width katakana
      {"\x5c", "\\"},              // the folder separator stays a backslash
      {"\x87\x40", "①"},           // a vendor extension of the code page
      {"a\x82", "a\xEF\xBF\xBD"},  // a lead byte cut off at the end of the line
      {"\xa0z", "\xEF\xBF\xBDz"},  // a byte without a character
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeCp932(c.bytes), c.text) << c.text;
}

TEST(Cp932, EncodesOnlyWhatTheCodePageHas) {
  EXPECT_EQ(EncodeCp932("あい"), "\x82\xa0\x82\xa2");
  EXPECT_EQ(EncodeCp932("①"), "\x87\x40");
  // A character outside the code page gives nullopt rather than a substitute.
  EXPECT_EQ(EncodeCp932("😀"), std::nullopt);
}

// Each LF becomes CR LF, a lone CR stays as it is, and a leading UTF-8 byte-order mark is not
// written.
TEST(Cp932, WritesScenarioSourcesWithCrLfLineEnds) {
  struct Case {
    std::string utf8, bytes;
  } cases[] = {
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\r\nb", "a\r\nb"},  // a last line without a line end keeps none
      {"\n\n", "\r\n\r\n"},
      {"", ""},
      {"a\rb\n", "a\rb\r\n"},  // a CR inside a line is the line's own
      {"\xEF\xBB\xBFあ\n", "\x82\xa0\r\n"},
  };
  for (const Case& c : cases) {
    const Cp932Scenario out = EncodeCp932Scenario(c.utf8);
    // A failedLine of 0 means every line was encoded.
    EXPECT_EQ(out.failedLine, 0) << c.utf8;
    EXPECT_EQ(out.bytes, c.bytes) << c.utf8;
  }
}

// Lines count from 1 and columns by character, not by byte: in "xあ😀y" the emoji is column 3. The
// byte-order mark does not count, so the \xFF after it is column 1.
TEST(Cp932, NamesTheLineAndColumnOfWhatHasNoShiftJisCode) {
  struct Case {
    std::string utf8;
    int line;
    std::string problem;
  } cases[] = {
      {"ok\nxあ😀y\n", 2, "column 3: the character U+1F600 \"😀\" has no Shift_JIS code"},
      {"\xEF\xBB\xBF\xFF\n", 1, "column 1 is not UTF-8"},
      {"a\r\nb\r\nc\xC3", 3, "column 2 is not UTF-8"},
  };
  for (const Case& c : cases) {
    const Cp932Scenario out = EncodeCp932Scenario(c.utf8);
    EXPECT_EQ(out.failedLine, c.line) << c.utf8;
    EXPECT_EQ(out.problem, c.problem) << c.utf8;
    EXPECT_EQ(out.bytes, "") << "nothing is written";
  }
}

TEST(Text, TrimsOnlyAsciiSpaces) {
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
  // Ideographic spaces and tabs are kept; only ASCII spaces are trimmed.
  EXPECT_EQ(TrimSpaces("　a　"), "　a　");
  EXPECT_EQ(TrimSpaces("\ta\t"), "\ta\t");
  EXPECT_EQ(TrimSpaces("   "), "");
}

TEST(Text, IgnoresCaseOfAsciiAndFullWidthLettersOnly) {
  EXPECT_TRUE(EqualsNoCase("Start", "START"));
  EXPECT_TRUE(EqualsNoCase("ａｂｃ", "ＡＢＣ"));
  // Case folding stays within one width: ASCII and full-width letters do not match each other.
  EXPECT_FALSE(EqualsNoCase("abc", "ＡＢＣ"));
  EXPECT_FALSE(EqualsNoCase("あ", "ア"));
  EXPECT_FALSE(EqualsNoCase("ab", "abc"));
  EXPECT_EQ(UpperAscii("goto:ａ"), "GOTO:ａ");
}

// Fractions round half to even, as 2.5 to 2 and 3.5 to 4. Surrounding spaces are allowed, while
// inner spaces, exponents and values beyond the bounds -255..255, such as 256, throw
// ScenarioError.
TEST(Numbers, ReadDecimalArgumentsAsTheScenarioLanguageDoes) {
  struct Case {
    std::string text;
    bool ok;
    int64_t value;
  } cases[] = {
      {"42", true, 42},  {" 42 ", true, 42}, {"-7", true, -7},  {"+3", true, 3},  {"2.5", true, 2},
      {"3.5", true, 4},  {"2.51", true, 3},  {"0.4", true, 0},  {"", false, 0},   {"x", false, 0},
      {"4 2", false, 0}, {"1e3", false, 0},  {"256", false, 0}, {"-1", true, -1},
  };
  for (const Case& c : cases) {
    if (c.ok) {
      EXPECT_EQ(ParseNumber(c.text, -255, 255), c.value) << c.text;
    } else {
      EXPECT_THROW(ParseNumber(c.text, -255, 255), ScenarioError) << c.text;
    }
  }
}

}  // namespace
}  // namespace zurik
