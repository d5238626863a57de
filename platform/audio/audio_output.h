#pragma once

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

 private:
  enum class State { Untried, Open, Missing };
  State state_ = State::Untried;
  int frequency_ = 0;
};

}  // namespace zurik
