#include <gtest/gtest.h>

#include "base/cp932.h"
#include "base/text_util.h"
#include "script/numbers.h"
#include "shell/engine.h"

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
  EXPECT_EQ(EncodeCp932("😀"), std::nullopt);
}

TEST(Text, TrimsOnlyAsciiSpaces) {
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
  EXPECT_EQ(TrimSpaces("　a　"), "　a　");
  EXPECT_EQ(TrimSpaces("\ta\t"), "\ta\t");
  EXPECT_EQ(TrimSpaces("   "), "");
}

TEST(Text, IgnoresCaseOfAsciiAndFullWidthLettersOnly) {
  EXPECT_TRUE(EqualsNoCase("Start", "START"));
  EXPECT_TRUE(EqualsNoCase("ａｂｃ", "ＡＢＣ"));
  EXPECT_FALSE(EqualsNoCase("abc", "ＡＢＣ"));
  EXPECT_FALSE(EqualsNoCase("あ", "ア"));
  EXPECT_FALSE(EqualsNoCase("ab", "abc"));
  EXPECT_EQ(UpperAscii("goto:ａ"), "GOTO:ａ");
}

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
