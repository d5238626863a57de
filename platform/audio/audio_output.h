#pragma once
#include <atomic>
#include <string>

namespace zurik {

// The audio device, opened through SDL2_mixer at the first sound that needs it, so that a game
// without sound never opens one. Stereo 16-bit samples; channel 0 and 1 carry the wave sounds,
// the music stream the CD tracks, and the MIDI synthesizer adds itself after the mix.
class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // True once the device is open. Without one, says so once on standard error and stays
  // silent from then on.
  bool Ready();
  bool IsOpen() const { return state_ == State::Open; }
  // Sample frames a second of the open device.
  int Frequency() const { return frequency_; }
  // The audio driver that opened it ("pulseaudio", "alsa", ...).
  std::string DriverName() const;

  // The player's volumes, from 0 (silent) to 1 (as loud as the sounds are made): music (MIDI and
  // the CD) and effects (waves). They hold from now on, for sounds playing and to come.
  void SetVolumes(float music, float effects);
  float MusicVolume() const { return music_.load(); }

 private:
  enum class State { Untried, Open, Missing };
  State state_ = State::Untried;
  int frequency_ = 0;
  std::atomic<float> music_{1};
  std::atomic<float> effects_{1};
  void ApplyVolumes();
};

}  // namespace zurik
