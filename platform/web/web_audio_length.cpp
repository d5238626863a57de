#include "platform/sound/audio_length.h"
#include "platform/sound/header_length.h"

// The page decodes sound later and asynchronously; the game needs a length at once, which the
// file's headers give.
namespace zurik {

std::optional<uint32_t> AudioFileLength(const std::string& path) {
  return AudioLengthFromHeaders(path);
}

}  // namespace zurik
