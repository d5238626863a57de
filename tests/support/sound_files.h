#pragma once
#include <cstdint>
#include <string>

namespace zurik::test {

// A MIDI file that lasts `ms` milliseconds: one note held from the start to the end.
std::string MidiOfLength(uint32_t ms, uint8_t key = 69);
// A wave file of a soft tone that lasts `ms` milliseconds (mono, 8000 samples a second).
std::string WaveOfLength(uint32_t ms, float hz = 440);

}  // namespace zurik::test
