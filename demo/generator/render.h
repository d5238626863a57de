#pragma once
#include <string>
#include <vector>

#include "midi_writer.h"

namespace zurik::demo {

constexpr int kAudioRate = 44100;

// A song played by FluidSynth with the General MIDI soundfont the engine uses, as interleaved
// stereo samples, followed by `tailSeconds` in which it dies away; its loudest sample at 0.8.
// Without a soundfont, a plain synthesizer of our own plays the pitched parts instead.
std::vector<float> RenderSong(const Song& song, double tailSeconds);

// Writes stereo samples as an Ogg Vorbis file, or as a wave file where the encoder is missing;
// returns the name written (`base` with its extension), or "" on failure.
std::string WriteCompressed(const std::string& base, const std::vector<float>& stereo);

}  // namespace zurik::demo
