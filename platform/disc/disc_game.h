#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/sound/cd_disc.h"

namespace zurik {

// A disc image played as the game: its data track's files, copied once into the player's
// cache ($XDG_CACHE_HOME/zurik/discs/<image>-<hash>/) and used again while the image is
// unchanged, are the game folder; the image itself is never written.
struct ImageGame {
  std::string image;   // the image as the player named it
  std::string folder;  // the game folder; empty when the image has no data track
  std::string error;   // what is wrong with the image; empty when it can be played
};
ImageGame PrepareImageGame(const std::string& image, const std::string& cacheHome);

// Where the CD drive's disc comes from, in this order: the drive or image named on the command
// line (`named`), else the track files of the game folder, else the first drive holding an
// audio disc (looked for only when `scanDrives`, at each opening of the CD device), else none.
// A named disc that cannot be read is told once on standard error and leaves the game without
// a disc.
DiscInserter ChooseDisc(std::string named, std::function<std::string()> gameFolder,
                        bool scanDrives);

// The first drive holding a disc with an audio track; empty when there is none.
std::string FirstAudioDrive();

// What `zurik --doctor` says of the disc: its source (drive, image, track files or none), its
// tracks with their lengths and, for an image, what its data track holds.
struct DiscReport {
  std::string source;     // "drive /dev/sr0", "image game.cue", "track files", "none"
  int tracks = 0;         // the track files found, or the disc's highest track number
  std::string trackList;  // a line for each track, each starting "\n  track N: "
  std::string dataTrack;  // what an image's data track holds; empty for others
  std::string problem;    // what is wrong with a named disc; empty when nothing is
};
DiscReport DescribeDisc(const std::string& named, const std::string& gameFolder, bool scanDrives);

}  // namespace zurik
