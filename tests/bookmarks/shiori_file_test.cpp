/*
 * Tests the bookmark file functions against a headless game. WriteShiori turns the engine's
 * globals into the twelve-byte record that test::Record builds. ReadShiori and ReadShioriHeader
 * put a record back into the globals, and ClearShiori zeroes both the file and the globals. The
 * record carries the save mark, flag 26, the scenario's table index and flags 19 to 25, and bytes
 * after the twelfth must survive every write. Each test starts a game through BookmarkGame, sets
 * globals, calls one function, then compares the bytes on disk or the globals. Unwritable files,
 * names in another letter case and a read-only game folder are covered too.
 */
#include <gtest/gtest.h>

#include "bookmarks/bookmark_game.h"
#include "bookmarks/shiori_file.h"
#include "support/unwritable_files.h"

namespace zurik {
namespace {

using test::BookmarkGame;
using test::Record;

// Plays a scenario that ends at once, so each test gets a running engine whose globals are
// initialised before the test sets its own values.
struct Started : BookmarkGame {
  Started() { Play("あ\nEXIT:\n"); }
};

TEST(ShioriFile, AWriteIsTheTwelveByteRecord) {
  Started g;
  Globals& v = g.engine->globals;
  v.gSaveMark = 1;
  v.gScnName = "rik_2.scn";
  v.gFlags[18] = 99;
  v.gFlags[27] = 99;
  // Flags 19..25 get 10..16 (f - 9), and the neighbouring flags 18 and 27 get 99, so a record that
  // picked up a neighbour would show a 99 in the bytes.
  for (int f = 19; f <= 25; ++f) v.gFlags[f] = static_cast<uint8_t>(f - 9);
  v.gFlags[26] = 3;
  std::string error;
  ASSERT_TRUE(WriteShiori(*g.engine, "zurik2.sav", error)) << error;
  // The expected record is mark 1, flag 26 = 3, index 8 for rik_2.scn, then the seven flag bytes
  // 10..16.
  EXPECT_EQ(g.FileBytes("zurik2.sav"), Record(1, 3, 8, {10, 11, 12, 13, 14, 15, 16}));

  v.gSaveMark = -2;  // written as it is
  v.gFlags[26] = 255;
  ASSERT_TRUE(WriteShiori(*g.engine, "zurik2.sav", error));
  // A mark of -2 in the two mark bytes reads back as 0xFFFE, and 255 fits flag 26's single byte
  // unchanged.
  EXPECT_EQ(g.FileBytes("zurik2.sav"), Record(0xFFFE, 255, 8, {10, 11, 12, 13, 14, 15, 16}));
}

TEST(ShioriFile, ASaveStoresTheScenariosIndexInTheTable) {
  const struct {
    const char* name;
    int index;
  } cases[] = {{"", 0},           {"open.scn", 0},    {"ending2.scn", 1},
               {"master.scn", 3}, {"ending.scn", 21}, {"open_l.scn", 22},
               {"Rik.scn", 30},   {"rik.scn ", 30},   {"sub\\rik.scn", 30}};
  // Lookup ignores letter case, a trailing space and a leading folder written with a backslash, so
  // all three spellings of rik.scn give 30; an empty name and open.scn both give 0.
  for (const auto& c : cases) {
    Started g;
    g.engine->globals.gScnName = c.name;
    std::string error;
    ASSERT_TRUE(WriteShiori(*g.engine, "zurik0.sav", error));
    // WriteShiori also stores the index it found in gScnIndex, not only in the file.
    EXPECT_EQ(g.engine->globals.gScnIndex, c.index) << c.name;
    EXPECT_EQ(g.FileBytes("zurik0.sav"), Record(0, 0, c.index)) << c.name;
  }
}

TEST(ShioriFile, AWriteReplacesOnlyTheFirstTwelveBytes) {
  const struct {
    std::string before;
    std::string after;
  } cases[] = {
      {"missing", Record(1, 0, 0)},
      {"\x07\x07\x07", Record(1, 0, 0)},
      {std::string(12, '\x07') + std::string("TAIL\0DATA", 9),
       Record(1, 0, 0) + std::string("TAIL\0DATA", 9)},
  };
  // The cases are: no file, a file shorter than a record, and a full record followed by nine bytes
  // that include a NUL. A short file ends up exactly twelve bytes long, and a longer file keeps
  // its tail byte for byte, so the write must not truncate.
  for (const auto& c : cases) {
    Started g;
    // The word "missing" marks the case with no file, the same text FileBytes gives for an absent
    // file.
    if (c.before != "missing") g.folder.WriteRaw("zurik1.sav", c.before);
    g.engine->globals.gSaveMark = 1;
    g.engine->globals.gScnName = "open.scn";
    std::string error;
    ASSERT_TRUE(WriteShiori(*g.engine, "zurik1.sav", error));
    EXPECT_EQ(g.FileBytes("zurik1.sav"), c.after) << c.before.size();
  }
}

TEST(ShioriFile, AFullReadFillsTheVariablesAndAHeaderReadOnlyItsTwo) {
  Started g;
  Globals& v = g.engine->globals;
  g.folder.WriteRaw("zurik0.sav", Record(1, 7, 21, {1, 2, 3, 4, 5, 6, 7}) + "tail");
  v.gFlags[0] = 5;
  v.gFlags[26] = 9;
  // The header read takes a full path, not a slot name, and sets only gSaveMark and gClearByte.
  // Flag 26 is preset to 9 so the test can show that it and gScnIndex stay as they were.
  ReadShioriHeader(*g.engine, g.FilePath("zurik0.sav"));
  EXPECT_EQ(v.gSaveMark, 1);
  EXPECT_EQ(v.gClearByte, 7);
  EXPECT_EQ(v.gFlags[26], 9) << "the header read leaves flag 26 alone";
  EXPECT_EQ(v.gScnIndex, 0);

  // The full read maps index 21 back to ending.scn and loads flags 19..25 as 1..7 (f - 18). Flag
  // 0, preset to 5, shows that flags outside the record are untouched.
  ReadShiori(*g.engine, "zurik0.sav");
  EXPECT_EQ(v.gSaveMark, 1);
  EXPECT_EQ(v.gFlags[26], 7);
  EXPECT_EQ(v.gScnIndex, 21);
  EXPECT_EQ(v.gScnName, "ending.scn");
  for (int f = 19; f <= 25; ++f) EXPECT_EQ(v.gFlags[f], f - 18) << f;
  EXPECT_EQ(v.gFlags[0], 5) << "no other flag is stored";
}

TEST(ShioriFile, ShortOrMissingFilesReadTheirMissingBytesAsZero) {
  const struct {
    std::string bytes;
    int mark, clears;
  } cases[] = {
      {"missing", 0, 0}, {"", 0, 0}, {"\x01", 1, 0}, {std::string("\x01\x00\x05", 3), 1, 5}};
  // Bytes past the end of the file read as zero. One byte 0x01 gives mark 1 and flag 26 = 0, and
  // three bytes give mark 1 and flag 26 = 5. Flags are filled with 3 first, so zeros in 19..25
  // prove they were overwritten, and index 0 yields open.scn.
  for (const auto& c : cases) {
    Started g;
    if (c.bytes != "missing") g.folder.WriteRaw("zurik0.sav", c.bytes);
    Globals& v = g.engine->globals;
    v.gFlags.fill(3);
    ReadShiori(*g.engine, "zurik0.sav");
    EXPECT_EQ(v.gSaveMark, c.mark) << c.bytes.size();
    EXPECT_EQ(v.gFlags[26], c.clears) << c.bytes.size();
    for (int f = 19; f <= 25; ++f) EXPECT_EQ(v.gFlags[f], 0) << f;
    EXPECT_EQ(v.gScnName, "open.scn");
    // The file must be unchanged afterwards, and stay absent in the missing case, so a read never
    // creates or pads a file.
    EXPECT_EQ(g.FileBytes("zurik0.sav"), c.bytes) << "reading changes no file";
  }
}

TEST(ShioriFile, AnIndexWithoutAScenarioLoadsTheTitle) {
  const struct {
    int index;
    const char* name;
  } cases[] = {{0, "open.scn"},     {22, "open_l.scn"},    {18, "rik_6.scn"},  {30, "open_l.scn"},
               {2, "open_l.scn"},   {23, "open_l.scn"},    {29, "open_l.scn"}, {-1, "open_l.scn"},
               {500, "open_l.scn"}, {0x7FFF, "open_l.scn"}};
  // Only index 0 and index 18 come back as named scenarios here. Every other index loads
  // open_l.scn: 22 and 30, which saves can store, a negative index, and values up to 0x7FFF.
  for (const auto& c : cases) {
    Started g;
    g.folder.WriteRaw("zurik2.sav", Record(1, 0, c.index));
    ReadShiori(*g.engine, "zurik2.sav");
    EXPECT_EQ(g.engine->globals.gScnName, c.name) << c.index;
  }
}

TEST(ShioriFile, ClearingZeroesTheRunningGameAndTheFile) {
  Started g;
  Globals& v = g.engine->globals;
  g.folder.WriteRaw("zurik1.sav", Record(1, 4, 8, {1, 1, 1, 1, 1, 1, 1}) + "tail");
  v.gSaveMark = 1;
  v.gScnIndex = 8;
  v.gFlags.fill(6);
  std::string error;
  // ClearShiori also takes a full path. It writes a zero record, keeps the four-byte tail, and
  // resets mark, index and flags 19..26, while flags 18 and 27 keep the 6 every flag was filled
  // with.
  ASSERT_TRUE(ClearShiori(*g.engine, g.FilePath("zurik1.sav"), error));
  EXPECT_EQ(g.FileBytes("zurik1.sav"), Record(0, 0, 0) + "tail");
  EXPECT_EQ(v.gSaveMark, 0);
  EXPECT_EQ(v.gScnIndex, 0);
  for (int f = 19; f <= 26; ++f) EXPECT_EQ(v.gFlags[f], 0) << f;
  EXPECT_EQ(v.gFlags[18], 6);
  EXPECT_EQ(v.gFlags[27], 6);
}

TEST(ShioriFile, AFileThatCannotBeWrittenStaysAsItWas) {
  Started g;
  // UnwritableFiles sets up two names that cannot be written: readOnly, seeded with Record(1, 2,
  // 5), and folder. LeftAlone later confirms that neither one changed.
  const test::UnwritableFiles files(g.folder, "zurik0.sav", Record(1, 2, 5), "zurik1.sav");
  g.engine->globals.gScnName = "rik.scn";
  // Each failed write must return false, fill error, and leave a platform diagnostic that names
  // the file.
  for (const std::string& name : {files.readOnly, files.folder}) {
    std::string error;
    EXPECT_FALSE(WriteShiori(*g.engine, name, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
    ASSERT_FALSE(g.platform.diagnostics.empty());
    EXPECT_NE(g.platform.diagnostics.back().find(name), std::string::npos);
  }
  EXPECT_TRUE(files.LeftAlone());
}

TEST(ShioriFile, AnExistingFileIsFoundWhateverTheLetterCaseOfItsName) {
  BookmarkGame g;
  // The file exists only in upper case before Play. The write must land in that file and must not
  // create a lower-case twin.
  g.folder.WriteRaw("ZURIK1.SAV", Record(0, 9, 0));
  g.Play("あ\nEXIT:\n");
  g.engine->globals.gSaveMark = 1;
  g.engine->globals.gScnName = "rik.scn";
  std::string error;
  ASSERT_TRUE(WriteShiori(*g.engine, "zurik1.sav", error));
  EXPECT_EQ(g.FileBytes("ZURIK1.SAV"), Record(1, 0, 4));
  EXPECT_EQ(g.FileBytes("zurik1.sav"), "missing");
}

TEST(ShioriFile, TheWriteTimeIsTheClockOfTheWrite) {
  Started g;
  // Advance moves the platform clock 61 000 ms past its start, so the write time is 00:01:01 on
  // 2000-01-01; the clock starts at midnight of that day.
  g.Advance(61'000);
  std::string error;
  ASSERT_TRUE(WriteShiori(*g.engine, "zurik0.sav", error));
  const auto when = FileWriteTime(*g.engine, g.FilePath("zurik0.sav"));
  ASSERT_TRUE(when);
  EXPECT_EQ(*when, (DateTime{2000, 1, 1, 0, 1, 1}));
}

TEST(ShioriFile, AReadOnlyGameKeepsItsBookmarksInThePlayersOwnFolder) {
  BookmarkGame g;
  const std::string data = g.folder.Path() + "userdata/";
  // dataHome and the read-only flag are set before Play, because the save folder is chosen when
  // the game starts.
  g.platform.dataHome = data;
  g.platform.gameFolderReadOnly = true;
  // This bookmark exists only in the game folder, under a different letter case.
  g.folder.WriteRaw("Zurik2.sav", Record(1, 3, 4));
  g.Play("あ\nEXIT:\n");
  const std::string saves = g.platform.SaveFolder();
  // rfind(prefix, 0) == 0 checks that the save folder starts with dataHome followed by
  // zurik/saves/.
  ASSERT_EQ(saves.rfind(data + "zurik/saves/", 0), 0u) << saves;
  EXPECT_EQ(ShioriPath(*g.engine, "zurik2.sav"), saves + "zurik2.sav")
      << "the game folder's bookmark came along";

  g.engine->globals.gSaveMark = 1;
  g.engine->globals.gScnName = "rik_1.scn";
  std::string error;
  // The write goes to the save folder. The record in the game folder keeps its original bytes, and
  // the following read takes rik_1.scn back from the same save-folder file.
  ASSERT_TRUE(WriteShiori(*g.engine, "zurik2.sav", error)) << error;
  EXPECT_EQ(g.FileBytes("Zurik2.sav"), Record(1, 3, 4)) << "the game folder is not written";
  ReadShiori(*g.engine, "zurik2.sav");
  EXPECT_EQ(g.engine->globals.gScnName, "rik_1.scn") << "and reads come from the same folder";
}

}  // namespace
}  // namespace zurik
