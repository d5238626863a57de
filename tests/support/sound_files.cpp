/*
 * Builds MIDI and wave file contents of an exact length for sound tests, through the generator's
 * writers.
 */
#include "support/sound_files.h"

#include <cmath>
#include <vector>

#include "generator/midi_writer.h"
#include "generator/wave_writer.h"

namespace zurik::test {

std::string MidiOfLength(uint32_t ms, uint8_t key) {
  demo::Song song;
  song.ticksPerQuarter = 500;  // with 500,000 microseconds a quarter, one tick is a millisecond
  song.usPerQuarter = 500000;
  song.endTick = ms;
  song.parts.push_back({0, 0, 100, 64, {{0, ms, key, 100}}});
  return demo::WriteMidi(song);
}

std::string WaveOfLength(uint32_t ms, float hz) {
  constexpr int kRate = 8000;
  // At 8000 samples a second, 250 ms gives 2000 samples; the product is formed in size_t before
  // dividing.
  std::vector<float> samples(static_cast<size_t>(ms) * kRate / 1000);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * hz * i / kRate));
  return demo::WriteWave(samples, kRate, 1);
}

}  // namespace zurik::test
