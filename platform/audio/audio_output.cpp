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

// ALSA writes a page of its own reasons when there is no sound card; one line of ours is enough.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AudioOutput::~AudioOutput() {
  if (state_ != State::Open) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Ready() {
  if (state_ != State::Untried) return state_ == State::Open;
  state_ = State::Missing;
  snd_lib_error_set_handler(QuietAlsa);
  // SDL would turn SIGINT and SIGTERM into events nobody reads, and the game would no longer
  // end when told to.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "zurik: no audio (" << SDL_GetError() << "); the game plays silently\n";
    return false;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3 | MIX_INIT_OPUS);
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    std::cerr << "zurik: no audio device (" << Mix_GetError() << "); the game plays silently\n";
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_QuerySpec(&frequency_, nullptr, nullptr);
  Mix_AllocateChannels(2);
  state_ = State::Open;
  ApplyVolumes();
  return true;
}

std::string AudioOutput::DriverName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

void AudioOutput::SetVolumes(float music, float effects) {
  music_ = std::clamp(music, 0.0f, 1.0f);
  effects_ = std::clamp(effects, 0.0f, 1.0f);
  if (state_ == State::Open) ApplyVolumes();
}

void AudioOutput::ApplyVolumes() {
  const auto level = [](float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); };
  // The CD tracks play on the mixer's music stream, the waves on its channels; MIDI reads the
  // music volume as it renders.
  Mix_VolumeMusic(level(music_));
  Mix_Volume(-1, level(effects_));
}

}  // namespace zurik
