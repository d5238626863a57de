/*
 * Builds the MIDI, CD and wave devices on one shared output, each paired with the silent device in
 * `time` that keeps its clock; Now gathers what each of them sounds at the moment.
 */
#include "platform/audio/mixed_sound.h"

namespace zurik {

MixedSound::MixedSound(SilentSound& time, std::string soundFontOption)
    : midi_(output_, time.midi, std::move(soundFontOption)),
      cd_(output_, time.cd),
      wave_(output_, time.wave) {
  // The output may rest only when all three are quiet, and the MIDI check counts a soundfont still
  // loading as not quiet.
  output_.StartResting([this] { return MixerWave::Quiet() && MixerCd::Quiet() && midi_.Quiet(); });
}

// The device's rest asks the devices below, which go before it.
MixedSound::~MixedSound() {
  output_.StopResting();
}

void MixedSound::SetVolumes(int musicPercent, int effectsPercent) {
  output_.SetVolumes(static_cast<float>(musicPercent) / 100,
                     static_cast<float>(effectsPercent) / 100);
}

Sounding MixedSound::Now() {
  Sounding s;
  s.device = output_.IsOpen();
  s.synthesizer = midi_.Audible();
  s.midiPeak = midi_.TakePeak();
  s.cdFile = cd_.SoundingFile();
  s.waveFile = wave_.SoundingFile();
  return s;
}

}  // namespace zurik
