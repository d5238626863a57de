#include "platform/audio/fluid_midi.h"

#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>

#include <chrono>
#include <iostream>

#include "platform/audio/audio_output.h"
#include "platform/audio/soft_clip.h"
#include "platform/audio/soundfont.h"

namespace zurik {

namespace {

constexpr int kChannels = 16;
constexpr int kSustainPedal = 64;

void LogError(int, const char* message, void*) {
  std::cerr << "fluidsynth: " << message << '\n';
}

// FluidSynth's warnings (a preset missing on a channel) mean nothing to a player.
void QuietFluid() {
  static const bool once = [] {
    fluid_set_log_function(FLUID_PANIC, LogError, nullptr);
    fluid_set_log_function(FLUID_ERR, LogError, nullptr);
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
    return true;
  }();
  (void)once;
}

}  // namespace

FluidMidi::FluidMidi(AudioOutput& output, SilentMidi& time, std::string soundFontOption)
    : output_(output), time_(time), soundFontOption_(std::move(soundFontOption)) {}

FluidMidi::~FluidMidi() {
  if (synth_) Mix_SetPostMix(nullptr, nullptr);  // no render runs after this returns
  DeletePlayer();
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool FluidMidi::StartSynth() {
  if (triedSynth_) return synth_ != nullptr;
  triedSynth_ = true;
  if (!output_.Ready()) return false;
  const auto font = FindSoundFont(soundFontOption_);
  if (!font) {
    std::cerr << "zurik: no General MIDI soundfont found (install fluid-soundfont-gm, or name one "
                 "with --soundfont or "
              << kSoundFontVariable << "); MIDI music is silent\n";
    return false;
  }
  QuietFluid();
  settings_ = new_fluid_settings();
  fluid_settings_setnum(settings_, "synth.sample-rate", output_.Frequency());
  fluid_synth_t* synth = new_fluid_synth(settings_);
  if (!synth || fluid_synth_sfload(synth, font->c_str(), 1) == FLUID_FAILED) {
    std::cerr << "zurik: soundfont " << *font << " cannot be loaded; MIDI music is silent\n";
    if (synth) delete_fluid_synth(synth);
    return false;
  }
  synth_ = synth;
  Mix_SetPostMix(PostMix, this);
  return true;
}

void FluidMidi::DeletePlayer() {
  if (!player_) return;
  std::lock_guard lock(render_);
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
  fluid_synth_all_notes_off(synth_, -1);
}

bool FluidMidi::Open(const std::string& path) {
  DeletePlayer();
  if (!time_.Open(path)) return false;
  if (!StartSynth()) return true;  // silent, but the piece keeps its time
  std::lock_guard lock(render_);
  player_ = new_fluid_player(synth_);
  const std::string& bytes = time_.FileBytes();
  if (player_ && fluid_player_add_mem(player_, bytes.data(), bytes.size()) != FLUID_OK) {
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  return true;
}

void FluidMidi::Close() {
  time_.Close();
  DeletePlayer();
}

void FluidMidi::Play() {
  time_.Play();
  if (!player_ || !time_.Playing()) return;
  std::lock_guard lock(render_);
  fluid_player_play(player_);
}

void FluidMidi::Rewind() {
  time_.Rewind();
  if (!player_) return;
  std::lock_guard lock(render_);
  fluid_player_seek(player_, 0);
}

void FluidMidi::Stop() {
  time_.Stop();
  if (!player_) return;
  std::lock_guard lock(render_);
  fluid_player_stop(player_);
  // Notes fade out as when a key is let go, held ones too, so stopping does not click.
  for (int channel = 0; channel < kChannels; ++channel)
    fluid_synth_cc(synth_, channel, kSustainPedal, 0);
  fluid_synth_all_notes_off(synth_, -1);
}

void FluidMidi::PostMix(void* self, uint8_t* stream, int bytes) {
  static_cast<FluidMidi*>(self)->MixInto(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

void FluidMidi::MixInto(int16_t* stereo, int frames) {
  std::lock_guard lock(render_);
  const bool playing = player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
  if (!playing && fluid_synth_get_active_voice_count(synth_) == 0) return;
  buffer_.resize(static_cast<size_t>(frames) * 2);
  fluid_synth_write_float(synth_, frames, buffer_.data(), 0, 2, buffer_.data(), 1, 2);
  float peak = 0;
  for (size_t i = 0; i < buffer_.size(); ++i) {
    peak = std::max(peak, std::fabs(buffer_[i]));
    stereo[i] = ToSample16(stereo[i] / 32768.0f + buffer_[i]);
  }
  if (peak > peak_.load()) peak_.store(peak);
}

}  // namespace zurik
