// Makes the demo's disc image: its files as the ISO 9660 data track, its CD music as audio
// tracks after it. Usage: zurik_disc_image [--form
// one-bin|bin-per-track|iso-and-sound|clone-cd|alcohol] OUTPUT-BASE DATA.iso TRACK-FILE...
#include <sndfile.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "disc_image_writer.h"

namespace {

// The file's sound as 16-bit stereo at 44.1 kHz (the demo renders its music at that rate).
bool Decode(const char* path, std::vector<int16_t>& samples) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path, SFM_READ, &info);
  if (!file) return false;
  const bool usable = info.samplerate == 44100 && info.channels == 2;
  if (usable) {
    samples.resize(static_cast<size_t>(info.frames) * 2);
    samples.resize(static_cast<size_t>(sf_readf_short(file, samples.data(), info.frames)) * 2);
  }
  sf_close(file);
  return usable;
}

}  // namespace

int main(int argc, char** argv) {
  zurik::ImageForm form = zurik::ImageForm::OneBin;
  if (argc > 2 && std::string(argv[1]) == "--form") {
    const std::string name = argv[2];
    if (name == "bin-per-track")
      form = zurik::ImageForm::BinPerTrack;
    else if (name == "iso-and-sound")
      form = zurik::ImageForm::IsoAndSound;
    else if (name == "clone-cd")
      form = zurik::ImageForm::CloneCd;
    else if (name == "alcohol")
      form = zurik::ImageForm::Alcohol;
    else if (name != "one-bin")
      argc = 0;
    argc -= 2;
    argv += 2;
  }
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: zurik_disc_image [--form one-bin|bin-per-track|iso-and-sound|clone-cd|"
                 "alcohol] OUTPUT-BASE DATA.iso TRACK-FILE...\n");
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  const std::string iso((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (iso.empty()) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[2]);
    return 1;
  }
  std::vector<std::vector<int16_t>> tracks;
  for (int i = 3; i < argc; ++i) {
    tracks.emplace_back();
    if (!Decode(argv[i], tracks.back())) {
      std::fprintf(stderr, "%s: cannot be decoded as 44.1 kHz stereo\n", argv[i]);
      return 1;
    }
  }
  std::string error;
  if (!zurik::WriteDiscImage(argv[1], iso, tracks, error, form)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
