/*
 * Builds, once per test program, a temporary folder of disc images for the disc tests, along with
 * the small file and tone helpers those tests share. Images() first points the disc module at the
 * program folder. Make() then writes a game folder holding a scenario and a picture and turns it
 * into a Joliet and Rock Ridge ISO and a plain ISO with genisoimage. It writes a game disc (that
 * ISO plus two tone tracks) and a music disc (two tone tracks) once at the top and once in each
 * ImageForm's subfolder. ImagesIn finds a form's set in that list, FolderTest gives each test a
 * fresh subfolder that is removed at teardown, and the whole folder is removed when the program
 * exits.
 */
#include "disc/disc_images.h"

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "build_paths.h"
#include "platform/disc/disc_module.h"
#include "support/game_folder.h"
#include "support/program.h"

namespace zurik::test {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string MakeIso(const std::string& folder, const std::vector<std::string>& options) {
  // `folder` ends with a slash, so "…/game/" becomes the sibling "…/game.iso".
  const std::string iso = folder.substr(0, folder.size() - 1) + ".iso";
  // With -m, genisoimage leaves files matching the given name out of the image. The caller's
  // options follow, then the output file and the source folder.
  std::vector<std::string> args = {ZURIK_GENISOIMAGE, "-quiet", "-m", "libvorel32.so"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {"-o", iso, folder});
  const ProgramRun run = RunProgram(args, 30);
  // A run that does not finish within the limit of 30, or that fails, gives an empty string, which
  // Make refuses.
  if (!run.finished || run.status != 0) return {};
  std::string bytes = ReadBytes(iso);
  // Only the bytes are kept; the ISO file is removed at once.
  std::filesystem::remove(iso);
  return bytes;
}

const std::vector<ImageForm>& ImageForms() {
  static const std::vector<ImageForm> forms = {ImageForm::OneBin, ImageForm::BinPerTrack,
                                               ImageForm::IsoAndSound, ImageForm::CloneCd,
                                               ImageForm::Alcohol};
  return forms;
}

std::string FormName(ImageForm form) {
  switch (form) {
    case ImageForm::OneBin:
      return "OneBin";
    case ImageForm::BinPerTrack:
      return "BinPerTrack";
    case ImageForm::IsoAndSound:
      return "IsoAndSound";
    case ImageForm::CloneCd:
      return "CloneCd";
    case ImageForm::Alcohol:
      return "Alcohol";
  }
  return "Unknown";
}

// Worked: for 441 Hz, frame 25 is a quarter period (441 * 25 / 44100 = 0.25), giving sin(π/2) *
// 8000 = 8000.
int16_t ToneSample(double hz, size_t frame) {
  // As ToneSamples computes it.
  return static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * static_cast<double>(frame) / 44100));
}

namespace {

// Every file of the game's image in `form`, its table first.
std::vector<std::string> GameFiles(const std::string& base, ImageForm form) {
  // The order is the one Disc::Files() must report.
  switch (form) {
    case ImageForm::OneBin:
      return {base + ".cue", base + ".bin"};
    case ImageForm::BinPerTrack:
      return {base + ".cue", base + " (Track 1).bin", base + " (Track 2).bin",
              base + " (Track 3).bin"};
    case ImageForm::IsoAndSound:
      return {base + ".cue", base + ".iso", base + " (Track 2).wav", base + " (Track 3).flac"};
    case ImageForm::CloneCd:
      return {base + ".ccd", base + ".img"};
    case ImageForm::Alcohol:
      return {base + ".mds", base + ".mdf"};
  }
  return {};
}

DiscImages Make() {
  DiscImages d;
  // mkdtemp replaces the six X's in place, so afterwards `pattern` holds the created folder's
  // path.
  std::string pattern = std::filesystem::temp_directory_path().string() + "/zurik-discs-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  d.folder = pattern + "/";
  GameFolder game;
  game.WriteScenario("open.scn", "CDA:2\nGRP:pics\\BG01\nトラック 2 を鳴らす。\n");
  std::filesystem::create_directory(game.Path() + "Pics");
  Image picture(8, 8);
  picture.Fill(0x3366cc);
  game.WritePicture("Pics/Bg01.bmp", picture);
  d.jolietIso = MakeIso(game.Path(), {"-J", "-R", "-V", "ZURIK_TEST"});
  d.plainIso = MakeIso(game.Path(), {});
  if (d.jolietIso.empty() || d.plainIso.empty()) throw std::runtime_error("genisoimage failed");
  // The game's audio tracks are tones of 1000 and 600 ms, and the music disc's are 400 and 200 ms.
  // The music disc is written with an empty ISO, so it has no data track.
  const std::vector<std::vector<int16_t>> gameTracks = {ToneSamples(kGameTones[0], 1000),
                                                        ToneSamples(kGameTones[1], 600)};
  const std::vector<std::vector<int16_t>> musicTracks = {ToneSamples(kMusicTones[0], 400),
                                                         ToneSamples(kMusicTones[1], 200)};
  std::string error;
  // The top-level images are written in the default form, with game.bin beside game.cue.
  if (!WriteDiscImage(d.folder + "game", d.jolietIso, gameTracks, error) ||
      !WriteDiscImage(d.folder + "music", "", musicTracks, error))
    throw std::runtime_error(error);
  d.gameCue = d.folder + "game.cue";
  d.gameBin = d.folder + "game.bin";
  d.musicCue = d.folder + "music.cue";
  d.dataIso = d.folder + "data.iso";
  WriteBytes(d.dataIso, d.plainIso);
  for (ImageForm form : ImageForms()) {
    FormImages f;
    f.form = form;
    f.name = FormName(form);
    f.folder = d.folder + f.name + "/";
    std::filesystem::create_directories(f.folder);
    if (!WriteDiscImage(f.folder + "game", d.jolietIso, gameTracks, error, form) ||
        !WriteDiscImage(f.folder + "music", "", musicTracks, error, form))
      throw std::runtime_error(error);
    // The file each form's image is opened by.
    f.game = ImageFileOf(f.folder + "game", form);
    f.music = ImageFileOf(f.folder + "music", form);
    f.gameFiles = GameFiles(f.folder + "game", form);
    d.forms.push_back(f);
  }
  return d;
}

}  // namespace

const DiscImages& Images() {
  // The program's disc module, which the choice of a disc loads, lies in the program folder.
  SetDiscModuleFolder(ZURIK_PROGRAM_DIR);
  // The images are made once, on the first call, after the module folder is set; the folder is set
  // again on every call.
  static const DiscImages images = Make();
  // The folder goes when the test program ends.
  static const struct Remover {
    ~Remover() {
      std::error_code ec;
      std::filesystem::remove_all(images.folder, ec);
    }
  } remover;
  return images;
}

const FormImages& ImagesIn(ImageForm form) {
  for (const FormImages& f : Images().forms)
    if (f.form == form) return f;
  // Reached only for a form that Make did not write.
  throw std::runtime_error("no images in the form " + FormName(form));
}

std::ostream& operator<<(std::ostream& o, const Placed& t) {
  return o << "track " << t.number << (t.audio ? " audio" : " data") << " at " << t.start << ", "
           << t.sectors << " sectors";
}

void FolderTest::SetUp() {
  // Each test gets its own folder, named by prefix_ and the test's name. It is emptied first, so
  // files left from an earlier run cannot affect the test.
  folder = Images().folder + prefix_ +
           testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
}

void FolderTest::TearDown() {
  std::error_code ec;
  // Errors are ignored, so a folder that is already gone does not fail the test.
  std::filesystem::remove_all(folder, ec);
}

}  // namespace zurik::test
