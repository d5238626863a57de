#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zurik {

// The playing time of an audio file (wav, ogg, flac, mp3, ...) in milliseconds, as its decoder
// counts it; nothing when the file cannot be decoded.
std::optional<uint32_t> AudioFileLength(const std::string& path);

}  // namespace zurik
