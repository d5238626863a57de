/*
 * Wires the desktop sound devices to one shared audio output and to a silent timekeeper clocked in
 * milliseconds since construction; Now collects what the output and each device report as
 * sounding.
 */
#include "platform/audio/desktop_sound.h"

#include <filesystem>
#include <system_error>

#include "base/text_util.h"

namespace zurik {

namespace {

bool HoldsMidiFile(const std::string& folder) {
  std::error_code error;
  // Only the folder's own entries count; a folder that cannot be read yields none, so the answer
  // is false.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (EqualsNoCase(entry.path().extension().string(), ".mid")) return true;
  return false;
}

}  // namespace

// start_ is declared before time_, so it is set before the clock passed to time_ can be read.
DesktopSound::DesktopSound(std::function<std::string()> gameFolder, std::string soundFontOption)
    : time_([this] { return WallMs(); }, gameFolder),
      midi_(output_, time_.midi, std::move(soundFontOption)),
      cd_(output_, time_.cd),
      wave_(output_, time_.wave),
      gameFolder_(std::move(gameFolder)) {}

void DesktopSound::SetVolumes(int musicPercent, int effectsPercent) {
  // Percentages become fractions, 75 giving 0.75; the output clamps them to 0..1.
  output_.SetVolumes(static_cast<float>(musicPercent) / 100,
                     static_cast<float>(effectsPercent) / 100);
}

void DesktopSound::PreloadMidi() {
  if (HoldsMidiFile(gameFolder_())) midi_.Preload();
}

uint64_t DesktopSound::WallMs() const {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - start_)
                                   .count());
}

DesktopSound::Sounding DesktopSound::Now() {
  Sounding s;
  s.device = output_.IsOpen();
  s.synthesizer = midi_.Audible();
  s.midiPeak = midi_.TakePeak();
  s.cdFile = cd_.SoundingFile();
  s.waveFile = wave_.SoundingFile();
  return s;
}

}  // namespace zurik
