/*
 * Reads a file's frame count and sample rate through libsndfile and converts them to whole
 * milliseconds, rounding down.
 */
#include "platform/audio/decoded_length.h"

#include <sndfile.h>

namespace zurik {

std::optional<uint32_t> DecodedAudioLength(const std::string& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return std::nullopt;
  sf_close(file);
  if (info.samplerate <= 0 || info.frames < 0) return std::nullopt;
  // For example, 88200 frames at 44100 Hz give 2000 ms.
  return static_cast<uint32_t>(info.frames * 1000 / info.samplerate);
}

}  // namespace zurik
