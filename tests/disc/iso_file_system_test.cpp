// The data track's ISO 9660 file system as our own reader walks it: the names of each naming
// (Joliet, Rock Ridge, 8.3), links left out, directories of several sectors, and the limits and
// hostile sizes that refuse an image before it costs memory, disk or time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "disc/disc_images.h"
#include "platform/disc/disc.h"
#include "platform/disc/iso/iso_copy.h"

namespace zurik {
namespace {

namespace fs = std::filesystem;

struct IsoWork : test::FolderTest {
  IsoWork() : FolderTest("iso-") {}

  // The paths the file system lists (folders ending in '/'), sorted; the error when it fails.
  std::vector<std::string> Listed(const std::string& image, std::string& error,
                                  const IsoCopyLimits& limits = {}) {
    auto disc = Disc::Open(image, error);
    if (!disc) return {};
    IsoListing listing;
    if (!ListFileSystem(*disc, listing, error, limits)) return {};
    std::vector<std::string> paths;
    for (size_t i = 0; i < listing.items.size(); ++i)
      paths.push_back(listing.Path(i) + (listing.items[i].folder ? "/" : ""));
    std::sort(paths.begin(), paths.end());
    return paths;
  }
};

uint32_t Le32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, &bytes[at], 4);
  return v;
}

void PutBoth32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes[at + i] = static_cast<char>(value >> (8 * i));
    bytes[at + 4 + i] = static_cast<char>(value >> (8 * (3 - i)));
  }
}

// The offset of the record named `name` in the root directory of the primary tree.
size_t RootRecord(const std::string& iso, const std::string& name) {
  const uint32_t root = Le32(iso, 16 * 2048 + 156 + 2);
  for (size_t at = size_t{root} * 2048; at < size_t{root} * 2048 + 2048 && iso[at] != 0;
       at += static_cast<unsigned char>(iso[at]))
    if (iso.compare(at + 33, static_cast<unsigned char>(iso[at + 32]), name) == 0) return at;
  ADD_FAILURE() << name << " is not in the root";
  return 0;
}

TEST_F(IsoWork, EachNamingGivesItsNamesAndLeavesLinksOut) {
  const std::string game = folder + "game/";
  const std::string longName = std::string(200, 'n') + ".txt";
  fs::create_directories(game + "dir/sub");
  for (const std::string& name :
       {std::string("Long Name File.txt"), std::string("日本語の名前.txt"),
        std::string("UPPER.TXT"), std::string("noext"), std::string("dir/sub/deep.txt"), longName})
    test::WriteBytes(game + name, name);
  fs::create_symlink("/etc/passwd", game + "link");
  fs::create_symlink("dir", game + "dirlink");
  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> paths;
  };
  const std::vector<Case> cases = {
      // Joliet keeps 64 characters of a name; the Rock Ridge tree beside it tells the links.
      {{"-J", "-R"},
       {"Long Name File.txt", "UPPER.TXT", "dir/", "dir/sub/", "dir/sub/deep.txt",
        std::string(64, 'n'), "noext", "日本語の名前.txt"}},
      {{"-R"},
       {"Long Name File.txt", "UPPER.TXT", "dir/", "dir/sub/", "dir/sub/deep.txt", longName,
        "noext", "日本語の名前.txt"}},
      {{},
       {"DIR/", "DIR/SUB/", "DIR/SUB/DEEP.TXT", "LONG_NAM.TXT", "NNNNNNNN.TXT", "NOEXT",
        "UPPER.TXT", "________.TXT"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> options = {"-input-charset", "utf-8"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const std::string iso = folder + "names.iso";
    test::WriteBytes(iso, test::MakeIso(game, options));
    std::string error;
    EXPECT_EQ(Listed(iso, error), c.paths) << testing::PrintToString(c.options) << error;
  }
  // What is copied is the files' bytes under those names.
  test::WriteBytes(folder + "names.iso", test::MakeIso(game, {"-input-charset", "utf-8", "-R"}));
  std::string error;
  auto disc = Disc::Open(folder + "names.iso", error);
  ASSERT_TRUE(disc) << error;
  ASSERT_TRUE(CopyFileSystem(*disc, folder + "copy", error)) << error;
  for (const std::string& name : {std::string("日本語の名前.txt"), longName})
    EXPECT_EQ(test::ReadBytes(folder + "copy/" + name), name);
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "copy/link")));
}

TEST_F(IsoWork, ADirectoryOfSeveralSectorsIsReadWhole) {
  const std::string game = folder + "many/";
  fs::create_directories(game);
  std::vector<std::string> expected;
  for (int i = 0; i < 150; ++i) {
    const std::string name = "a file with a rather long name number " + std::to_string(1000 + i);
    test::WriteBytes(game + name, std::to_string(i));
    expected.push_back(name);
  }
  std::sort(expected.begin(), expected.end());
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"-J"}, std::vector<std::string>{"-R"}}) {
    test::WriteBytes(folder + "many.iso", test::MakeIso(game, options));
    std::string error;
    EXPECT_EQ(Listed(folder + "many.iso", error), expected) << options[0] << error;
  }
}

TEST_F(IsoWork, TheLimitsRefuseAnImageBeforeItIsCopied) {
  const std::string game = folder + "deep/";
  fs::create_directories(game + "a/b/c/d");
  for (int i = 0; i < 6; ++i)
    test::WriteBytes(game + "f" + std::to_string(i), std::string(200000, 'x'));
  test::WriteBytes(folder + "deep.iso", test::MakeIso(game, {"-R"}));
  struct Case {
    IsoCopyLimits limits;
    std::string said;  // empty: listed
  };
  const std::vector<Case> cases = {
      {{4, 100, 4 << 20}, ""},
      {{3, 100, 4 << 20}, "folders nested deeper than 3 levels at /a/b/c/d/"},
      {{4, 5, 4 << 20}, "more than 5 files"},
      {{4, 100, 1 << 20}, "holds more than 1 MiB"},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::vector<std::string> paths = Listed(folder + "deep.iso", error, c.limits);
    if (c.said.empty()) {
      EXPECT_EQ(paths.size(), 10u) << error;
      continue;
    }
    EXPECT_TRUE(paths.empty());
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    // Nothing is made of a copy refused.
    auto disc = Disc::Open(folder + "deep.iso", error);
    ASSERT_TRUE(disc);
    EXPECT_FALSE(CopyFileSystem(*disc, folder + "copy", error, c.limits));
    EXPECT_FALSE(fs::exists(folder + "copy")) << c.said;
  }
}

// Sizes no real image has: a root of 1.5 GiB on a sparse image of 1.7 GB is refused before a
// sector of it is read; a file of 4 GiB less a byte is a whole number of sectors past the
// track's end, not a count that wraps around.
TEST_F(IsoWork, HostileSizesAreRefusedByWhatTheyClaim) {
  std::string iso = test::Images().plainIso;
  const size_t rootRecord = 16 * 2048 + 156;
  {
    std::string bomb = iso;
    PutBoth32(bomb, rootRecord + 10, 0x60000000);
    test::WriteBytes(folder + "bomb.iso", bomb);
    ASSERT_EQ(truncate((folder + "bomb.iso").c_str(), 1700LL * 1000 * 1000), 0);
    std::string error;
    EXPECT_TRUE(Listed(folder + "bomb.iso", error).empty());
    EXPECT_NE(error.find("bomb.iso: the directory / claims 1610612736 bytes, more than its files "
                         "can fill"),
              std::string::npos)
        << error;
    fs::remove(folder + "bomb.iso");
  }
  PutBoth32(iso, RootRecord(iso, "OPEN.SCN;1") + 10, 0xffffffff);
  test::WriteBytes(folder + "huge.iso", iso);
  std::string error;
  EXPECT_TRUE(Listed(folder + "huge.iso", error).empty());
  EXPECT_NE(error.find("huge.iso: /OPEN.SCN lies past the end of the data track (4294967295 "
                       "bytes"),
            std::string::npos)
      << error;
}

}  // namespace
}  // namespace zurik
