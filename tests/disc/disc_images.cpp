#include "disc/disc_images.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "build_paths.h"
#include "disc_image_writer.h"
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
  const std::string iso = folder.substr(0, folder.size() - 1) + ".iso";
  std::vector<std::string> args = {ZURIK_GENISOIMAGE, "-quiet", "-m", "libvorel32.so"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {"-o", iso, folder});
  const ProgramRun run = RunProgram(args, 30);
  if (!run.finished || run.status != 0) return {};
  std::string bytes = ReadBytes(iso);
  std::filesystem::remove(iso);
  return bytes;
}

namespace {

DiscImages Make() {
  DiscImages d;
  std::string pattern = std::filesystem::temp_directory_path().string() + "/zurik-discs-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  d.folder = pattern + "/";
  GameFolder game;
  game.WriteScenario("open.scn", "CDA:2\nGRP:pics\\BG01\nトラック 2 を鳴らす。\n");
  std::filesystem::create_directory(game.Path() + "Pics");
  Image picture(8, 8);
  picture.Fill(0x3366cc);
  game.WritePicture("Pics/Bg01.bmp", picture);
  const std::string joliet = MakeIso(game.Path(), {"-J", "-R", "-V", "ZURIK_TEST"});
  d.plainIso = MakeIso(game.Path(), {});
  if (joliet.empty() || d.plainIso.empty()) throw std::runtime_error("genisoimage failed");
  std::string error;
  if (!WriteDiscImage(d.folder + "game", joliet, {ToneSamples(440, 1000), ToneSamples(660, 600)},
                      error) ||
      !WriteDiscImage(d.folder + "music", "", {ToneSamples(330, 400), ToneSamples(550, 200)},
                      error))
    throw std::runtime_error(error);
  d.gameCue = d.folder + "game.cue";
  d.gameBin = d.folder + "game.bin";
  d.musicCue = d.folder + "music.cue";
  d.dataIso = d.folder + "data.iso";
  WriteBytes(d.dataIso, d.plainIso);
  return d;
}

}  // namespace

const DiscImages& Images() {
  // The program's disc module, which the choice of a disc loads, lies in the program folder.
  SetDiscModuleFolder(ZURIK_PROGRAM_DIR);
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

}  // namespace zurik::test
