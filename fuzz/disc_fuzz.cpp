// Disc images through the program's own path: the cue sheet and TOC readers, then the disc
// opened through libcdio and its ISO 9660 file system copied out. The first byte chooses what
// the rest is: a cue sheet (beside a small bin file), a cdrdao TOC file, a whole ISO 9660 image,
// or the bin file of a fixed cue sheet with a data track and an audio track. Every input either
// opens or is refused with a message; nothing is read past the image.
#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/disc/cue_sheet.h"
#include "platform/disc/disc.h"
#include "platform/disc/iso_copy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zurik;
  if (size < 1) return 0;
  const std::string folder = fuzz::WorkFolder() + "disc/";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  const std::string_view rest = fuzz::AsText(data + 1, size - 1);
  std::string image;
  switch (data[0] % 4) {
    case 0:
      if (!ReadCueSheet(rest).error.empty()) return 0;
      image = folder + "disc.cue";
      fuzz::WriteFile(image, rest);
      fuzz::WriteFile(folder + "disc.bin", std::string(20 * 2352, '\0'));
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
    default:
      image = folder + "disc.cue";
      fuzz::WriteFile(image,
                      "FILE \"disc.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
                      "  TRACK 02 AUDIO\n    INDEX 01 00:00:20\n");
      fuzz::WriteFile(folder + "disc.bin", rest);
      break;
  }
  std::string error;
  auto disc = Disc::Open(image, error);
  if (!disc || !disc->DataTrack()) return 0;
  IsoCopyLimits limits;
  limits.entries = 200;
  limits.bytes = 1 << 20;
  CopyFileSystem(*disc, folder + "copy", error, limits);
  return 0;
}
