/*
 * Renders a Song to interleaved stereo floats at 44.1 kHz and saves the result. The buffer length
 * is fixed first from the last note plus the tail. Both renderers then add into that buffer:
 * FluidSynth with a found soundfont, or a plain additive tone if that fails. RenderSong then
 * scales the peak to 0.8 and fades the tail. WriteCompressed writes Ogg Vorbis through libsndfile
 * and falls back to a wave file.
 */
#include "render.h"

#include <fluidsynth.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/audio/soundfont.h"
#include "wave_writer.h"

namespace zurik::demo {

namespace {

double SongSeconds(const Song& song) {
  uint32_t end = song.endTick;
  for (const Part& p : song.parts)
    for (const Note& n : p.notes) end = std::max(end, n.start + n.length);
  // Ticks become seconds through the tempo: 1920 ticks at 480 per quarter and 500000 µs per
  // quarter give 2 s.
  return static_cast<double>(end) * song.usPerQuarter / 1e6 / song.ticksPerQuarter;
}

bool RenderWithSoundFont(const Song& song, std::vector<float>& out) {
  const auto font = FindSoundFont("");
  if (!font) return false;
  // Mutes FluidSynth's warning and info messages.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kAudioRate);
  fluid_synth_t* synth = new_fluid_synth(settings);
  bool done = false;
  // If the synth cannot be made or the font does not load, `done` stays false and the caller uses
  // the plain tone.
  if (synth && fluid_synth_sfload(synth, font->c_str(), 1) != FLUID_FAILED) {
    fluid_player_t* player = new_fluid_player(synth);
    const std::string midi = WriteMidi(song);
    fluid_player_add_mem(player, midi.data(), midi.size());
    fluid_player_play(player);
    constexpr int kBlock = 512;
    // Fills the buffer 512 frames at a time: left goes to even slots and right to odd ones
    // (offsets 0 and 1, stride 2), and the last block may be shorter.
    for (size_t at = 0; at < out.size(); at += 2 * kBlock) {
      const int frames = static_cast<int>(std::min<size_t>(kBlock, (out.size() - at) / 2));
      fluid_synth_write_float(synth, frames, out.data() + at, 0, 2, out.data() + at, 1, 2);
    }
    delete_fluid_player(player);
    done = true;
  }
  if (synth) delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return done;
}

// Each pitched note as a soft organ tone with a quick rise and a slow fall.
void RenderPlain(const Song& song, std::vector<float>& out) {
  const double tick = song.usPerQuarter / 1e6 / song.ticksPerQuarter;
  for (const Part& part : song.parts) {
    // Channel 9 is the General MIDI percussion channel and has no pitch, so it is skipped.
    if (part.channel == 9) continue;
    // 0 puts the note fully left and 127 fully right.
    const double pan = part.pan / 127.0;
    for (const Note& n : part.notes) {
      // Key 69 is A at 440 Hz, and each 12 keys double the pitch: key 81 gives 880 Hz.
      const double hz = 440.0 * std::pow(2.0, (n.key - 69) / 12.0);
      const double start = n.start * tick, length = n.length * tick;
      const double level = n.velocity / 127.0 * part.volume / 127.0 * 0.2;
      const auto first = static_cast<size_t>(start * kAudioRate);
      // Runs 0.3 s past the note so the release can fall away.
      const auto count = static_cast<size_t>((length + 0.3) * kAudioRate);
      for (size_t i = 0; i < count && 2 * (first + i) + 1 < out.size(); ++i) {
        const double t = static_cast<double>(i) / kAudioRate;
        // A 10 ms rise and a 0.8 s decay; once the note ends, a further 0.08 s release is applied.
        const double envelope = std::min(t / 0.01, 1.0) * std::exp(-t / 0.8) *
                                (t > length ? std::exp(-(t - length) / 0.08) : 1.0);
        const double v =
            level * envelope * (std::sin(2 * M_PI * hz * t) + 0.3 * std::sin(4 * M_PI * hz * t));
        out[2 * (first + i)] += static_cast<float>(v * (1 - pan));
        out[2 * (first + i) + 1] += static_cast<float>(v * pan);
      }
    }
  }
}

}  // namespace

std::vector<float> RenderSong(const Song& song, double tailSeconds) {
  const double seconds = SongSeconds(song) + tailSeconds;
  // The buffer holds two floats per frame, its frame count truncated from the duration.
  std::vector<float> out(2 * static_cast<size_t>(seconds * kAudioRate), 0.0f);
  if (!RenderWithSoundFont(song, out)) {
    std::fprintf(stderr, "no General MIDI soundfont: the demo's CD tracks use a plain tone\n");
    RenderPlain(song, out);
  }
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::fabs(v));
  // Scales so the loudest sample is 0.8; an all-silent buffer is left at zero.
  if (peak > 0)
    for (float& v : out) v *= 0.8f / peak;
  // The tail fades out, so the track ends in silence.
  const auto fade = static_cast<size_t>(tailSeconds * kAudioRate);
  // Walks back from the end, one frame per step. Frame i from the end gets gain i/fade, so the
  // last frame is 0; a 2 s tail fades over 88200 frames.
  for (size_t i = 0; i < fade && 2 * i < out.size(); ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    out[out.size() - 2 * i - 1] *= gain;
    out[out.size() - 2 * i - 2] *= gain;
  }
  return out;
}

std::string WriteCompressed(const std::string& base, const std::vector<float>& stereo) {
  SF_INFO info{};
  info.samplerate = kAudioRate;
  info.channels = 2;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  if (SNDFILE* file = sf_open((base + ".ogg").c_str(), SFM_WRITE, &info)) {
    double quality = 0.5;
    // libsndfile's Vorbis quality runs from 0 to 1.
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    const sf_count_t frames = static_cast<sf_count_t>(stereo.size() / 2);
    const bool written = sf_writef_float(file, stereo.data(), frames) == frames;
    sf_close(file);
    if (written) {
      std::remove((base + ".wav").c_str());  // an older build's file would be found first
      return base + ".ogg";
    }
  }
  // Removes any partial Ogg file before writing the wave fallback.
  std::remove((base + ".ogg").c_str());
  std::ofstream out(base + ".wav", std::ios::binary | std::ios::trunc);
  out << WriteWave(stereo, kAudioRate, 2);
  // Returns "" when the stream failed while writing the wave file.
  return out ? base + ".wav" : "";
}

}  // namespace zurik::demo
