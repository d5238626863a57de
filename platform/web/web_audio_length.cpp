#include "platform/sound/audio_length.h"

// The page has no decoder of its own yet: a track's length is not known, as for a file that
// cannot be decoded on the desktop.
namespace zurik {

std::optional<uint32_t> AudioFileLength(const std::string&) {
  return std::nullopt;
}

}  // namespace zurik
