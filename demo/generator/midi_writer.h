#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zurik::demo {

// A note of a part, in ticks.
struct Note {
  uint32_t start = 0;
  uint32_t length = 0;
  uint8_t key = 60;  // middle C
  uint8_t velocity = 90;
};

// One instrument on one channel (channel 9 is the drum kit).
struct Part {
  uint8_t channel = 0;
  uint8_t program = 0;  // General MIDI program, 0-based
  uint8_t volume = 100;
  uint8_t pan = 64;
  std::vector<Note> notes;
};

struct Song {
  uint16_t ticksPerQuarter = 480;
  uint32_t usPerQuarter = 500000;  // 120 beats a minute
  uint32_t endTick = 0;  // where every track ends (the loop point); at least the last note
  std::vector<Part> parts;
};

// A Standard MIDI File of format 1: a tempo track, then one track a part.
std::string WriteMidi(const Song& song);

// Notes from a line of notation, quarter notes as the unit: "C4 E4:0.5 G4:0.5 r:1 C4+E4+G4:2".
// A word is a note name with an optional sharp (#) or flat (b) and an octave, or "r" for a
// rest, or several notes joined by "+" sounding together, then ":" and its length in quarters
// (1 when left out); "|" marks a bar for the reader. Notes follow each other from `start`.
// Throws std::invalid_argument on a word it cannot read.
std::vector<Note> Melody(std::string_view notation, uint32_t start = 0, uint8_t velocity = 90,
                         uint16_t ticksPerQuarter = 480);

}  // namespace zurik::demo
