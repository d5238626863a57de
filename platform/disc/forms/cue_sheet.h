#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disc/forms/toc_file.h"

namespace zurik {

// A cue sheet as text says it, before any file it names is looked at: its files, its tracks and
// where each track's indexes lie in those files. Checked for what the text alone can tell
// (numbers, times, modes, the order of tracks and indexes), so that a fault is told with its line.

enum class CueFileType {
  Binary,    // raw sectors, audio samples little-endian
  Motorola,  // raw sectors, audio samples big-endian
  Sound,     // a sound file (WAVE, AIFF, MP3, FLAC, Ogg), decoded
};

enum class CueTrackMode {
  Audio,        // AUDIO: 2352 bytes of samples a sector
  Mode1Raw,     // MODE1/2352
  Mode1Cooked,  // MODE1/2048
  Mode2Raw,     // MODE2/2352
  Mode2Cooked,  // MODE2/2336
};

struct CueFile {
  std::string name;  // as the sheet writes it
  CueFileType type = CueFileType::Binary;
  size_t line = 0;
};

struct CueTrack {
  int number = 0;
  CueTrackMode mode = CueTrackMode::Audio;
  size_t line = 0;
  int64_t pregap = 0;   // sectors of silence before the track, not stored (PREGAP)
  int64_t postgap = 0;  // sectors of silence after the track, not stored (POSTGAP)
};

// An INDEX 00 or 01 (higher indexes only mark places inside a track and are left out).
struct CueIndex {
  size_t track = 0;  // into CueSheet::tracks
  int number = 0;    // 0: the start of the track's pregap; 1: the start of the track itself
  size_t file = 0;   // into CueSheet::files: the FILE it follows
  int64_t at = 0;    // sectors from the file's start
  size_t line = 0;
};

struct CueSheet {
  std::vector<CueFile> files;
  std::vector<CueTrack> tracks;
  std::vector<CueIndex> indexes;  // in the sheet's order, which is the order on the disc
  std::string error;              // "line N: what is wrong"; empty when none
};

CueSheet ParseCueSheet(std::string_view text);
// Only the files a cue sheet names, each once, in the order named.
ImageSheet ReadCueSheet(std::string_view text);

// Bytes a sector of the mode takes in a file of raw sectors.
uint32_t CueSectorBytes(CueTrackMode mode);

}  // namespace zurik
