/*
 * Builds the shared library side of the device module. One static Module object answers each
 * DeviceModule call by handing it to the sound and pad code linked into this library, and the
 * exported C function gives the program a pointer to that object.
 */
#include <memory>
#include <string>

#include "platform/audio/audio_output.h"
#include "platform/audio/decoded_length.h"
#include "platform/audio/mixed_sound.h"
#include "platform/audio/soundfont.h"
#include "platform/gamepad/sdl_pads.h"
#include "platform/module/device_module.h"

namespace zurik {

namespace {

class Module final : public DeviceModule {
 public:
  std::optional<uint32_t> AudioFileLength(const std::string& path) override {
    return DecodedAudioLength(path);
  }
  std::optional<std::string> FindSoundFont(const std::string& option) override {
    return zurik::FindSoundFont(option);
  }
  std::optional<std::string> AudioDevice() override {
    AudioOutput output;
    // The output is opened only to read its driver and rate, and it closes again when this call
    // returns.
    if (!output.Ready()) return std::nullopt;
    return output.DriverName() + ", " + std::to_string(output.Frequency()) + " Hz";
  }
  std::unique_ptr<AudibleSound> MakeSound(SilentSound& time,
                                          const std::string& soundFontOption) override {
    return std::make_unique<MixedSound>(time, soundFontOption);
  }
  std::unique_ptr<GamePads> MakePads() override { return std::make_unique<SdlPads>(); }
};

}  // namespace

}  // namespace zurik

// The unmangled C name lets dlsym find the entry by its build-dependent name, and the static
// object lives until the program ends.
extern "C" __attribute__((visibility("default"))) zurik::DeviceModule* ZURIK_DEVICE_MODULE_ENTRY() {
  static zurik::Module module;
  return &module;
}
