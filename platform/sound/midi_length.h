#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace zurik {

// The playing time of a Standard MIDI File in milliseconds: from its start to the end of its
// longest track, through the file's tempo changes (120 beats a minute until the first). Nothing
// when `bytes` is not a MIDI file; a track cut short ends where its data ends.
std::optional<uint32_t> MidiFileLength(std::string_view bytes);

}  // namespace zurik
