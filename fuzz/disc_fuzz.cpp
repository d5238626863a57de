// Disc images through the program's own path: the cue sheet and TOC readers, the layout of the
// sectors, then the disc opened and its ISO 9660 file system copied out and its audio tracks
// read. The first byte chooses what the rest is: a cue sheet (beside small bin, WAVE files it
// may name), a cdrdao TOC file, a whole ISO 9660 image, the bin file of a fixed cue sheet with a
// data track and an audio track, an NRG file, or the sound file of a fixed cue sheet. Every
// input either opens or is refused with a message; nothing is read past the image.
#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/disc/forms/cue_sheet.h"
#include "platform/disc/disc.h"
#include "platform/disc/image_track.h"
#include "platform/disc/iso/iso_copy.h"
#include "platform/disc/forms/toc_file.h"

namespace {

// A tenth of a second of CD audio as a WAVE file.
std::string CdWave() {
  std::string samples(4410 * 4, '\0');
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<char>(i * 7);
  return zurik::fuzz::PcmWaveFile(44100, 2, 16, samples);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zurik;
  if (size < 1) return 0;
  const std::string folder = fuzz::WorkFolder() + "disc/";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  const std::string_view rest = fuzz::AsText(data + 1, size - 1);
  std::string image;
  switch (data[0] % 6) {
    case 0:
      if (!ParseCueSheet(rest).error.empty()) return 0;
      image = folder + "disc.cue";
      fuzz::WriteFile(image, rest);
      fuzz::WriteFile(folder + "disc.bin", std::string(20 * 2352, '\0'));
      fuzz::WriteFile(folder + "disc (Track 2).bin", std::string(10 * 2352, '\x11'));
      fuzz::WriteFile(folder + "track02.wav", CdWave());
      break;
    case 1:
      if (!ReadTocFile(rest).error.empty()) return 0;
      image = folder + "disc.toc";
      fuzz::WriteFile(image, rest);
      break;
    case 2:
      image = folder + "disc.iso";
      fuzz::WriteFile(image, rest);
      break;
    case 3:
      image = folder + "disc.cue";
      fuzz::WriteFile(image,
                      "FILE \"disc.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
                      "  TRACK 02 AUDIO\n    INDEX 00 00:00:10\n    INDEX 01 00:00:20\n");
      fuzz::WriteFile(folder + "disc.bin", rest);
      break;
    case 4:
      image = folder + "disc.nrg";
      fuzz::WriteFile(image, rest);
      break;
    default:
      image = folder + "disc.cue";
      fuzz::WriteFile(image,
                      "FILE \"disc.iso\" BINARY\n  TRACK 01 MODE1/2048\n    INDEX 01 00:00:00\n"
                      "FILE \"track02.wav\" WAVE\n  TRACK 02 AUDIO\n    PREGAP 00:02:00\n"
                      "    INDEX 01 00:00:00\n");
      fuzz::WriteFile(folder + "disc.iso", std::string(20 * 2048, '\0'));
      fuzz::WriteFile(folder + "track02.wav", rest);
      break;
  }
  std::string error;
  auto disc = Disc::Open(image, error);
  if (!disc) return 0;
  // A few sectors of each audio track, read as the music reads them.
  if (const auto& layout = disc->Source().layout) {
    for (const DiscTrack& t : disc->Tracks()) {
      if (!t.audio) continue;
      ImageTrackStream track(layout, t);
      int16_t samples[2 * 4096];
      for (int i = 0; i < 8 && track.Read(samples, 4096) > 0; ++i) {
      }
    }
  }
  if (!disc->DataTrack()) return 0;
  IsoCopyLimits limits;
  limits.entries = 200;
  limits.bytes = 1 << 20;
  CopyFileSystem(*disc, folder + "copy", error, limits);
  return 0;
}
