#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zurik {

// The audio device, opened through SDL2_mixer at the first sound that needs it, so that a game
// without sound never opens one. Stereo 16-bit samples; channel 0 and 1 carry the wave sounds,
// the music stream the CD tracks, and the MIDI synthesizer adds itself after the mix.
//
// An open device wakes the program for every buffer even while it plays nothing, so after a
// few seconds of silence it is closed, and opened again by the next sound.
class AudioOutput {
 public:
  static constexpr std::chrono::milliseconds kRestAfter{3000};

  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // While held, the device is neither opened nor closed by another thread: every call of the
  // mixer is made holding it, since the mixer's channels go with a closed device.
  std::unique_lock<std::recursive_mutex> Hold() { return std::unique_lock(mutex_); }
  // Opens the device, or keeps it open, for a sound about to start; true when it is open.
  // Without a device, says so once on standard error and stays silent from then on.
  bool Ready();
  bool IsOpen() const { return state_ == State::Open; }
  // Sample frames a second of the device (the same after every opening).
  int Frequency() const { return frequency_; }
  // The audio driver that opened it ("pulseaudio", "alsa", ...).
  std::string DriverName() const;

  // The player's volumes, from 0 (silent) to 1 (as loud as the sounds are made): music (MIDI and
  // the CD) and effects (waves). They hold from now on, for sounds playing and to come.
  void SetVolumes(float music, float effects);
  float MusicVolume() const { return music_.load(); }

  // A hook that adds to every buffer after the mixer's own channels, kept across openings.
  using PostMix = void (*)(void* self, uint8_t* stream, int bytes);
  void SetPostMix(PostMix hook, void* self);

  // Lets the device close after kRestAfter of silence, as `quiet` tells it (asked now and then
  // on a thread of its own), until StopResting.
  void StartResting(std::function<bool()> quiet);
  void StopResting();

 private:
  enum class State { Untried, Open, Resting, Missing };
  bool Open();
  void Close();
  void ApplyVolumes();
  void Rest();

  std::recursive_mutex mutex_;  // opening and closing
  std::atomic<State> state_{State::Untried};
  int frequency_ = 0;
  std::atomic<float> music_{1};
  std::atomic<float> effects_{1};
  PostMix postMix_ = nullptr;
  void* postMixSelf_ = nullptr;
  std::chrono::steady_clock::time_point lastUse_;
  std::function<bool()> quiet_;
  bool stopResting_ = false;
  std::condition_variable_any restWake_;
  std::thread rester_;
};

}  // namespace zurik
