// The cache of image copies and the first copy's progress: what the progress callback is told,
// when the line on standard error shows, and which copies a cleaning removes (never one another
// process plays).
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "disc/disc_images.h"
#include "platform/disc/cache/copy_progress.h"
#include "platform/disc/disc.h"
#include "platform/disc/cache/disc_cache.h"
#include "platform/disc/iso/iso_copy.h"
#include "platform/files/user_folders.h"

namespace zurik {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

struct CacheWork : test::FolderTest {
  CacheWork() : FolderTest("cache-") {}
};

TEST_F(CacheWork, TheCopyTellsGrowingFiguresEndingAtTheTotal) {
  const std::string payload(300 * 1024, 'p');  // several pieces of the copy
  const std::string game = folder + "game/";
  fs::create_directories(game + "sub");
  test::WriteBytes(game + "big.dat", payload);
  test::WriteBytes(game + "sub/small.txt", "small");
  test::WriteBytes(folder + "game.iso", test::MakeIso(game, {"-J"}));
  std::string error;
  auto disc = Disc::Open(folder + "game.iso", error);
  ASSERT_TRUE(disc) << error;
  std::vector<std::pair<uint64_t, uint64_t>> told;
  ASSERT_TRUE(CopyFileSystem(*disc, folder + "copy", error, {}, [&](uint64_t done, uint64_t total) {
    told.emplace_back(done, total);
  })) << error;
  const uint64_t total = payload.size() + 5;
  ASSERT_GE(told.size(), 3u);
  for (size_t i = 0; i < told.size(); ++i) {
    EXPECT_EQ(told[i].second, total) << "the total is known from the first figure on";
    if (i > 0) {
      EXPECT_GT(told[i].first, told[i - 1].first) << i;
    }
  }
  EXPECT_EQ(told.back().first, total);
  EXPECT_EQ(test::ReadBytes(folder + "copy/big.dat"), payload);
}

TEST(CopyProgressLine, ShowsOnlyALongCopyAtMostFourTimesASecond) {
  milliseconds clock{0};
  const auto now = [&clock] { return ProgressPace::Clock::time_point(clock); };
  struct Step {
    int ms;
    uint64_t done;
    const char* shown;  // what the line adds
  };
  const uint64_t total = 300'000'000;
  const std::vector<Step> steps = {
      {100, 1'000'000, ""},
      {499, 2'000'000, ""},  // not before half a second
      {500, 3'000'000, "\rzurik: copying game.cue into the cache: 3 of 300 MB (1%)"},
      {600, 60'000'000, ""},  // not again within a quarter of a second
      {749, 70'000'000, ""},
      {750, 75'000'000, "\rzurik: copying game.cue into the cache: 75 of 300 MB (25%)"},
      {800, total, "\rzurik: copying game.cue into the cache: 300 of 300 MB (100%)\n"},
  };
  std::ostringstream out;
  const CopyProgress line = ProgressLine(out, "game.cue", now);
  std::string expected;
  for (const Step& s : steps) {
    clock = milliseconds(s.ms);
    line(s.done, total);
    expected += s.shown;
    EXPECT_EQ(out.str(), expected) << "at " << s.ms << " ms";
  }
  // A copy over within half a second shows nothing, not even its end.
  std::ostringstream quiet;
  clock = milliseconds(0);
  const CopyProgress short_ = ProgressLine(quiet, "game.cue", now);
  clock = milliseconds(300);
  short_(total, total);
  EXPECT_EQ(quiet.str(), "");
}

// A process other than the test's holding a copy as a game playing it does.
struct OtherHolder {
  pid_t pid = -1;
  int release = -1;
  explicit OtherHolder(const std::string& copy) {
    int ready[2], hold[2];
    if (pipe(ready) != 0 || pipe(hold) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(ready[0]);
      close(hold[1]);
      const bool held = HoldDiscCopy(copy);
      char c = held ? 'y' : 'n';
      if (write(ready[1], &c, 1) != 1) _exit(1);
      while (read(hold[0], &c, 1) > 0) {
      }
      _exit(0);
    }
    close(ready[1]);
    close(hold[0]);
    char c = 0;
    EXPECT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    close(ready[0]);
    release = hold[1];
  }
  ~OtherHolder() {
    close(release);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
  }
};

TEST_F(CacheWork, ACleaningKeepsTheNewestCopyOfAnImageAndTheBudget) {
  const std::string discs = folder + "discs/";
  // name, image, bytes, minutes since last use
  struct Made {
    std::string name, image;
    uint64_t bytes;
    int minutesAgo;
  };
  const std::vector<Made> made = {
      {"a-old", "/images/a.cue", 100, 50}, {"a-new", "/images/a.cue", 100, 1},
      {"b", "/images/b.cue", 300, 40},     {"c", "/images/c.cue", 300, 30},
      {"d", "/images/d.cue", 300, 20},     {"e", "/images/e.cue", 300, 10},
  };
  for (const Made& m : made) {
    fs::create_directories(discs + m.name);
    test::WriteBytes(discs + m.name + "/open.scn", "x");
    ASSERT_TRUE(MarkDiscCopy(discs + m.name, m.image, m.bytes));
    fs::last_write_time(discs + m.name + "/" + kDiscCopyMarker,
                        fs::file_time_type::clock::now() - std::chrono::minutes(m.minutesAgo));
  }
  // A copy broken off by a process that ended, and one being made now.
  fs::create_directories(discs + ".part-gone00/PICS");
  fs::last_write_time(discs + ".part-gone00",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string making = MakeCopyFolder(discs);
  ASSERT_FALSE(making.empty());
  fs::last_write_time(making, fs::file_time_type::clock::now() - std::chrono::hours(1));
  {
    // "b", the oldest but for "a-old", is played by another process.
    OtherHolder player(discs + "b");
    // Keeping "a-new" with 700 bytes at most: "a-old" goes as an older copy of the same image;
    // then the oldest ones but the one played until 700 bytes are left: c and d.
    CleanDiscCache(discs, discs + "a-new/", "/images/a.cue", 700);
  }
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(discs)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{fs::path(making).filename().string(), "a-new", "b", "e"}));
  DropCopyFolder(making);
  // Clearing the cache keeps only what a running game plays.
  OtherHolder player(discs + "e");
  const CacheClearing cleared = ClearDiscCache(discs);
  EXPECT_EQ(cleared.removed, 2);
  EXPECT_EQ(cleared.bytes, 400u);
  EXPECT_EQ(cleared.kept, 1);
  EXPECT_TRUE(IsDiscCopy(discs + "e"));
  EXPECT_FALSE(fs::exists(discs + "a-new"));
}

TEST_F(CacheWork, ACopyIsPutInPlaceOnceAndAnOtherCopyThereIsKept) {
  const std::string discs = folder + "discs/";
  const auto makeCopy = [&](const std::string& text) {
    const std::string made = MakeCopyFolder(discs);
    test::WriteBytes(made + "/open.scn", text);
    EXPECT_TRUE(MarkDiscCopy(made, "/images/a.cue", text.size()));
    return made;
  };
  const std::string first = makeCopy("first");
  const std::string second = makeCopy("second");
  EXPECT_EQ(PutCopyInPlace(first, discs + "a/"), "");
  // The second maker finds the first copy there: it plays that one and drops its own.
  EXPECT_EQ(PutCopyInPlace(second, discs + "a/"), "");
  EXPECT_EQ(test::ReadBytes(discs + "a/open.scn"), "first");
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
  // A folder there that is no complete copy makes way.
  fs::create_directories(discs + "b/half");
  const std::string third = makeCopy("third");
  EXPECT_EQ(PutCopyInPlace(third, discs + "b/"), "");
  EXPECT_EQ(test::ReadBytes(discs + "b/open.scn"), "third");
  EXPECT_FALSE(fs::exists(discs + "b/half"));
}

TEST(ReadableKey, ALongNameIsCutToFitAFileName) {
  const std::string japanese = "日本語の長いゲームの名前";  // 12 characters, 36 bytes
  std::string name;
  for (int i = 0; i < 7; ++i) name += japanese;  // 84 characters
  const std::string key = ReadableKey(name, "hashed");
  EXPECT_LE(key.size(), 255u);
  EXPECT_EQ(key.substr(0, 238), std::string(238, '_'));
  EXPECT_EQ(ReadableKey(name, "hashed", 20).size(), 20u + 17u);
  // A name that fits keeps its key, so folders made before are found again.
  EXPECT_EQ(ReadableKey("Game Disc", "x").substr(0, 10), "Game_Disc-");
  EXPECT_NE(ReadableKey(name, "one"), ReadableKey(name, "two"));
}

}  // namespace
}  // namespace zurik
