#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zurik {

// One track of a disc the image writers lay out, as raw sectors of 2352 bytes.
struct RawTrack {
  int number = 0;
  bool audio = false;
  size_t start = 0;    // first sector (its INDEX 01)
  size_t sectors = 0;  // up to the next track's INDEX 01, the silence before it included
  std::string bytes;   // sectors * 2352 bytes
};

// The tracks of a disc: the ISO 9660 image `iso` (none: a disc of music only) as mode 1 data
// track 1, then each audio track (16-bit stereo samples at 44.1 kHz, interleaved) made up to
// whole sectors with silence, at least one; every audio track but the disc's first after 2 s of
// silence (its pregap, stored at the end of the track before, as a drive counts it).
std::vector<RawTrack> LayOutTracks(const std::string& iso,
                                   const std::vector<std::vector<int16_t>>& tracks);

}  // namespace zurik
