// The real program played headless from disc images: the disc's MCI log (its track count, a
// track asked for as "03" restarted at every tick, no disc from a data-only ISO), the game's
// pictures and scenarios read from the image with the letter-case rules, bookmarks kept in the
// player's own folder, and `--check` reading the scenarios inside an image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "build_paths.h"
#include "disc/disc_images.h"
#include "platform/files/user_folders.h"
#include "support/program.h"

namespace zurik {
namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string log, err, out;
};

struct FromImage : testing::Test {
  std::string work;
  void SetUp() override {
    work = test::Images().folder + "run-" +
           testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    fs::remove_all(work);
    fs::create_directories(work + "cache");
    fs::create_directories(work + "data");
  }
  void TearDown() override { fs::remove_all(work); }

  // The program with the player's cache and data folders inside `work`; its files (input, log,
  // standard output and error) named after `run`, so that runs at once keep theirs apart.
  Result Zurik(std::vector<std::string> args, const std::string& input = "",
               const std::string& run = "") {
    std::vector<std::string> command = {"/usr/bin/env", "XDG_CACHE_HOME=" + work + "cache",
                                        "XDG_DATA_HOME=" + work + "data",
                                        std::string(ZURIK_PROGRAM_DIR) + "/zurik"};
    command.insert(command.end(), args.begin(), args.end());
    if (!input.empty()) {
      test::WriteBytes(work + run + "input.txt", input);
      command.insert(command.end(), {"--input", work + run + "input.txt"});
    }
    const bool headless = args.size() > 0 && args[0] == "--headless";
    if (headless) command.insert(command.end(), {"--log", work + run + "log.jsonl", "--seed", "1"});
    const test::ProgramRun ran =
        test::RunProgram(command, 60, work + run + "stderr.txt", work + run + "stdout.txt");
    EXPECT_TRUE(ran.finished) << ran.error;
    Result r;
    r.status = ran.status;
    r.log = test::ReadBytes(work + run + "log.jsonl");
    r.err = test::ReadBytes(work + run + "stderr.txt");
    r.out = test::ReadBytes(work + run + "stdout.txt");
    return r;
  }

  // What the player's cache of image copies holds.
  std::vector<std::string> Cached() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(work + "cache/zurik/discs/", ec))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The test game's image as `name`.cue and a bin file of `binName`.
  std::string GameImageAs(const std::string& name, const std::string& binName) {
    std::string sheet = test::ReadBytes(test::Images().gameCue);
    sheet.replace(sheet.find("game.bin"), 8, binName);
    test::WriteBytes(work + name + ".cue", sheet);
    fs::copy_file(test::Images().gameBin, work + binName);
    return work + name + ".cue";
  }
};

// The log's lines that hold `part`.
std::vector<std::string> Lines(const std::string& log, const std::string& part) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) lines.push_back(line);
  return lines;
}

// Every form of image plays the same game the same way.
struct FromEachForm : FromImage, testing::WithParamInterface<ImageForm> {
  const std::string& Game() const { return test::ImagesIn(GetParam()).game; }
};

INSTANTIATE_TEST_SUITE_P(Forms, FromEachForm, testing::ValuesIn(test::ImageForms()),
                         [](const auto& info) { return test::FormName(info.param); });

TEST_P(FromEachForm, PlaysTheGameAndItsTracks) {
  const Result r = Zurik({"--headless", Game()}, "wait 4200\nclose\nanswer OK\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.log, "\"msgbox\"").size(), 1u) << "only the question at the close:\n" << r.log;
  EXPECT_EQ(Lines(r.log, "\"cdaudio").size(), 0u);
  const auto line = [](int t, const std::string& cmd, const std::string& reply = "") {
    return R"({"t":)" + std::to_string(t) + R"(,"ev":"mci","cmd":")" + cmd +
           R"(","code":0,"reply":")" + reply + "\"}";
  };
  const auto playTrack2 = [&](int t) {
    return std::vector<std::string>{line(t, "status cdaudio position track 2", "02:00:00:00"),
                                    line(t, "seek cdaudio to 02:00:00:00"),
                                    line(t, "play cdaudio")};
  };
  // The picture was found as "pics\BG01" and the story went on to the CD.
  std::vector<std::string> expected = {line(0, "open cdaudio shareable"),
                                       line(0, "status cdaudio number of tracks", "3")};
  for (const std::string& l : playTrack2(16)) expected.push_back(l);
  for (int t = 500; t <= 3000; t += 500)
    expected.push_back(line(t, "status cdaudio current track", "2"));
  // Track 2 (1 s and the 2 s pregap of track 3, from 16 ms on) has played out: the drive is on
  // track 3.
  expected.push_back(line(3500, "status cdaudio current track", "3"));
  expected.push_back(line(3500, "stop cdaudio"));
  for (const std::string& l : playTrack2(3500)) expected.push_back(l);
  expected.push_back(line(4000, "status cdaudio current track", "2"));
  std::vector<std::string> mci = Lines(r.log, "\"ev\":\"mci\"");
  mci.resize(std::min(mci.size(), expected.size()));
  EXPECT_EQ(mci, expected) << r.log;
}

TEST_P(FromEachForm, BookmarksGoToThePlayersOwnFolder) {
  const Result r = Zurik({"--headless", Game()},
                         "wait 100\nmenu mnuSave\nanswer OK\nclick 320 88\nclose\nanswer OK\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> bookmarks;
  for (const auto& e : fs::recursive_directory_iterator(work))
    if (e.path().filename() == "zurik0.sav")
      bookmarks.push_back(fs::relative(e.path(), work).string());
  ASSERT_EQ(bookmarks.size(), 1u) << r.log;
  EXPECT_EQ(bookmarks[0].rfind("data/zurik/saves/", 0), 0u) << bookmarks[0];
  EXPECT_EQ(fs::file_size(work + bookmarks[0]), 12u);
}

TEST_P(FromEachForm, TheCheckReadsTheScenariosInsideTheImage) {
  const Result r = Zurik({"--check", Game()});
  // The picture is found only by ignoring letter case: a warning, not an error.
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find(R"(open.scn:2: warning: "pics\BG01.bmp" is found as "Pics/Bg01.bmp" only )"
                       R"(by ignoring letter case)"),
            std::string::npos)
      << r.out;
}

TEST_P(FromEachForm, TheDoctorNamesTheImageAndWhatItsDataTrackHolds) {
  const Result r = Zurik({"--doctor", "--cd", Game()});
  for (const std::string& expected :
       {"CD source: image " + Game() + "\n",
        std::string("CD tracks: 3\n  track 1: data\n  track 2: audio, 0:03.000\n  track 3: audio, "
                    "0:00.600\n"),
        std::string("CD data track: 2 files in 2 folders, with open.scn")})
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\nin:\n" << r.out;
  // With a game folder of its own the image is only the CD: the doctor describes its data track
  // from a walk of its file system and copies nothing.
  const std::string game = work + "game/";
  fs::create_directories(game);
  test::WriteBytes(game + "open.scn", "\x82\xa0\r\n");
  fs::remove_all(work + "cache");
  const Result cd = Zurik({"--doctor", "--game", game, "--cd", Game()});
  EXPECT_NE(cd.out.find("CD data track: 2 files in 2 folders, with open.scn\n"), std::string::npos)
      << cd.out;
  EXPECT_EQ(Cached(), std::vector<std::string>());
}

// A folder holding the files of one image plays that image.
TEST_P(FromEachForm, AFolderOfOneImagePlaysIt) {
  const std::string folder = work + "image/";
  fs::create_directories(folder);
  for (const std::string& file : test::ImagesIn(GetParam()).gameFiles)
    fs::copy_file(file, folder + fs::path(file).filename().string());
  const Result r = Zurik({"--headless", "--game", folder}, "wait 100\nclose\nanswer OK\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.log, R"("cmd":"status cdaudio number of tracks","code":0,"reply":"3")").size(),
            1u)
      << r.log;
}

TEST_F(FromImage, ATrackAskedForWithALeadingZeroRestartsAtEveryTick) {
  // The image is the CD of a game folder of its own.
  const std::string game = work + "game/";
  fs::create_directories(game);
  fs::copy_file(std::string(ZURIK_PROGRAM_DIR) + "/libvorel32.so", game + "libvorel32.so");
  test::WriteBytes(game + "open.scn", "CDA:03\r\n\x82\xa0\r\n");
  const Result r = Zurik({"--headless", "--game", game, "--cd", test::Images().gameCue},
                         "wait 1100\nclose\nanswer OK\n");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> restart = {
      "\"status cdaudio current track\",\"code\":0,\"reply\":\"3\"", "\"stop cdaudio\"",
      "\"status cdaudio position track 03\",\"code\":0,\"reply\":\"03:00:00:00\"",
      "\"seek cdaudio to 03:00:00:00\"", "\"play cdaudio\""};
  for (const char* t : {"\"t\":500,", "\"t\":1000,"}) {
    const std::vector<std::string> at = Lines(r.log, t);
    ASSERT_EQ(at.size(), restart.size()) << r.log;
    for (size_t i = 0; i < at.size(); ++i)
      EXPECT_NE(at[i].find(restart[i]), std::string::npos) << at[i];
  }
}

// A plain ISO file is a disc of one data track, which cannot be played.
TEST_F(FromImage, ADataOnlyIsoIsADiscOfOneDataTrack) {
  const Result r = Zurik({"--headless", test::Images().dataIso}, "wait 100\nclose\nanswer OK\n");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> mci = Lines(r.log, "cdaudio");
  ASSERT_GE(mci.size(), 3u) << r.log;
  EXPECT_NE(mci[0].find(R"("cmd":"open cdaudio shareable","code":0)"), std::string::npos);
  EXPECT_NE(mci[1].find(R"("cmd":"status cdaudio number of tracks","code":0,"reply":"1")"),
            std::string::npos);
  EXPECT_NE(mci[2].find(R"({"t":16,"ev":"mci","cmd":"stop cdaudio","code":0)"), std::string::npos)
      << "CDA:2 finds no such track";
}

TEST_F(FromImage, AnImageThatCannotBeReadLeavesTheGameWithoutADisc) {
  const std::string game = work + "game/";
  fs::create_directories(game);
  fs::copy_file(std::string(ZURIK_PROGRAM_DIR) + "/libvorel32.so", game + "libvorel32.so");
  test::WriteBytes(game + "open.scn", "CDA:1\r\n\x82\xa0\r\n");
  test::WriteBytes(work + "lost.cue",
                   "FILE \"lost.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
  const Result r = Zurik({"--headless", "--game", game, "--cd", work + "lost.cue"},
                         "wait 100\nclose\nanswer OK\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("lost.cue: the data file lost.bin it names is missing; the game has no CD"),
            std::string::npos)
      << r.err;
  const std::vector<std::string> mci = Lines(r.log, "cdaudio");
  ASSERT_GE(mci.size(), 2u) << r.log;
  EXPECT_NE(mci[0].find(R"("cmd":"open cdaudio shareable","code":263)"), std::string::npos);
  EXPECT_NE(mci[1].find(R"("cmd":"stop cdaudio","code":263)"), std::string::npos);
}

// An image without the game's start file fails as a folder without it does, in the game's words.
TEST_F(FromImage, AMissingStartFileIsToldInTheGamesWords) {
  fs::create_directories(work + "notes/");
  test::WriteBytes(work + "notes/readme.txt", "no game here\n");
  test::WriteBytes(work + "notes.iso", test::MakeIso(work + "notes/", {"-J"}));
  const Result r = Zurik({"--headless", work + "notes.iso"});
  const std::vector<std::string> boxes = Lines(r.log, "\"msgbox\"");
  ASSERT_EQ(boxes.size(), 1u) << r.log << r.err;
  EXPECT_NE(boxes[0].find("ファイル open.scn が見つかりません"), std::string::npos) << boxes[0];
}

TEST_F(FromImage, AMusicOnlyImageNeedsAGameFolder) {
  const Result r = Zurik({"--headless", test::Images().musicCue});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("music.cue: holds music only, no game files; name the game folder with "
                       "--game DIR"),
            std::string::npos)
      << r.err;
}

TEST_F(FromImage, TheDoctorNamesADiscThatIsNotThere) {
  const Result bad = Zurik({"--doctor", "--cd", work + "none.cue"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE((bad.out + bad.err).find("none.cue: no such drive or disc image"), std::string::npos)
      << bad.out << bad.err;
}

// Two starts on one image at once each copy into a folder of their own; the first copy put in
// place is the one both play, and nothing half made is left.
TEST_F(FromImage, TwoStartsOnOneImageBothPlayAndLeaveOneCopy) {
  const std::string input = "wait 100\nclose\nanswer OK\n";
  Result other;
  std::thread second([&] {
    other = Zurik({"--headless", test::Images().gameCue}, input, "second-");
  });
  const Result first = Zurik({"--headless", test::Images().gameCue}, input, "first-");
  second.join();
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(Lines(first.log, "\"msgbox\"").size(), 1u) << first.log;
  EXPECT_EQ(Lines(other.log, "\"msgbox\"").size(), 1u) << other.log;
  const std::vector<std::string> cached = Cached();
  ASSERT_EQ(cached.size(), 1u) << testing::PrintToString(cached);
  EXPECT_TRUE(IsDiscCopy(work + "cache/zurik/discs/" + cached[0]));
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(work + "cache/zurik/discs/" + cached[0]))
    files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{".zurik-disc", "Bg01.bmp", "Pics", "open.scn"}));
}

// A sheet naming a data file of another name: a change of that file makes a new copy, which
// takes the place of the old one; playing it again uses the copy; clearing the cache empties it.
TEST_F(FromImage, TheCacheKeepsTheNewestCopyOfEachImage) {
  const std::string sheet = GameImageAs("disc", "Game Data.bin");
  ASSERT_EQ(Zurik({"--check", sheet}).status, 0);
  const std::vector<std::string> before = Cached();
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(test::ReadBytes(work + "cache/zurik/discs/" + before[0] + "/.zurik-disc")
                .rfind(fs::canonical(sheet).string() + "\n", 0),
            0u)
      << "the copy's marker names the image";
  ASSERT_EQ(Zurik({"--check", sheet}).status, 0);
  EXPECT_EQ(Cached(), before) << "an unchanged image plays from its copy";
  fs::last_write_time(work + "Game Data.bin",
                      fs::last_write_time(work + "Game Data.bin") - std::chrono::hours(1));
  ASSERT_EQ(Zurik({"--check", sheet}).status, 0);
  const std::vector<std::string> after = Cached();
  ASSERT_EQ(after.size(), 1u) << testing::PrintToString(after);
  EXPECT_NE(after, before);
  const Result cleared = Zurik({"--clear-cache"});
  EXPECT_EQ(cleared.status, 0) << cleared.err;
  EXPECT_NE(cleared.out.find("zurik: removed 1 copy of disc images"), std::string::npos)
      << cleared.out;
  EXPECT_EQ(Cached(), std::vector<std::string>());
}

TEST_F(FromImage, AnImageOfALongJapaneseNamePlays) {
  std::string name;
  for (int i = 0; i < 13; ++i) name += "ゲームの名前";  // 78 characters, 234 bytes
  const Result r =
      Zurik({"--headless", GameImageAs(name, name + ".bin")}, "wait 100\nclose\nanswer OK\n");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> cached = Cached();
  ASSERT_EQ(cached.size(), 1u);
  EXPECT_LE(cached[0].size(), 255u);
}

// An image whose root directory claims 1.5 GiB, on a sparse file of 1.7 GB, is refused before
// any of that is read.
TEST_F(FromImage, AnImageClaimingAHugeDirectoryIsRefused) {
  std::string iso = test::Images().plainIso;
  const size_t size = 16 * 2048 + 156 + 10;
  for (int i = 0; i < 4; ++i) {
    iso[size + i] = static_cast<char>(0x60000000u >> (8 * i));
    iso[size + 4 + i] = static_cast<char>(0x60000000u >> (8 * (3 - i)));
  }
  test::WriteBytes(work + "bomb.iso", iso);
  fs::resize_file(work + "bomb.iso", 1700ull * 1000 * 1000);
  const Result r = Zurik({"--headless", work + "bomb.iso"});
  fs::remove(work + "bomb.iso");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("bomb.iso: the directory / claims 1610612736 bytes"), std::string::npos)
      << r.err;
  EXPECT_EQ(Cached(), std::vector<std::string>()) << "nothing half made is left";
}

}  // namespace
}  // namespace zurik
