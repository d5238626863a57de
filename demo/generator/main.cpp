// Writes the demo game's data into the program folder: its pictures, with masks for the
// figures, and its scenario files converted to the game's encoding.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "figure_mask.h"
#include "palette.h"
#include "pictures.h"
#include "scenario_convert.h"

namespace zurik::demo {
namespace {

struct Background {
  const char* file;
  std::function<QImage()> paint;
  bool indexed;  // an 8-bit palette bitmap, to show that such pictures load too
};

struct Figure {
  const char* file;  // the mask is "m" + this name
  std::function<QImage()> paint;
};

const std::vector<Background> kBackgrounds = {
    {"sky.bmp", PaintSky, false},
    {"street.bmp", PaintStreet, false},
    {"room.bmp", PaintRoom, true},
    {"wide.bmp", PaintHarbour, false},
};

const std::vector<Figure> kFigures = {
    {"girl1.bmp", [] { return PaintGirl(Expression::Smile); }},
    {"girl2.bmp", [] { return PaintGirl(Expression::Surprise); }},
};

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
    ok &= Write(figure.mask, out / (std::string("m") + f.file));
  }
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
