#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "disc_image_writer.h"

namespace zurik::test {

// The same two discs written in one form, in a folder of their own:
// - game: an ISO 9660 data track (Joliet and Rock Ridge names) holding a game, then audio
//   tracks 2 (a tone of 1 s) and 3 (0.6 s), each with its 2 s pregap before it;
// - music: audio tracks 1 (0.4 s) and 2 (0.2 s, with its pregap), no data track.
// The game: open.scn plays CD track 2, then shows Pics/Bg01.bmp (asked for as "pics\BG01").
struct FormImages {
  ImageForm form = ImageForm::OneBin;
  std::string name;                    // the form's name in test names: "OneBin"
  std::string folder;                  // ends in '/'
  std::string game, music;             // the files the images are opened by
  std::vector<std::string> gameFiles;  // every file of the game's image, its table first
};

// Small disc images made for the tests, once per test program, in a temporary folder:
// - game.cue/.bin and music.cue/.bin: the discs above in one bin file each;
// - data.iso: the same game as a plain ISO 9660 file, 8.3 names only;
// - forms: the discs in every form the writer knows, each in a subfolder.
struct DiscImages {
  std::string folder;  // ends in '/'
  std::string gameCue, gameBin, dataIso, musicCue;
  std::string plainIso;   // data.iso's bytes
  std::string jolietIso;  // the game's data track's bytes
  std::vector<FormImages> forms;
};
const DiscImages& Images();

// Every form an image can be written in, for tests run over each.
const std::vector<ImageForm>& ImageForms();
// The images written in `form`.
const FormImages& ImagesIn(ImageForm form);
// The form's name, for test names.
std::string FormName(ImageForm form);

// The tones of the discs' audio tracks: the game's tracks 2 and 3, the music's tracks 1 and 2.
constexpr double kGameTones[] = {440, 660};
constexpr double kMusicTones[] = {330, 550};
// The sample of a tone of the images at `frame`.
int16_t ToneSample(double hz, size_t frame);

// The ISO 9660 image of a folder made by genisoimage with `options`; empty when it fails.
std::string MakeIso(const std::string& folder, const std::vector<std::string>& options);
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// A track where a table of contents places it, for comparing track lists.
struct Placed {
  int number;
  bool audio;
  int32_t start, sectors;
  bool operator==(const Placed&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Placed& t);

// Tests that write files: `folder` (ending in '/') is the running test's own inside the images'
// folder, named with `prefix`, empty at the test's start and removed at its end.
struct FolderTest : testing::Test {
  explicit FolderTest(std::string prefix = {}) : prefix_(std::move(prefix)) {}
  void SetUp() override;
  void TearDown() override;
  std::string folder;

 private:
  std::string prefix_;
};

}  // namespace zurik::test
