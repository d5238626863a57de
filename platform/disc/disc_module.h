#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "module_entries.h"
#include "platform/sound/cd_disc.h"

namespace zurik {

// A disc image played as the game: its data track's files, copied once into the player's
// cache ($XDG_CACHE_HOME/zurik/discs/<image>-<hash>/) and used again while the image is
// unchanged, are the game folder; the image itself is never written. The cache keeps the newest
// copy of each image and at most 2 GiB, the least recently used going first.
struct ImageGame {
  std::string image;   // the image as the player named it
  std::string folder;  // the game folder; empty when the image has no data track
  std::string error;   // what is wrong with the image; empty when it can be played
};

// Told the bytes of an image's files copied so far and the bytes there are to copy, growing to
// the total.
using CopyProgress = std::function<void(uint64_t done, uint64_t total)>;

// What `zurik --doctor` says of the disc: its source (drive, image, track files or none), its
// tracks with their lengths and, for an image, what its data track holds.
struct DiscReport {
  std::string source = "none";  // "drive /dev/sr0", "image game.cue", "track files", "none"
  int tracks = 0;               // the track files found, or the disc's highest track number
  std::string trackList;        // a line for each track, each starting "\n  track N: "
  std::string dataTrack;        // what an image's data track holds; empty for others
  std::string problem;          // what is wrong with a named disc; empty when nothing is
};

// What the disc module offers the program. The module carries libcdio, libcdio-paranoia and the
// readers of images and sound files (libsndfile), so that the program loads none of them until a
// disc is named on the command line or the game opens its CD without track files to play.
class DiscModule {
 public:
  // The music of a drive or image; nothing with `error` naming the file and the fault.
  virtual std::unique_ptr<CdDisc> OpenDisc(const std::string& path, std::string& error) = 0;
  // The first drive holding a disc with an audio track; empty when there is none.
  virtual std::string FirstAudioDrive() = 0;
  // The game folder of an image: its copy in the cache, made first when there is none, telling
  // `progress` how far the copy has come.
  virtual ImageGame PrepareImageGame(const std::string& image, const std::string& cacheHome,
                                     const CopyProgress& progress) = 0;
  // The named drive or image, else (when `scanDrives`) the first drive holding an audio disc.
  virtual DiscReport DescribeDisc(const std::string& named, bool scanDrives) = 0;

 protected:
  ~DiscModule() = default;
};

constexpr const char* kDiscModuleFile = "zurik-disc.so";
// The one symbol the module exports is a function returning its DiscModule, named
// kDiscModuleEntry (ZURIK_DISC_MODULE_ENTRY): the name ends in a hash of this header and of the
// project's headers it includes, so a module of another build is refused rather than misread.
using DiscModuleEntry = DiscModule* (*)();

// Where the module lies (the program's library folder); by default the executable's folder.
void SetDiscModuleFolder(const std::string& folder);
// The module, loaded at the first call; nothing, said once on standard error, when it is missing.
DiscModule* Discs();

// Where the CD drive's disc comes from, in this order: the drive or image named on the command
// line (`named`), else the track files of the game folder, else the first drive holding an
// audio disc (looked for only when `scanDrives`, at each opening of the CD device), else none.
// A named disc that cannot be read is told once on standard error and leaves the game without
// a disc.
DiscInserter ChooseDisc(std::string named, std::function<std::string()> gameFolder,
                        bool scanDrives);

// What the doctor says of the disc the game would play, in the order of ChooseDisc; the module
// is loaded only for a named disc or to look into the drives.
DiscReport DescribeDiscSource(const std::string& named, const std::string& gameFolder,
                              bool scanDrives);
// The report of a disc of track files, measured with the device module; nothing when the folder
// holds none.
std::optional<DiscReport> DescribeTrackFiles(const std::string& gameFolder);
// A playing time as "m:ss.mmm". Here, as both the program and the module use it.
inline std::string Minutes(uint32_t ms) {
  const uint32_t s = ms / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%u:%02u.%03u", s / 60, s % 60, ms % 1000);
  return text;
}

// True for file names that are disc images by their extension: a table (.cue, .ccd, .mds, .toc),
// a data file with its table beside it (.bin, .img, .mdf), an .nrg or an .iso.
bool IsDiscImageName(const std::string& path);
// The one disc image in a folder (its cue sheet where a bin has one beside it); nothing when the
// folder holds none or several.
std::optional<std::string> ImageInFolder(const std::string& folder);

}  // namespace zurik
