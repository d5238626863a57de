/*
 * Keeps the silent devices on a wall clock until something must sound, then makes the module's
 * devices once and passes on the volumes set so far.
 */
#include "platform/sound/desktop_sound.h"

#include <filesystem>
#include <system_error>

#include "base/text_util.h"
#include "platform/module/device_library.h"

namespace zurik {

namespace {

// The error_code overload ends the walk with false for a missing or unreadable folder instead of
// throwing; the extension matches in any case.
bool HoldsMidiFile(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (EqualsNoCase(entry.path().extension().string(), ".mid")) return true;
  return false;
}

}  // namespace

DesktopSound::DesktopSound(std::function<std::string()> gameFolder, std::string soundFontOption)
    : gameFolder_(std::move(gameFolder)),
      soundFontOption_(std::move(soundFontOption)),
      time_([this] { return WallMs(); }, gameFolder_) {}

DesktopSound::~DesktopSound() = default;

SoundDevices& DesktopSound::Audible() {
  if (!tried_) {
    // tried_ is set first, so a missing module is looked for only once and the silent devices stay
    // in use.
    tried_ = true;
    if (DeviceModule* devices = Devices()) {
      audible_ = devices->MakeSound(time_, soundFontOption_);
      // Volumes set before the devices existed are applied to them here.
      audible_->SetVolumes(musicPercent_, effectsPercent_);
    }
  }
  return Current();
}

void DesktopSound::SetVolumes(int musicPercent, int effectsPercent) {
  musicPercent_ = musicPercent;
  effectsPercent_ = effectsPercent;
  if (audible_) audible_->SetVolumes(musicPercent, effectsPercent);
}

void DesktopSound::PreloadMidi() {
  if (!HoldsMidiFile(gameFolder_())) return;
  Audible();
  if (audible_) audible_->PreloadMidi();
}

Sounding DesktopSound::Now() {
  return audible_ ? audible_->Now() : Sounding{};
}

uint64_t DesktopSound::WallMs() const {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - start_)
                                   .count());
}

}  // namespace zurik
