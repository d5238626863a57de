#pragma once
#include <string>

#include "platform/audio/audio_output.h"
#include "platform/audio/cd_player.h"
#include "platform/audio/fluid_midi.h"
#include "platform/audio/wave_channel.h"
#include "platform/module/device_module.h"

namespace zurik {

// The sound devices with sound: MIDI through FluidSynth, CD tracks and waves through SDL2_mixer,
// all mixed into one audio device. Each follows the silent device that keeps its time, so the
// game sees the same drive and sequencer as in the runner.
class MixedSound : public AudibleSound {
 public:
  MixedSound(SilentSound& time, std::string soundFontOption);
  ~MixedSound() override;
  MixedSound(const MixedSound&) = delete;
  MixedSound& operator=(const MixedSound&) = delete;
  MidiSequencer& Midi() override { return midi_; }
  CdDrive& Cd() override { return cd_; }
  WavePlayer& Wave() override { return wave_; }
  void SetVolumes(int musicPercent, int effectsPercent) override;
  void PreloadMidi() override { midi_.Preload(); }
  Sounding Now() override;

 private:
  AudioOutput output_;  // first in, last out: the devices below use it to the end
  FluidMidi midi_;
  MixerCd cd_;
  MixerWave wave_;
};

}  // namespace zurik
