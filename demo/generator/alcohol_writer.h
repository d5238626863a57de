#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zurik {

// Writes a disc image as Alcohol 120% writes one of a CD: base.mds (the table of contents of
// version 1.3: its header, one session block, a track block for each of the points A0, A1, A2
// and each track, each track's pregap and length, and a file name record naming "*.mdf") and
// base.mdf (the sectors from sector 0, raw 2352 bytes each, or 2448 with 96 bytes of
// subchannel, left zero, after each when `subchannel`). The disc is the ISO 9660 image `iso`
// (none: a disc of music only) as data track 1, then each audio track (16-bit stereo samples at
// 44.1 kHz, interleaved). False with `error` when a file cannot be written.
bool WriteAlcoholImage(const std::string& base, const std::string& iso,
                       const std::vector<std::vector<int16_t>>& tracks, std::string& error,
                       bool subchannel = false);

}  // namespace zurik
