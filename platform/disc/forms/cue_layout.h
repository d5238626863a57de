#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/disc/forms/cue_sheet.h"
#include "platform/disc/forms/image_layout.h"

namespace zurik {

// What a cue sheet's data file turned out to be once found.
struct CueFileFacts {
  std::string path;    // where it was found
  uint64_t bytes = 0;  // its size (raw sectors)
  int64_t frames = 0;  // a sound file's length in 44.1 kHz stereo frames, decoded
};

// Lays a parsed cue sheet out as a disc: its files one after the other from sector 0, a PREGAP's
// and a POSTGAP's silence put in where they belong, each track starting at its INDEX 01 and
// running to the next track's. `files` holds the facts of each of the sheet's FILEs, in order.
// Nothing, with `error` naming the file or the sheet's line and what is wrong, when an index
// lies past its file's end or a data track is in a sound file.
std::optional<ImageLayout> LayOutCueSheet(const CueSheet& sheet, const std::string& sheetPath,
                                          const std::vector<CueFileFacts>& files,
                                          std::string& error);

// Reads the cue sheet at `sheetPath`, finds its files beside it (letter case aside), measures
// them (decoding sound files far enough to know their length) and lays the disc out.
std::optional<ImageLayout> ReadCueLayout(const std::string& sheetPath, std::string& error);

}  // namespace zurik
