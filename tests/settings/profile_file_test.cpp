/*
 * Tests ProfileFile, the in-memory reader and writer for sectioned key=value settings text. Reads
 * match section and key names regardless of letter case and use only the first section and the
 * first key of a name. They trim blanks, remove one pair of quotes, stop at a NUL and cut at 259
 * bytes. Text is decoded as code page 932 unless the file is UTF-8. Writes replace a value in
 * place or append to its section or a new section, leaving every other byte alone. Sjis turns
 * UTF-8 test text into the code-page bytes a stored file holds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/cp932.h"
#include "settings/profile_file.h"

namespace zurik {
namespace {

std::string Sjis(const std::string& utf8) {
  return EncodeCp932(utf8).value();
}

TEST(ProfileFile, ReadsByTheProfileRules) {
  // A line before any section, a line without "=", and keys in a second section of the same name
  // are never found. A repeated key yields its first value.
  std::string text =
      "; a note\r\n"
      "Orphan=before any section\r\n"
      "[Other]\r\n"
      "Name=someone else\r\n"
      "[zu_rik]\r\n"
      "garbage without an equals sign\r\n"
      "  name  =   " +
      Sjis("晴彦") +
      "   \r\n"
      "NAME=second of the same key\r\n"
      "Quoted=\"  spaced  \"\r\n"
      "Half=\"open\r\n"
      "Empty=\r\n";
  // The explicit length of 11 keeps the embedded NUL, so the value reads only as "ab".
  text += std::string("Nul=ab\0cd\r\n", 11);
  text += "[ZU_RIK]\r\nLate=in a second section of the same name\r\n";
  const ProfileFile f(std::string_view(text.data(), text.size()));
  // "Half" has only an opening quote, so it is returned as it stands. An empty value reads as an
  // empty string, not as missing.
  const struct {
    const char* section;
    const char* key;
    std::optional<std::string> value;
  } cases[] = {
      {"ZU_RIK", "Name", "晴彦"},        {"Zu_Rik", "NAME", "晴彦"},
      {"Other", "name", "someone else"}, {"ZU_RIK", "Quoted", "  spaced  "},
      {"ZU_RIK", "Half", "\"open"},      {"ZU_RIK", "Empty", ""},
      {"ZU_RIK", "Nul", "ab"},           {"ZU_RIK", "Orphan", std::nullopt},
      {"ZU_RIK", "Late", std::nullopt},  {"ZU_RIK", "garbage without an equals sign", std::nullopt},
      {"Missing", "Name", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(f.Read(c.section, c.key), c.value) << c.key;
  // A missing key returns the given default.
  EXPECT_EQ(f.ReadString("ZU_RIK", "FontName", "ＭＳ ゴシック"), "ＭＳ ゴシック");
}

// After trimming, only decimal digits at the start count: "12abc" gives 12, while "-1", "0x10" and
// "True" give 0. An empty value gives 0, not the default 5. Only a missing key or file gives the
// default.
TEST(ProfileFile, IntegersAreTheLeadingDecimalNumber) {
  const struct {
    const char* value;
    int expected;
  } cases[] = {{"1", 1}, {"0", 0},  {"True", 0}, {"12abc", 12}, {"  7  ", 7},
               {"", 0},  {"-1", 0}, {"0x10", 0}, {"007", 7}};
  for (const auto& c : cases) {
    const ProfileFile f("[S]\nKey=" + std::string(c.value) + "\n");
    EXPECT_EQ(f.ReadInt("S", "Key", 5), c.expected) << c.value;
  }
  EXPECT_EQ(ProfileFile("[S]\nOther=0\n").ReadInt("S", "Key", 1), 1) << "a missing key";
  EXPECT_EQ(ProfileFile("").ReadInt("S", "Key", 1), 1) << "a missing file";
}

// 300 ASCII bytes are cut to exactly 259.
TEST(ProfileFile, ValuesAreCutAt259BytesNeverInsideACharacter) {
  const std::string ascii(300, 'a');
  EXPECT_EQ(ProfileFile("[S]\nK=" + ascii + "\n").Read("S", "K"), std::string(259, 'a'));

  // One byte, then double-byte characters: the 130th would end at byte 260, so 129 are kept.
  std::string sjis = "a";
  std::string expected = "a";
  for (int i = 0; i < 150; ++i) {
    sjis += Sjis("あ");
    if (i < 129) expected += "あ";
  }
  EXPECT_EQ(ProfileFile("[S]\nK=" + sjis + "\n").Read("S", "K"), expected);

  // This value is plain UTF-8, so the file is read as UTF-8 and the cut still falls between
  // characters: 86 characters would need 260 bytes.
  std::string utf8 = "ab";
  std::string utf8Expected = "ab";
  for (int i = 0; i < 100; ++i) {
    utf8 += "あ";  // three bytes each: 2 + 3 * 85 = 257 bytes fit
    if (i < 85) utf8Expected += "あ";
  }
  EXPECT_EQ(ProfileFile("[S]\nK=" + utf8 + "\n").Read("S", "K"), utf8Expected);
}

// Writing matches section and key regardless of case and puts the written spelling of the key on
// its line. A new key goes after the last line of its section, before the blank line. A new
// section goes at the end of the file, after the last line is given its line end.
TEST(ProfileFile, WritesInPlaceAndKeepsEverythingElse) {
  const std::string before =
      "[Other]\r\nName=kept\r\n\r\n[ZU_RIK]\r\nName=old\r\nUnknown=kept too\r\n\r\n"
      "[Last]\r\nX=1";
  ProfileFile f(before);
  f.Write("zu_rik", "NAME", "new");
  f.Write("ZU_RIK", "Midi", "0");
  EXPECT_EQ(f.Bytes(),
            "[Other]\r\nName=kept\r\n\r\n[ZU_RIK]\r\nNAME=new\r\nUnknown=kept too\r\nMidi=0\r\n"
            "\r\n[Last]\r\nX=1");
  f.Write("New", "Key", "v");
  EXPECT_EQ(f.Bytes(),
            "[Other]\r\nName=kept\r\n\r\n[ZU_RIK]\r\nNAME=new\r\nUnknown=kept too\r\nMidi=0\r\n"
            "\r\n[Last]\r\nX=1\r\n[New]\r\nKey=v\r\n");
  // Writing into the last section adds the key there without disturbing the existing key.
  f.Write("Last", "Y", "2");
  EXPECT_EQ(f.Read("Last", "Y"), "2");
  EXPECT_EQ(f.Read("Last", "X"), "1");
}

// A new file uses CRLF. A file with LF ends keeps LF and gets one on its last line. A lone section
// header with no line end gets CRLF.
TEST(ProfileFile, NewFilesAndLineEnds) {
  ProfileFile empty;
  empty.Write("ZU_RIK", "Name", "晴彦");
  empty.Write("ZU_RIK", "Screen", "0");
  EXPECT_EQ(empty.Bytes(), "[ZU_RIK]\r\nName=" + Sjis("晴彦") + "\r\nScreen=0\r\n");

  ProfileFile lf("[ZU_RIK]\nName=a");
  lf.Write("ZU_RIK", "Chr", "1");
  EXPECT_EQ(lf.Bytes(), "[ZU_RIK]\nName=a\nChr=1\n") << "LF stays LF; the last line gets its end";

  ProfileFile emptySection("[ZU_RIK]");
  emptySection.Write("ZU_RIK", "Wave", "1");
  EXPECT_EQ(emptySection.Bytes(), "[ZU_RIK]\r\nWave=1\r\n");
}

// A character that code page 932 cannot encode is written as "?". A UTF-8 file is read and written
// in UTF-8 and keeps its byte-order mark when it has one.
TEST(ProfileFile, TextIsCodePage932AndAUtf8FileStaysUtf8) {
  ProfileFile sjis("[ZU_RIK]\r\nName=" + Sjis("美咲") + "\r\n");
  EXPECT_EQ(sjis.Read("ZU_RIK", "Name"), "美咲");
  sjis.Write("ZU_RIK", "Name", "灯😀");
  EXPECT_EQ(sjis.Bytes(), "[ZU_RIK]\r\nName=" + Sjis("灯") + "?\r\n")
      << "a character without a code becomes ?";

  for (const std::string& bom : {std::string(), std::string("\xEF\xBB\xBF")}) {
    ProfileFile utf8(bom + "[ZU_RIK]\nName=晴彦\nFontName=ＭＳ 明朝\n");
    EXPECT_EQ(utf8.Read("ZU_RIK", "Name"), "晴彦") << bom.size();
    utf8.Write("ZU_RIK", "Name", "灯");
    EXPECT_EQ(utf8.Bytes(), bom + "[ZU_RIK]\nName=灯\nFontName=ＭＳ 明朝\n") << bom.size();
  }
}

// The garbage line and the second "Name" do not stop the first "Name" from being rewritten and
// read back. A value containing "=", an empty value and full-width text all survive, but leading
// blanks are lost.
TEST(ProfileFile, WhatIsWrittenReadsBack) {
  ProfileFile f("garbage\n[ZU_RIK]\nName=x\nName=y\n");
  for (const char* value : {"晴彦", "  padded", "a=b", "", "ＭＳ Ｐゴシック"}) {
    f.Write("ZU_RIK", "Name", value);
    const ProfileFile again(f.Bytes());
    std::string expected = value;
    if (expected == "  padded") expected = "padded";  // blanks around a value never come back
    EXPECT_EQ(again.Read("ZU_RIK", "Name"), expected) << value;
  }
}

}  // namespace
}  // namespace zurik
