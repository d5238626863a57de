#include <gtest/gtest.h>

#include "comforts/read_lines.h"

namespace zurik {
namespace {

TEST(ReadLines, KeepsLinesByFileLineAndTextAcrossASaveAndLoad) {
  ReadLines before;
  EXPECT_TRUE(before.Mark("Chap1.scn", 12, "こんにちは"));
  EXPECT_FALSE(before.Mark("chap1.SCN", 12, "こんにちは")) << "the same line again";
  EXPECT_TRUE(before.Mark("chap 2.scn", 3, "GRP:sky"));
  EXPECT_EQ(before.unsaved, 2);

  ReadLines after;
  after.Load(before.Bytes());
  EXPECT_EQ(after.Size(), 2u);
  EXPECT_EQ(after.unsaved, 0);
  EXPECT_TRUE(after.Contains("CHAP1.scn", 12, "こんにちは")) << "letter case of the file";
  EXPECT_TRUE(after.Contains("chap 2.scn", 3, "GRP:sky")) << "a file name with a blank";
  EXPECT_FALSE(after.Contains("chap1.scn", 12, "こんばんは")) << "the line was edited";
  EXPECT_FALSE(after.Contains("chap1.scn", 13, "こんにちは")) << "another line";
  EXPECT_FALSE(after.Contains("chap2.scn", 12, "こんにちは")) << "another file";
  EXPECT_EQ(after.Bytes(), before.Bytes()) << "the file is written in a stable order";
}

TEST(ReadLines, LeavesOutRowsItDoesNotUnderstand) {
  ReadLines lines;
  lines.Load(
      "# zurik read lines 1\r\n"
      "\n"
      "garbage\n"
      "0 00000000 zero.scn\n"
      "-4 00000000 negative.scn\n"
      "7 nothex open.scn\n"
      "7 0000abcd\n");
  EXPECT_EQ(lines.Size(), 0u);
}

}  // namespace
}  // namespace zurik
