#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zurik {

// The playing time of an audio file (wav, ogg, flac, mp3, ...) in milliseconds, as libsndfile
// decodes it; nothing when it cannot.
std::optional<uint32_t> DecodedAudioLength(const std::string& path);

}  // namespace zurik
