/*
 * Checks the two readers of the liner files. LinerBlocks turns the raw CP932 bytes of the text
 * file into one string per entry. ReadLinerIndex takes the count, the return target, the captions
 * and the picture names from the [liner] section of a parsed ProfileFile. Each test walks a table
 * of cases and names a failing case through its `what` text.
 */
#include <gtest/gtest.h>

#include "base/cp932.h"
#include "liner/liner_files.h"
#include "settings/profile_file.h"

namespace zurik {
namespace {

using Blocks = std::vector<std::string>;

// Inputs are written as UTF-8 and turned into CP932 bytes here, so the cases go through the
// decoding that LinerBlocks does. The dereference assumes the sample text can be encoded.
std::string Sjis(const std::string& utf8) {
  return *EncodeCp932(utf8);
}

TEST(LinerText, BlocksAreSplitAtLinesHoldingAStar) {
  struct Case {
    const char* what;
    std::string bytes;
    Blocks blocks;
  };
  // Kept lines are joined with CRLF, and a block's last line end is dropped. For example,
  // "first\r\n*\r\nsecond\r\n" gives "first" and "second", while "one\r\n\r\n\r\n*" keeps its two
  // empty lines as "one\r\n\r\n".
  const Case cases[] = {
      {"two entries", "first\r\n*\r\nsecond\r\n", {"first", "second"}},
      {"a file that begins with a marker leaves entry 0 empty", "*\r\nonly\r\n", {"", "only"}},
      {"a star anywhere in a line ends the block, and that line is not shown",
       "a\r\n--- * ---\r\nb",
       {"a", "b"}},
      {"empty lines after a marker are dropped, those between paragraphs stay",
       "*\r\n\r\n\r\none\r\n\r\ntwo\r\n",
       {"", "one\r\n\r\ntwo"}},
      {"empty lines at the end of a block stay", "one\r\n\r\n\r\n*\r\ntwo", {"one\r\n\r\n", "two"}},
      {"a line of spaces is not empty", "  \r\none", {"  \r\none"}},
      {"a lone CR ends a line, a lone LF does not", "a\rb\nc", {"a\r\nb\nc"}},
      {"an empty file is one empty text", "", {""}},
      {"a marker as the last line leaves an empty last block", "a\r\n*", {"a", ""}},
      {"a full-width star is text", Sjis("星＊印\r\n"), {"星＊印"}},
      {"Japanese lines are decoded", Sjis("あとがき\r\n*\r\n制作\r\n"), {"あとがき", "制作"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LinerBlocks(c.bytes), c.blocks) << c.what;
}

TEST(LinerText, TenMarkersMakeElevenBlocks) {
  std::string bytes;
  // Each pass adds a digit, a line end and a marker line. The ten markers split the text into the
  // blocks "0" to "9" plus the trailing "last", eleven in all.
  for (int k = 0; k < 10; ++k) bytes += std::to_string(k) + "\r\n*\r\n";
  bytes += "last";
  const Blocks blocks = LinerBlocks(bytes);
  ASSERT_EQ(blocks.size(), 11u);
  EXPECT_EQ(blocks[9], "9");
  EXPECT_EQ(blocks[10], "last");
}

TEST(LinerIndex, KeysAreReadWithTheirDefaultsAndTrimmed) {
  struct Case {
    const char* what;
    std::string ini;
    int count;
    std::string returnTo;
    Blocks names, pictures;
  };
  // Missing keys read as a count of 1 and a return of open.scn. Section and key names match in any
  // case, and values are trimmed. Names and pictures hold exactly `count` entries when the count
  // is from 1 to 10; otherwise they are empty. The count itself is still reported, with a
  // too-large number reading as 999999999 and a non-number or negative reading as 0.
  const Case cases[] = {
      {"two entries",
       Sjis("[liner]\r\ncount=2\r\nreturn=rik.scn\r\nname0=あとがき\r\ngrp0=staff\r\n"
            "name1=制作\r\ngrp1=staff.jpg\r\n"),
       2,
       "rik.scn",
       {"あとがき", "制作"},
       {"staff", "staff.jpg"}},
      {"no keys: one entry with no caption or picture, back to open.scn",
       "[liner]\r\n",
       1,
       "open.scn",
       {""},
       {""}},
      {"no file at all reads the same", "", 1, "open.scn", {""}, {""}},
      {"a return with a label and spaces around the values",
       "[Liner]\r\nreturn =  ending.scn|after  \r\nNAME0=  one  \r\n",
       1,
       "ending.scn|after",
       {"one"},
       {""}},
      {"entries past the count are not read",
       "[liner]\r\ncount=1\r\nname0=a\r\nname1=b\r\n",
       1,
       "open.scn",
       {"a"},
       {""}},
      {"keys of other sections do not count",
       "[other]\r\ncount=3\r\n[liner]\r\n",
       1,
       "open.scn",
       {""},
       {""}},
      {"ten entries",
       "[liner]\r\ncount=10\r\nname9=last\r\n",
       10,
       "open.scn",
       {"", "", "", "", "", "", "", "", "", "last"},
       Blocks(10)},
      {"eleven is too many: no entries read", "[liner]\r\ncount=11\r\n", 11, "open.scn", {}, {}},
      {"zero is too few", "[liner]\r\ncount=0\r\n", 0, "open.scn", {}, {}},
      {"a count that is not a number reads 0", "[liner]\r\ncount=two\r\n", 0, "open.scn", {}, {}},
      {"an absurd count is refused without reading entries",
       "[liner]\r\ncount=99999999999999999999\r\nname0=a\r\n",
       999999999,
       "open.scn",
       {},
       {}},
      {"a negative count reads 0", "[liner]\r\ncount=-5\r\nname0=a\r\n", 0, "open.scn", {}, {}},
  };
  for (const Case& c : cases) {
    // The empty-input case expects the same defaults as a [liner] section with no keys.
    const LinerIndex index = ReadLinerIndex(ProfileFile(c.ini));
    EXPECT_EQ(index.count, c.count) << c.what;
    EXPECT_EQ(index.returnTo, c.returnTo) << c.what;
    EXPECT_EQ(index.names, c.names) << c.what;
    EXPECT_EQ(index.pictures, c.pictures) << c.what;
  }
}

}  // namespace
}  // namespace zurik
