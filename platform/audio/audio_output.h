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
// few seconds of silence it is closed, and opened again by the next sound. A device that cannot
// be opened (none, or another program holds it, or the sound server is starting again) leaves
// that sound silent, and the next sound tries again.
//
// The sound's locks, always taken in this order (a lock is never taken while a later one is
// held): MixerCd's (the drive), this one (Hold, every call of the mixer), SDL's audio lock
// (taken by the mixer's calls, and held by the audio thread while it mixes: the post-mix hook
// and the reads of the CD's stream run under it), then FluidMidi's render lock or ReadAhead's
// (the data of one object each, nothing locked under them), and innermost the lock of SDL's
// subsystems (platform/sdl/sdl_subsystems.h). MixerCd lets its lock and this one go around
// the short wait of a fade and takes them back in the same order.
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
  // When it cannot be opened, says so on standard error once until a device opens again.
  bool Ready();
  bool IsOpen() const { return open_; }
  // Sample frames a second of the device (the same after every opening; 0 before the first).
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
  bool Open();
  void Close();
  void CannotOpen(const char* what, const char* why);
  void ApplyVolumes();
  void Rest();

  // Opening and closing; recursive, since Ready and the mixer's calls are made under Hold.
  std::recursive_mutex mutex_;
  std::atomic<bool> open_{false};
  // Read without the lock by threads that saw the device open, while another may be opening.
  std::atomic<int> frequency_{0};
  bool mixerStarted_ = false;
  bool failureTold_ = false;  // since the last opening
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
