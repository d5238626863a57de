#include "platform/audio/audio_output.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <iostream>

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
  if (state_ != State::Missing && state_ != State::Untried) Mix_Quit();
}

bool AudioOutput::Ready() {
  std::lock_guard lock(mutex_);
  lastUse_ = std::chrono::steady_clock::now();
  if (state_ == State::Untried || state_ == State::Resting) {
    if (Open()) {
      restWake_.notify_all();
    } else {
      state_ = State::Missing;
    }
  }
  return state_ == State::Open;
}

bool AudioOutput::Open() {
  const bool first = state_ == State::Untried;
  if (first) {
    snd_lib_error_set_handler(QuietAlsa);
    // SDL would turn SIGINT and SIGTERM into events nobody reads, and the game would no longer
    // end when told to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "zurik: no audio (" << SDL_GetError() << "); the game plays silently\n";
    return false;
  }
  if (first) Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3 | MIX_INIT_OPUS);
  // Opened again, the device keeps its first rate: the synthesizer renders at it.
  if (Mix_OpenAudioDevice(first ? kFrequency : frequency_, AUDIO_S16SYS, 2, kChunkFrames, nullptr,
                          first ? SDL_AUDIO_ALLOW_FREQUENCY_CHANGE : 0) != 0) {
    std::cerr << "zurik: no audio device (" << Mix_GetError() << "); the game plays silently\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_QuerySpec(&frequency_, nullptr, nullptr);
  Mix_AllocateChannels(2);
  state_ = State::Open;
  ApplyVolumes();
  if (postMix_) Mix_SetPostMix(postMix_, postMixSelf_);
  return true;
}

void AudioOutput::Close() {
  if (state_ != State::Open) return;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state_ = State::Resting;
}

std::string AudioOutput::DriverName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

void AudioOutput::SetVolumes(float music, float effects) {
  music_ = std::clamp(music, 0.0f, 1.0f);
  effects_ = std::clamp(effects, 0.0f, 1.0f);
  std::lock_guard lock(mutex_);
  if (state_ == State::Open) ApplyVolumes();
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
  if (state_ == State::Open) Mix_SetPostMix(hook, self);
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
    if (state_ != State::Open) {
      restWake_.wait(lock, [this] { return stopResting_ || state_ == State::Open; });
      continue;
    }
    restWake_.wait_for(lock, kRestLook, [this] { return stopResting_; });
    if (stopResting_ || state_ != State::Open) continue;
    if (!quiet_()) {
      lastUse_ = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - lastUse_ >= kRestAfter) {
      Close();
    }
  }
}

}  // namespace zurik
