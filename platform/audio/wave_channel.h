#pragma once
#include <array>
#include <string>

#include "platform/sound/silent_devices.h"
#include "port/sound_devices.h"

struct Mix_Chunk;

namespace zurik {

class AudioOutput;

// Wave sounds through SDL2_mixer. A new sound starts on the other of two channels while the one
// it replaces fades out over a few milliseconds, so the change does not click. Without an audio
// device, a sound "plays" when it can be decoded.
class MixerWave : public WavePlayer {
 public:
  MixerWave(AudioOutput& output, SilentWave& silent) : output_(output), silent_(silent) {}
  ~MixerWave() override;
  MixerWave(const MixerWave&) = delete;
  MixerWave& operator=(const MixerWave&) = delete;

  bool Play(const std::string& path) override;
  void Stop() override;

  // The file of the sound that plays now; empty when none does.
  std::string SoundingFile() const;
  // True while no wave sounds; asked with the device open and held.
  static bool Quiet();

 private:
  struct Channel {
    Mix_Chunk* chunk = nullptr;
    std::string file;
  };
  void Free(int channel);

  AudioOutput& output_;
  SilentWave& silent_;
  std::array<Channel, 2> channels_;
  int current_ = 0;
};

}  // namespace zurik
