/*
 * Checks the text helpers under the reader: splitting at a separator, parsing a line into an
 * upper-cased command and its argument, seeing label lines, and naming pictures.
 */
#include <gtest/gtest.h>

#include "script/line.h"

namespace zurik {
namespace {

TEST(CutHead, SplitsAtTheFirstSeparator) {
  struct Case {
    std::string text, head, rest;
  } cases[] = {
      {"", "", ""},
      {"こんにちは", "", "こんにちは"},
      {":こんにちは", "", "こんにちは"},
      {":", "", ""},
      {"GOTO:x", "GOTO", "x"},
      {"GOTO:", "GOTO", ""},
      {"時刻は12:00", "時刻は12", "00"},
      {"a:b:c", "a", "b:c"},
      {"全角：コロン", "", "全角：コロン"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    // The head is what comes before the first ASCII colon, and the rest stays in the argument.
    // Without that colon the head is empty and the whole text stays, as the full-width one shows.
    EXPECT_EQ(CutHead(text, ':'), c.head) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

TEST(ParseLine, TrimsSpacesAndUpperCasesTheCommandOnly) {
  struct Case {
    std::string line, command, argument;
  } cases[] = {
      {"  goto:Start  ", "GOTO", "Start"},
      {"GOTO: x", "GOTO", " x"},
      {"GOTO :x", "GOTO ", "x"},
      {"   ", "", ""},
      {"*:label", "*", "label"},
      {"　字下げ", "", "　字下げ"},
      {"SCN:File.scn|Label", "SCN", "File.scn|Label"},
  };
  // Only the spaces around the whole line go. A space after the colon stays in the argument, and
  // one before it stays in the command. The ideographic space is not trimmed.
  for (const Case& c : cases) {
    const ParsedLine p = ParseLine(c.line);
    EXPECT_EQ(p.command, c.command) << c.line;
    EXPECT_EQ(p.argument, c.argument) << c.line;
  }
}

TEST(LabelOfLine, SeesLabelLinesAsJumpsDo) {
  EXPECT_EQ(LabelOfLine("*:START"), "START");
  EXPECT_EQ(LabelOfLine("  *:START  "), "START");
  // Spaces around the line or before the colon are allowed, but the text after the colon is kept
  // as written, leading space included.
  EXPECT_EQ(LabelOfLine("* :name"), "name");
  EXPECT_EQ(LabelOfLine("*: Start"), " Start");
  EXPECT_EQ(LabelOfLine("*:"), "");
  EXPECT_EQ(LabelOfLine("GOTO:x"), std::nullopt);
  EXPECT_EQ(LabelOfLine("*label"), std::nullopt);
}

TEST(WithBmpExt, AddsTheExtensionOnlyWithoutAnyDot) {
  EXPECT_EQ(WithBmpExt("rik_1"), "rik_1.bmp");
  // A dot anywhere in the name counts as an extension, so bg.01 gets no .bmp, and an empty name
  // becomes just .bmp.
  EXPECT_EQ(WithBmpExt("bg.01"), "bg.01");
  EXPECT_EQ(WithBmpExt("pic.BMP"), "pic.BMP");
  EXPECT_EQ(WithBmpExt(""), ".bmp");
}

}  // namespace
}  // namespace zurik
