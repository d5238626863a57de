/*
 * Gives a file's playing time as the device module measures it; nothing when Devices() gives no
 * module.
 */
#include "platform/sound/audio_length.h"

#include "platform/module/device_library.h"

namespace zurik {

std::optional<uint32_t> AudioFileLength(const std::string& path) {
  DeviceModule* devices = Devices();
  return devices ? devices->AudioFileLength(path) : std::nullopt;
}

}  // namespace zurik
