#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zurik {

// One track of a disc's table of contents, in sectors of 1/75 s, as a drive reports it: `start`
// is the track's INDEX 01 (its pregap is not music), and `sectors` runs up to the next track's
// INDEX 01, or to the lead-out for the last track.
struct DiscTrack {
  int number = 0;
  bool audio = false;
  int32_t start = 0;    // first sector
  int32_t sectors = 0;  // up to the next track's start, or the disc's end
};

// How a stretch of sectors is stored in an image's file.
enum class SectorFormat {
  Silence,       // stored nowhere: a pregap the sheet adds (cue PREGAP), read as zeros
  Audio,         // 2352 bytes a sector, 16-bit little-endian stereo samples
  AudioSwapped,  // the same with big-endian samples (cue MOTOROLA)
  Mode1,         // raw data sector, 2048 bytes of user data at byte 16
  Mode2Form1,    // raw XA sector, 2048 bytes of user data at byte 24
  Cooked,        // 2048 bytes of user data only (an .iso, cue MODE1/2048)
  Mode2Cooked,   // 2336 bytes (no sync or header), XA subheader then user data at byte 8
  EncodedAudio,  // a compressed or WAVE audio file, decoded to 44.1 kHz 16-bit stereo
};

// A run of consecutive disc sectors stored the same way in one file.
struct ImageExtent {
  int32_t start = 0;    // first disc sector it covers (its LBA, sector 0 = 00:02:00)
  int32_t sectors = 0;  // how many
  std::string file;     // as found beside the table (relative when the table was named by a
                        // relative path); empty for Silence
  uint64_t offset = 0;  // byte of the first sector in the file; for EncodedAudio, its PCM frame
  uint32_t stride = 0;  // bytes from one sector to the next in the file (2352, 2048, 2336,
                        // or 2448 with 96 bytes of subchannel after each sector); 0 for
                        // Silence and EncodedAudio
  SectorFormat format = SectorFormat::Silence;
};

// A disc image read through its table of contents, whatever form it came in (a cue sheet with
// one or several files, WAVE or compressed audio tracks, CloneCD, Alcohol, a plain ISO): the
// tracks as a drive would report them, and where every sector of the disc lies.
struct ImageLayout {
  std::vector<DiscTrack> tracks;     // in order, numbered as the image numbers them
  std::vector<ImageExtent> extents;  // in order of `start`, without gaps or overlaps, from
                                     // sector 0 (or the first track's start) to the lead-out
  std::vector<std::string> files;    // every file the image is made of, the table itself first
};

}  // namespace zurik
