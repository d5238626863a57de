#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp932.h"
#include "base/cp932_table.h"
#include "base/text_util.h"

// The tables the browser decodes with against the C library's converter, which the desktop
// decodes with: they must agree on every byte pair and every character.
namespace zurik {
namespace {

std::string Hex(const std::string& bytes) {
  std::string out;
  char b[4];
  for (unsigned char c : bytes) {
    std::snprintf(b, sizeof b, "%02X ", c);
    out += b;
  }
  return out;
}

TEST(Cp932Table, DecodesEveryByteAndBytePairAsTheConverter) {
  int differing = 0;
  for (int first = 0; first < 256; ++first) {
    const std::string one(1, static_cast<char>(first));
    for (const std::string& bytes :
         {one, one + "a", std::string("a") + one, one + one}) {  // alone, leading, trailing
      if (cp932_table::Decode(bytes) != DecodeCp932(bytes) ||
          cp932_table::FirstInvalid(bytes) != FirstInvalidCp932(bytes)) {
        if (++differing <= 20) ADD_FAILURE() << "bytes " << Hex(bytes);
      }
    }
    for (int second = 0; second < 256; ++second) {
      const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
      if (cp932_table::Decode(bytes) != DecodeCp932(bytes) ||
          cp932_table::FirstInvalid(bytes) != FirstInvalidCp932(bytes)) {
        if (++differing <= 20) ADD_FAILURE() << "bytes " << Hex(bytes);
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(Cp932Table, EncodesEveryCharacterAsTheConverter) {
  int differing = 0;
  for (uint32_t cp = 0; cp < 0x10000 + 0x400; ++cp) {
    if (cp >= 0xD800 && cp < 0xE000) continue;
    std::string text;
    AppendUtf8(text, cp);
    if (cp932_table::Encode(text) != EncodeCp932(text) && ++differing <= 20)
      ADD_FAILURE() << "U+" << std::hex << cp;
  }
  EXPECT_EQ(differing, 0);
}

TEST(Cp932Table, AgreesOnLinesAndBrokenInput) {
  const std::string lines[] = {
      "「①番の部屋－あの日」ｱｲｳ",
      "SCN open.scn\\sub",
      "\x82\xa0\x81",      // a lead byte cut off
      "\x82\x20\x82\xa0",  // a lead byte before a byte that cannot follow it
      "\xC0\x80",          // an overlong form
      "\xED\xA0\x80",      // a surrogate
      "\xE3\x81",          // cut off
      "\xF4\x90\x80\x80",  // beyond Unicode
      "",
  };
  for (const std::string& line : lines) {
    EXPECT_EQ(cp932_table::Decode(line), DecodeCp932(line)) << Hex(line);
    EXPECT_EQ(cp932_table::FirstInvalid(line), FirstInvalidCp932(line)) << Hex(line);
    EXPECT_EQ(cp932_table::Encode(line), EncodeCp932(line)) << Hex(line);
    const std::optional<std::string> encoded = EncodeCp932(line);
    if (encoded) {
      EXPECT_EQ(cp932_table::Decode(*encoded), DecodeCp932(*encoded)) << Hex(line);
    }
  }
}

}  // namespace
}  // namespace zurik
