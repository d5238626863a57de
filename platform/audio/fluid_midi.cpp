#include "platform/audio/fluid_midi.h"

#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>

#include <chrono>
#include <optional>

#include "base/std_streams.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/soft_clip.h"
#include "platform/audio/soundfont.h"

namespace zurik {

namespace {

constexpr int kChannels = 16;
constexpr int kSustainPedal = 64;

// FluidSynth's own gain (0.2) leaves General MIDI music far below CD music and waves: the demo's
// title theme with FluidR3 GM came out 27 dB quieter than the same kind of music on its CD track,
// which peaks at 0.8 of full scale. Measured through SDL's disk driver (RMS over the first 20 s
// of the title theme against track 2), this gain brings it within about 2 dB of the CD music;
// only a few of its loudest samples (one in a million) reach the soft clip's knee.
constexpr double kSynthGain = 3.0;

void LogError(int, const char* message, void*) {
  StdErr() << "fluidsynth: " << message << '\n';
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
  // A soundfont half loaded cannot be dropped midway; the end waits for it.
  if (loader_.joinable()) loader_.join();
  output_.SetPostMix(nullptr, nullptr);  // no render runs after this returns
  std::lock_guard lock(render_);
  DeletePlayer();
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

void FluidMidi::StartSynth() {
  // Without a device it is tried again with the next piece: the synthesizer renders at the
  // device's rate.
  if (triedSynth_ || !output_.Ready()) return;
  triedSynth_ = true;
  std::optional<std::string> font = FindSoundFont(soundFontOption_);
  if (!font) {
    StdErr() << "zurik: no General MIDI soundfont found (install fluid-soundfont-gm, or name one "
                "with --soundfont or "
             << kSoundFontVariable << "); MIDI music is silent\n";
    return;
  }
  QuietFluid();
  // The hook renders nothing until the loader has handed the synthesizer over. It is set here,
  // on this thread: the loader holds the render lock, which the hook takes under the mixer's.
  output_.SetPostMix(PostMix, this);
  loading_ = true;
  loader_ = std::thread(
      [this, font = std::move(*font), rate = output_.Frequency()] { LoadSynth(font, rate); });
}

void FluidMidi::LoadSynth(std::string font, int sampleRate) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
  fluid_settings_setnum(settings, "synth.gain", kSynthGain);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth || fluid_synth_sfload(synth, font.c_str(), 1) == FLUID_FAILED) {
    StdErr() << "zurik: soundfont " << font << " cannot be loaded; MIDI music is silent\n";
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    loading_ = false;
    return;
  }
  std::lock_guard lock(render_);
  settings_ = settings;
  synth_ = synth;
  MakePlayer();
  audible_ = true;
  loading_ = false;
}

bool FluidMidi::Quiet() {
  if (loading_) return false;  // the piece starts the moment the soundfont is in
  std::lock_guard lock(render_);
  if (!synth_) return true;
  const bool playing = player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
  return !playing && fluid_synth_get_active_voice_count(synth_) == 0;
}

void FluidMidi::MakePlayer() {
  if (!synth_ || piece_.empty()) return;
  player_ = new_fluid_player(synth_);
  if (player_ && fluid_player_add_mem(player_, piece_.data(), piece_.size()) != FLUID_OK) {
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  if (player_ && wantPlaying_) fluid_player_play(player_);
}

void FluidMidi::DeletePlayer() {
  if (!player_) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
  fluid_synth_all_notes_off(synth_, -1);
}

bool FluidMidi::Open(const std::string& path) {
  {
    std::lock_guard lock(render_);
    DeletePlayer();
    piece_.clear();
    wantPlaying_ = false;
  }
  if (!time_.Open(path)) return false;
  StartSynth();
  std::lock_guard lock(render_);
  piece_ = time_.FileBytes();
  MakePlayer();
  return true;
}

void FluidMidi::Close() {
  time_.Close();
  std::lock_guard lock(render_);
  DeletePlayer();
  piece_.clear();
  wantPlaying_ = false;
}

void FluidMidi::Play() {
  time_.Play();
  if (time_.Playing()) output_.Ready();  // the device may have closed while all was silent
  std::lock_guard lock(render_);
  wantPlaying_ = time_.Playing();
  if (player_ && wantPlaying_) fluid_player_play(player_);
}

void FluidMidi::Rewind() {
  time_.Rewind();
  std::lock_guard lock(render_);
  if (player_) fluid_player_seek(player_, 0);
}

void FluidMidi::Stop() {
  time_.Stop();
  std::lock_guard lock(render_);
  wantPlaying_ = false;
  if (!player_) return;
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
  if (!synth_) return;
  const bool playing = player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
  if (!playing && fluid_synth_get_active_voice_count(synth_) == 0) return;
  buffer_.resize(static_cast<size_t>(frames) * 2);
  const float volume = output_.MusicVolume();
  fluid_synth_write_float(synth_, frames, buffer_.data(), 0, 2, buffer_.data(), 1, 2);
  float peak = 0;
  for (size_t i = 0; i < buffer_.size(); ++i) {
    const float sample = buffer_[i] * volume;
    peak = std::max(peak, std::fabs(sample));
    stereo[i] = ToSample16(stereo[i] / 32768.0f + sample);
  }
  if (peak > peak_.load()) peak_.store(peak);
}

}  // namespace zurik
