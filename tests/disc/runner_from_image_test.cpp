// The real program played headless from disc images: the disc's MCI log (its track count, a
// track asked for as "03" restarted at every tick, no disc from a data-only ISO), the game's
// pictures and scenarios read from the image with the letter-case rules, bookmarks kept in the
// player's own folder, and `--check` reading the scenarios inside an image.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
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

  // The program with the player's cache and data folders inside `work`.
  Result Zurik(std::vector<std::string> args, const std::string& input = "") {
    std::vector<std::string> command = {"/usr/bin/env", "XDG_CACHE_HOME=" + work + "cache",
                                        "XDG_DATA_HOME=" + work + "data",
                                        std::string(ZURIK_PROGRAM_DIR) + "/zurik"};
    command.insert(command.end(), args.begin(), args.end());
    if (!input.empty()) {
      test::WriteBytes(work + "input.txt", input);
      command.insert(command.end(), {"--input", work + "input.txt"});
    }
    const bool headless = args.size() > 0 && args[0] == "--headless";
    if (headless) command.insert(command.end(), {"--log", work + "log.jsonl", "--seed", "1"});
    const test::ProgramRun run =
        test::RunProgram(command, 60, work + "stderr.txt", work + "stdout.txt");
    EXPECT_TRUE(run.finished) << run.error;
    Result r;
    r.status = run.status;
    r.log = test::ReadBytes(work + "log.jsonl");
    r.err = test::ReadBytes(work + "stderr.txt");
    r.out = test::ReadBytes(work + "stdout.txt");
    return r;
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

}  // namespace
}  // namespace zurik
