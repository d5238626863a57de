#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zurik {

// Writes a disc image as a cue sheet and one bin file, base.cue and base.bin: the ISO 9660 image
// `iso` (none: a disc of music only) as data track 1 in raw sectors of 2352 bytes, then each
// audio track (16-bit stereo samples at 44.1 kHz, interleaved) made up to whole sectors with
// silence. False with `error` when a file cannot be written.
bool WriteDiscImage(const std::string& base, const std::string& iso,
                    const std::vector<std::vector<int16_t>>& tracks, std::string& error);

// A sine tone of `hz` for `ms` milliseconds at a moderate level, in both channels.
std::vector<int16_t> ToneSamples(double hz, uint32_t ms);

}  // namespace zurik
