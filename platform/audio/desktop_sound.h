#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "platform/audio/audio_output.h"
#include "platform/audio/cd_player.h"
#include "platform/audio/fluid_midi.h"
#include "platform/audio/wave_channel.h"
#include "platform/sound/silent_devices.h"

namespace zurik {

// The sound devices of the desktop: MIDI through FluidSynth, CD tracks and waves through
// SDL2_mixer, all mixed into one audio device. Each keeps its time by the silent device on the
// wall clock, so the game sees the same drive and sequencer as in the runner.
class DesktopSound : public SoundDevices {
 public:
  DesktopSound(std::function<std::string()> gameFolder, std::string soundFontOption);
  MidiSequencer& Midi() override { return midi_; }
  CdDrive& Cd() override { return cd_; }
  WavePlayer& Wave() override { return wave_; }
  void SetVolumes(int musicPercent, int effectsPercent) override;

  // Starts loading the soundfont when the game folder holds any MIDI file, so the first piece
  // sounds sooner; else it loads at the first MIDI file opened.
  void PreloadMidi();
  // Where the CD drive's disc comes from (by default the game folder's track files).
  void SetDiscInserter(DiscInserter inserter) { time_.cd.SetInserter(std::move(inserter)); }

  // What is sounding now, for tests and benchmarks.
  struct Sounding {
    bool device = false;       // the audio device is open
    bool synthesizer = false;  // FluidSynth runs with a soundfont
    float midiPeak = 0;        // loudest MIDI sample since the last look
    std::string cdFile;        // the track file the music stream plays
    std::string waveFile;      // the wave that plays
  };
  Sounding Now();

 private:
  uint64_t WallMs() const;

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  AudioOutput output_;  // first in, last out: the devices below use it to the end
  SilentSound time_;
  FluidMidi midi_;
  MixerCd cd_;
  MixerWave wave_;
  std::function<std::string()> gameFolder_;
};

}  // namespace zurik
