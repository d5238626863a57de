#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "comfort_game.h"
#include "comforts/comforts.h"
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

TEST(ReadLines, LeavesOutRowsItDoesNotUnderstandAndKeepsTheRest) {
  ReadLines known;
  known.Mark("open.scn", 3, "一行目");
  known.Mark("chap 2.scn", 12, "二行目");
  const std::string bytes = known.Bytes();
  // The header, then the two rows, each behind rows that make no sense; the last ends in CR LF.
  const size_t first = bytes.find('\n') + 1;
  const size_t second = bytes.find('\n', first) + 1;
  const std::string rowA = bytes.substr(first, second - first - 1);
  const std::string rowB = bytes.substr(second, bytes.size() - second - 1);
  ReadLines lines;
  lines.Load(
      "# zurik read lines 1\r\n"
      "\n"
      "garbage\n"
      "0 00000000 zero.scn\n"
      "-4 00000000 negative.scn\n" +
      rowA +
      "\n"
      "7 nothex open.scn\n"
      "7 0000abcd\n" +
      rowB + "\r\n");
  EXPECT_EQ(lines.Size(), 2u);
  EXPECT_TRUE(lines.Contains("open.scn", 3, "一行目"));
  EXPECT_TRUE(lines.Contains("chap 2.scn", 12, "二行目"));
  EXPECT_EQ(lines.unsaved, 0);
  EXPECT_EQ(lines.Bytes(), bytes) << "written back without what it left out";
}

// The record is written at shutdown and, so that a crash loses little of it, every time fifty
// lines more have been read.
TEST(ReadLines, TheRecordIsWrittenEveryFiftyNewLines) {
  test::ComfortGame g;
  std::string story;
  for (int line = 1; line <= 110; ++line) story += "行" + std::to_string(line) + "\n";
  g.Play(story + "EXIT:\n");
  const std::string record = g.platform.playerDataFolder + kReadLinesFileName;
  // The rows of the record on disk; -1 while there is no record.
  const auto rows = [&]() -> int {
    const std::optional<std::string> bytes = g.platform.ReadFileBytes(record);
    if (!bytes) return -1;
    ReadLines kept;
    kept.Load(*bytes);
    return static_cast<int>(kept.Size());
  };
  const struct {
    int read;  // lines gone on from
    int rows;  // rows of the record on disk then
  } steps[] = {{49, -1}, {50, 50}, {99, 50}, {100, 100}, {103, 100}};
  int read = 0;
  for (const auto& step : steps) {
    for (; read < step.read; ++read) g.Next();
    ASSERT_EQ(g.Line(), read + 1);
    EXPECT_EQ(rows(), step.rows) << "after " << read << " lines";
  }
  g.engine->CloseNow();
  EXPECT_EQ(rows(), 103) << "the rest at shutdown";
}

}  // namespace
}  // namespace zurik
