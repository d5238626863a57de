#include "platform/audio/desktop_sound.h"

namespace zurik {

DesktopSound::DesktopSound(std::function<std::string()> gameFolder, std::string soundFontOption)
    : time_([this] { return WallMs(); }, std::move(gameFolder)),
      midi_(output_, time_.midi, std::move(soundFontOption)),
      cd_(output_, time_.cd),
      wave_(output_, time_.wave) {}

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
