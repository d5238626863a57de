// Disc images opened through libcdio as the program opens them: their tracks, the files of
// their data track, and every kind of bad image refused with the file and what is wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "disc/disc_images.h"
#include "platform/disc/disc.h"
#include "platform/disc/disc_audio.h"
#include "platform/disc/disc_game.h"
#include "platform/disc/iso_copy.h"
#include "platform/files/user_folders.h"
#include "support/sound_files.h"
#include "support/sound_watch.h"

namespace zurik {
namespace {

namespace fs = std::filesystem;

struct Work : testing::Test {
  std::string folder;
  void SetUp() override {
    folder =
        test::Images().folder + testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
};

struct TrackRow {
  int number;
  bool audio;
  uint32_t ms;
};

std::vector<TrackRow> TracksOf(const std::string& image) {
  std::string error;
  auto disc = Disc::Open(image, error);
  EXPECT_TRUE(disc) << error;
  if (!disc) return {};
  DiscMusic music(*disc);
  std::vector<TrackRow> rows;
  for (const DiscTrack& t : disc->Tracks())
    rows.push_back({t.number, t.audio, music.TrackLength(t.number)});
  return rows;
}

bool operator==(const TrackRow& a, const TrackRow& b) {
  return a.number == b.number && a.audio == b.audio && a.ms == b.ms;
}

std::ostream& operator<<(std::ostream& o, const TrackRow& t) {
  return o << "track " << t.number << (t.audio ? " audio " : " data ") << t.ms << " ms";
}

TEST(DiscImage, TracksOfMixedDataOnlyAndMusicOnlyImages) {
  const auto& images = test::Images();
  const std::vector<TrackRow> mixed = {{1, false, 0}, {2, true, 1000}, {3, true, 600}};
  EXPECT_EQ(TracksOf(images.gameCue), mixed);
  EXPECT_EQ(TracksOf(images.gameBin), mixed) << "a bin file is read through the cue beside it";
  EXPECT_EQ(TracksOf(images.dataIso), (std::vector<TrackRow>{{1, false, 0}}));
  EXPECT_EQ(TracksOf(images.musicCue), (std::vector<TrackRow>{{1, true, 400}, {2, true, 200}}));
}

// The track's stream gives silence until its read-ahead has read the place (the mixer must not
// wait for a drive): reads `frames` frames at `frame` once they have been read from the image.
bool ReadOnceThere(PcmStream& track, uint64_t frame, int16_t* out, size_t frames) {
  return test::WaitFor([&] {
    track.Seek(frame);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return track.Read(out, frames) == frames &&
           std::any_of(out, out + frames * 2, [](int16_t s) { return s != 0; });
  });
}

TEST(DiscImage, AnAudioTrackReadsAsItsSamples) {
  std::string error;
  auto disc = Disc::Open(test::Images().musicCue, error);
  ASSERT_TRUE(disc) << error;
  DiscMusic music(*disc);
  EXPECT_EQ(music.OpenTrack(3), nullptr) << "no such track";
  auto track = music.OpenTrack(2);
  ASSERT_TRUE(track);
  EXPECT_EQ(track->Frames(), 44100u / 5);
  std::vector<int16_t> samples(2 * 10000);
  size_t read = 0;
  while (const size_t n = track->Read(samples.data(), 1000)) read += n;
  EXPECT_EQ(read, 44100u / 5);
  ASSERT_TRUE(ReadOnceThere(*track, 100, samples.data(), 3));
  // The 550 Hz tone of track 2, sample 100, in both channels.
  const auto expected = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 550 * 100 / 44100.0));
  EXPECT_EQ(samples[0], expected);
  EXPECT_EQ(samples[1], expected);
  // A seek back in the middle of reading reads from there.
  ASSERT_TRUE(ReadOnceThere(*track, 7000, samples.data(), 1));
  EXPECT_EQ(samples[0], static_cast<int16_t>(8000 * std::sin(2 * M_PI * 550 * 7000 / 44100.0)));
  EXPECT_FALSE(track->Seek(44100)) << "past the track's end";
}

TEST_F(Work, TheDataTrackIsCopiedWithItsNames) {
  struct Case {
    std::string image;
    std::vector<std::string> files;
  };
  const auto& images = test::Images();
  for (const Case& c : {Case{images.gameCue, {"Pics/Bg01.bmp", "open.scn"}},
                        Case{images.dataIso, {"OPEN.SCN", "PICS/BG01.BMP"}}}) {
    std::string error;
    auto disc = Disc::Open(c.image, error);
    ASSERT_TRUE(disc) << error;
    const std::string copy = folder + fs::path(c.image).filename().string();
    ASSERT_TRUE(CopyFileSystem(*disc, copy, error)) << error;
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(copy))
      if (e.is_regular_file()) files.push_back(fs::relative(e.path(), copy).string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, c.files) << c.image;
  }
  // Both hold the same bytes under their different names.
  const std::string joliet = test::ReadBytes(folder + "game.cue/Pics/Bg01.bmp");
  EXPECT_GT(joliet.size(), 8u * 8u * 3u);
  EXPECT_EQ(joliet, test::ReadBytes(folder + "data.iso/PICS/BG01.BMP"));
}

// A copy of `iso` with the 4-byte both-endian extent of the directory record named `name`
// (in the root directory; "\1" for the root's own ".." record, "" for the root's record in the
// volume descriptor) set to `extent`.
std::string WithExtent(std::string iso, const std::string& name, uint32_t extent) {
  const auto put = [&](size_t at) {
    for (int i = 0; i < 4; ++i) {
      iso[at + 2 + i] = static_cast<char>(extent >> (8 * i));
      iso[at + 6 + i] = static_cast<char>(extent >> (8 * (3 - i)));
    }
  };
  const size_t pvd = 16 * 2048;
  const size_t rootRecord = pvd + 156;
  if (name.empty()) {
    put(rootRecord);
    return iso;
  }
  uint32_t root = 0;
  std::memcpy(&root, &iso[rootRecord + 2], 4);
  for (size_t at = size_t{root} * 2048; at < size_t{root} * 2048 + 2048 && iso[at] != 0;
       at += static_cast<unsigned char>(iso[at])) {
    const size_t length = static_cast<unsigned char>(iso[at + 32]);
    if (iso.compare(at + 33, length, name) == 0) put(at);
  }
  return iso;
}

TEST_F(Work, BadImagesAreRefusedNamingTheFileAndTheFault) {
  const std::string audio(4 * 2352, '\0');
  const std::string twoTracks =
      "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
      "  TRACK 02 AUDIO\n    INDEX 01 00:00:02\n";
  struct Case {
    std::string what;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    std::string open;                                        // the file named
    std::string said;                                        // the message holds this
  };
  const std::vector<Case> cases = {
      {"missing bin",
       {{"disc.cue", twoTracks}},
       "disc.cue",
       "disc.cue: the data file disc.bin it names is missing"},
      {"short bin",
       {{"disc.cue",
         "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 "
         "00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 00:01:00\n"},
        {"disc.bin", audio}},
       "disc.cue",
       "track 2 starts at sector 75, past the data's end at sector 4"},
      {"bin of a few bytes",
       {{"disc.cue", twoTracks}, {"disc.bin", "abc"}},
       "disc.cue",
       "disc.bin: 3 bytes, shorter than one sector"},
      {"tracks out of order",
       {{"disc.cue",
         "FILE \"disc.bin\" BINARY\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n"
         "  TRACK 01 AUDIO\n    INDEX 01 00:00:02\n"},
        {"disc.bin", audio}},
       "disc.cue",
       "disc.cue: line 4: track 1 comes after track 2: the tracks are out of order"},
      {"starts out of order",
       {{"disc.cue",
         "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:02\n"
         "  TRACK 02 AUDIO\n    INDEX 01 00:00:01\n"},
        {"disc.bin", audio}},
       "disc.cue",
       "line 5: track 2 starts at 00:00:01, not after the track before it"},
      {"bin without cue",
       {{"lonely.bin", audio}},
       "lonely.bin",
       "lonely.bin: no cue sheet beside it (lonely.cue)"},
      {"iso of a few bytes",
       {{"tiny.iso", "CD001"}},
       "tiny.iso",
       "tiny.iso: 5 bytes, too small for an ISO 9660 file system"},
      {"toc naming a missing file",
       {{"disc.toc", "CD_DA\nTRACK AUDIO\nFILE \"gone.wav\" 0\n"}},
       "disc.toc",
       "disc.toc: the data file gone.wav it names is missing"},
      {"a drive that is a regular file",
       {{"sr0", "not a drive"}},
       "sr0",
       "sr0: a regular file, not a CD drive or a disc image"},
      {"no such drive", {}, "nothing-here", "nothing-here: no such drive or disc image"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : c.files) test::WriteBytes(folder + name, bytes);
    std::string error;
    EXPECT_FALSE(Disc::Open(folder + c.open, error)) << c.what;
    EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
  }
  // Neither a pipe nor a device that is no drive is waited on.
  ASSERT_EQ(mkfifo((folder + "pipe").c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(Disc::Open(folder + "pipe", error));
  EXPECT_NE(error.find("pipe: not a CD drive or a disc image"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(Disc::Open("/dev/null", error));
  EXPECT_EQ(error.rfind("/dev/null: ", 0), 0u) << error;
}

TEST_F(Work, DamagedDirectoriesAndNameLoopsAreRefused) {
  const std::string& iso = test::Images().plainIso;
  uint32_t root = 0;
  std::memcpy(&root, &iso[16 * 2048 + 156 + 2], 4);
  struct Case {
    std::string what;
    std::string bytes;
    std::string said;
  };
  const std::vector<Case> cases = {
      {"the root past the end", WithExtent(iso, "", 0x7fffff), "cannot be read"},
      {"a folder past the end", WithExtent(iso, "PICS", 0x7fffff),
       "the directory /PICS/ is damaged"},
      {"a folder that is the root", WithExtent(iso, "PICS", root),
       "the directory /PICS/ contains itself (a name loop)"},
      {"a file past the end", WithExtent(iso, "OPEN.SCN;1", 0x7fff),
       "/OPEN.SCN lies past the end of the data track"},
  };
  for (const Case& c : cases) {
    test::WriteBytes(folder + "bad.iso", c.bytes);
    std::string error;
    auto disc = Disc::Open(folder + "bad.iso", error);
    if (disc) {
      fs::remove_all(folder + "copy");
      EXPECT_FALSE(CopyFileSystem(*disc, folder + "copy", error)) << c.what;
    }
    EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find("bad.iso"), std::string::npos) << c.what << ": " << error;
  }
}

// The disc named on the command line comes first, then the game folder's track files; without
// either (and with drives not looked into) there is no disc.
TEST_F(Work, TheDiscChosenInItsOrder) {
  const std::string music = test::Images().musicCue;
  const std::string withTracks = folder + "tracks/";
  const std::string empty = folder + "empty/";
  fs::create_directories(withTracks);
  fs::create_directories(empty);
  test::WriteBytes(withTracks + "track05.wav", test::WaveOfLength(100, 440));
  struct Case {
    std::string named, gameFolder;
    int tracks;  // 0: no disc
  };
  for (const Case& c : {Case{music, withTracks, 2}, Case{"", withTracks, 5}, Case{"", empty, 0},
                        Case{folder + "missing.cue", withTracks, 0}}) {
    const auto disc = ChooseDisc(
        c.named, [&] { return c.gameFolder; }, false)();
    EXPECT_EQ(disc ? disc->TrackCount() : 0, c.tracks) << c.named << " " << c.gameFolder;
  }
}

TEST(DiscImage, AFolderOfOneImageNamesIt) {
  const auto& images = test::Images();
  EXPECT_FALSE(ImageInFolder(images.folder)) << "a folder of three images names none";
  const std::string one = images.folder + "one/";
  fs::create_directories(one);
  fs::copy_file(images.gameCue, one + "game.cue");
  fs::copy_file(images.gameBin, one + "GAME.BIN");
  EXPECT_EQ(ImageInFolder(one), one + "game.cue") << "a cue sheet and its bin are one image";
  fs::remove_all(one);
}

}  // namespace
}  // namespace zurik
