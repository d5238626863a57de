/*
 * Plays each wave on one of two mixer channels in turn: Play loads the file, fades out the current
 * channel, switches to the other channel and frees what it held, then starts the new chunk. Each
 * public step takes the output's hold, and without a ready device the silent player answers
 * instead.
 */
#include "platform/audio/wave_channel.h"

#include <SDL2/SDL_mixer.h>

#include "base/std_streams.h"
#include "platform/audio/audio_output.h"

namespace zurik {

namespace {

constexpr int kFadeOutMs = 15;

}  // namespace

MixerWave::~MixerWave() {
  const auto hold = output_.Hold();
  for (int channel = 0; channel < 2; ++channel) Free(channel);
}

void MixerWave::Free(int channel) {
  Channel& c = channels_[channel];
  if (!c.chunk) return;
  // Halting needs the device open; the chunk is freed either way and the channel left empty.
  if (output_.IsOpen()) Mix_HaltChannel(channel);
  Mix_FreeChunk(c.chunk);
  c = {};
}

bool MixerWave::Play(const std::string& path) {
  const auto hold = output_.Hold();
  if (!output_.Ready()) return silent_.Play(path);
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    StdErr() << path << ": cannot be played (" << Mix_GetError() << ")\n";
    return false;
  }
  Stop();
  current_ = 1 - current_;
  Free(current_);  // its sound ended long ago, or at the latest with its fade
  channels_[current_] = {chunk, path};
  if (Mix_PlayChannel(current_, chunk, 0) < 0) {
    Free(current_);
    return false;
  }
  return true;
}

void MixerWave::Stop() {
  const auto hold = output_.Hold();
  if (channels_[current_].chunk && output_.IsOpen()) Mix_FadeOutChannel(current_, kFadeOutMs);
}

bool MixerWave::Quiet() {
  return Mix_Playing(-1) == 0;
}

std::string MixerWave::SoundingFile() const {
  const auto hold = output_.Hold();
  const Channel& c = channels_[current_];
  // A sound fading out already counts as ended, so the file is reported only while its channel
  // plays unfaded.
  return c.chunk && output_.IsOpen() && Mix_Playing(current_) &&
                 Mix_FadingChannel(current_) != MIX_FADING_OUT
             ? c.file
             : std::string();
}

}  // namespace zurik
