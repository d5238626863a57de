#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zurik {

// Writes a disc image as CloneCD writes one: base.ccd (the table of contents: [CloneCD],
// [Disc], [Session 1], an [Entry] for each of the points A0, A1, A2 and each track, a [TRACK]
// section for each track), base.img (raw sectors of 2352 bytes from sector 0) and base.sub (the
// subchannel, 96 bytes a sector, left zero). The disc is the ISO 9660 image `iso` (none: a disc
// of music only) as data track 1, then each audio track (16-bit stereo samples at 44.1 kHz,
// interleaved). False with `error` when a file cannot be written.
bool WriteCloneCdImage(const std::string& base, const std::string& iso,
                       const std::vector<std::vector<int16_t>>& tracks, std::string& error);

}  // namespace zurik
