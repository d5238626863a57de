#include "platform/audio/audio_output.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

#include "base/std_streams.h"
#include "platform/sdl/sdl_subsystems.h"

namespace zurik {

namespace {

constexpr int kFrequency = 44100;
// About 46 ms a buffer: few wake-ups, and a latency nobody hears in music and effects.
constexpr int kChunkFrames = 2048;
// How often a silent device asks whether it may rest.
constexpr std::chrono::milliseconds kRestLook{1000};

// ALSA writes a page of its own reasons when there is no sound card; one line of ours is enough.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AudioOutput::~AudioOutput() {
  StopResting();
  std::lock_guard lock(mutex_);
  Close();
  if (mixerStarted_) Mix_Quit();
}

bool AudioOutput::Ready() {
  std::lock_guard lock(mutex_);
  lastUse_ = std::chrono::steady_clock::now();
  if (!open_ && Open()) restWake_.notify_all();
  return open_;
}

bool AudioOutput::Open() {
  const bool prepare = !mixerStarted_;
  const bool started = StartSdlSubsystems(SDL_INIT_AUDIO, [prepare] {
    if (!prepare) return;
    snd_lib_error_set_handler(QuietAlsa);
    // SDL would turn SIGINT and SIGTERM into events nobody reads, and the game would no longer
    // end when told to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  });
  if (!started) {
    CannotOpen("no audio", SDL_GetError());
    return false;
  }
  if (!mixerStarted_) {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3 | MIX_INIT_OPUS);
    mixerStarted_ = true;
  }
  // Opened again, the device keeps its first rate: the synthesizer renders at it.
  const int rate = frequency_;
  if (Mix_OpenAudioDevice(rate ? rate : kFrequency, AUDIO_S16SYS, 2, kChunkFrames, nullptr,
                          rate ? 0 : SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    CannotOpen("no audio device", Mix_GetError());
    StopSdlSubsystems(SDL_INIT_AUDIO);
    return false;
  }
  int opened = 0;
  Mix_QuerySpec(&opened, nullptr, nullptr);
  frequency_ = opened;
  Mix_AllocateChannels(2);
  open_ = true;
  failureTold_ = false;
  ApplyVolumes();
  if (postMix_) Mix_SetPostMix(postMix_, postMixSelf_);
  return true;
}

// Once for each run of failures, not for every sound that finds no device.
void AudioOutput::CannotOpen(const char* what, const char* why) {
  if (failureTold_) return;
  failureTold_ = true;
  StdErr() << "zurik: " << what << " (" << why
           << "); the game plays silently, and the next sound tries again\n";
}

void AudioOutput::Close() {
  if (!open_) return;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  StopSdlSubsystems(SDL_INIT_AUDIO);
  open_ = false;
}

std::string AudioOutput::DriverName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

void AudioOutput::SetVolumes(float music, float effects) {
  music_ = std::clamp(music, 0.0f, 1.0f);
  effects_ = std::clamp(effects, 0.0f, 1.0f);
  std::lock_guard lock(mutex_);
  if (open_) ApplyVolumes();
}

void AudioOutput::ApplyVolumes() {
  const auto level = [](float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); };
  // The CD tracks play on the mixer's music stream, the waves on its channels; MIDI reads the
  // music volume as it renders.
  Mix_VolumeMusic(level(music_));
  Mix_Volume(-1, level(effects_));
}

void AudioOutput::SetPostMix(PostMix hook, void* self) {
  std::lock_guard lock(mutex_);
  postMix_ = hook;
  postMixSelf_ = self;
  // Once this returns, no call of an earlier hook runs.
  if (open_) Mix_SetPostMix(hook, self);
}

void AudioOutput::StartResting(std::function<bool()> quiet) {
  std::lock_guard lock(mutex_);
  if (rester_.joinable()) return;
  quiet_ = std::move(quiet);
  stopResting_ = false;
  rester_ = std::thread([this] { Rest(); });
}

void AudioOutput::StopResting() {
  {
    std::lock_guard lock(mutex_);
    stopResting_ = true;
  }
  restWake_.notify_all();
  if (rester_.joinable()) rester_.join();
}

void AudioOutput::Rest() {
  std::unique_lock lock(mutex_);
  while (!stopResting_) {
    // Closed, it sleeps until a sound opens the device again.
    if (!open_) {
      restWake_.wait(lock, [this] { return stopResting_ || open_; });
      continue;
    }
    restWake_.wait_for(lock, kRestLook, [this] { return stopResting_; });
    if (stopResting_ || !open_) continue;
    if (!quiet_()) {
      lastUse_ = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - lastUse_ >= kRestAfter) {
      Close();
    }
  }
}

}  // namespace zurik
