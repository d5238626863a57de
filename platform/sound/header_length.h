#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zurik {

// The playing time in milliseconds of a WAV (PCM, float, A-law, mu-law), FLAC, Ogg Vorbis, Ogg
// Opus or MP3 file, read from its headers and frame headers without decoding it: the frames a
// decoder gives, as libsndfile counts them (gapless MP3 by its encoder's delay and padding).
// Nothing when the file is none of those or its headers do not say. For platforms without a
// decoder of their own that can answer at once (the browser decodes later, and asynchronously).
std::optional<uint32_t> AudioLengthFromHeaders(const std::string& path);

}  // namespace zurik
