// Writes the demo game's data into the program folder: its pictures, with masks for the
// figures, its music and sounds, and its scenario files converted to the game's encoding.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "figure_mask.h"
#include "midi_writer.h"
#include "music.h"
#include "palette.h"
#include "pictures.h"
#include "render.h"
#include "scenario_convert.h"
#include "sound_effects.h"
#include "wave_writer.h"

namespace zurik::demo {
namespace {

struct Background {
  const char* file;
  std::function<QImage()> paint;
  bool indexed;  // an 8-bit palette bitmap, to show that such pictures load too
};

struct Figure {
  const char* file;  // the mask is "M" + this name, as the engine looks for it
  std::function<QImage()> paint;
};

const std::vector<Background> kBackgrounds = {
    {"sky.bmp", PaintSky, false},
    {"street.bmp", PaintStreet, false},
    {"room.bmp", PaintRoom, true},
    {"wide.bmp", PaintHarbour, false},
    // The liner notes' pictures.
    {"liner_slope.bmp", PaintLinerSlope, false},
    {"liner_cast.bmp", PaintLinerCast, false},
    {"liner_harbour.bmp", PaintLinerHarbour, false},
};

const std::vector<Figure> kFigures = {
    {"girl1.bmp", [] { return PaintGirl(Expression::Smile); }},
    {"girl2.bmp", [] { return PaintGirl(Expression::Surprise); }},
};

struct Music {
  const char* file;  // a MIDI file, or a CD track's name without its extension
  std::function<Song()> compose;
};

struct Effect {
  const char* file;
  std::function<std::vector<float>()> paint;
};

const std::vector<Music> kMidiFiles = {{"title.mid", TitleTheme}, {"town.mid", TownTheme}};
// The disc's first track is its data track, as on the game's own CD: music starts at track 2.
const std::vector<Music> kCdTracks = {{"track02", FestivalNight}, {"track03", WinterReunion}};
const std::vector<Effect> kWaves = {{"chime.wav", PaintChime}, {"door.wav", PaintDoor}};

bool WriteBytes(const std::string& bytes, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (out) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

bool WriteSounds(const std::filesystem::path& out) {
  bool ok = true;
  for (const Music& m : kMidiFiles) ok &= WriteBytes(WriteMidi(m.compose()), out / m.file);
  for (const Music& m : kCdTracks) {
    const std::string written =
        WriteCompressed((out / m.file).string(), RenderSong(m.compose(), 3));
    if (written.empty()) std::fprintf(stderr, "cannot write %s\n", m.file);
    ok &= !written.empty();
  }
  for (const Effect& e : kWaves)
    ok &= WriteBytes(WriteWave(e.paint(), kAudioRate, 1), out / e.file);
  return ok;
}

bool Write(const QImage& image, const std::filesystem::path& path) {
  if (WriteBmp(image, path.string())) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

int Run(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER [SCENARIO.scn...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code error;
  std::filesystem::create_directories(out, error);

  bool ok = true;
  for (const Background& b : kBackgrounds) {
    const QImage picture = b.paint();
    ok &= Write(b.indexed ? ToIndexed8(picture) : picture, out / b.file);
  }
  for (const Figure& f : kFigures) {
    const MaskedFigure figure = CutFigure(f.paint());
    ok &= Write(figure.picture, out / f.file);
    ok &= Write(figure.mask, out / (std::string("M") + f.file));
  }
  ok &= WriteSounds(out);
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path source = argv[i];
    const std::string message =
        ConvertScenario(source.string(), (out / source.filename()).string());
    if (!message.empty()) {
      std::fprintf(stderr, "%s\n", message.c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace zurik::demo

int main(int argc, char** argv) {
  return zurik::demo::Run(argc, argv);
}
