/*
 * Composes the demo's four songs as Song values for WriteMidi. NewSong sets the tempo and a loop
 * end of whole four-beat bars. Lead reads the tune with Melody onto channel 0. Arpeggios, Held and
 * Strums turn a list of one-bar Chords into accompaniment notes, with the bar index times kBar
 * giving each bar's start. In each song the chord list and the loops that write percussion cover
 * exactly the bar count given to NewSong, so no part runs past the loop point.
 */
#include "music.h"

#include <array>
#include <vector>

namespace zurik::demo {

namespace {

constexpr uint16_t kTpq = 480;
// One four-beat bar: 1920 ticks.
constexpr uint32_t kBar = 4 * kTpq;

// A song of `bars` bars of four beats.
Song NewSong(int beatsPerMinute, uint32_t bars) {
  Song song;
  song.ticksPerQuarter = kTpq;
  // The integer division truncates: 76 beats a minute gives 789473 µs per quarter.
  song.usPerQuarter = 60'000'000u / static_cast<uint32_t>(beatsPerMinute);
  // Eight bars end at tick 15360.
  song.endTick = bars * kBar;
  return song;
}

// The tune, on channel 0.
Part Lead(uint8_t program, uint8_t volume, uint8_t pan, std::string_view notation,
          uint8_t velocity) {
  // Aggregate order is channel, program, volume, pan, notes.
  return {0, program, volume, pan, Melody(notation, 0, velocity, kTpq)};
}

// A chord of one bar: the bass note and the chord's tones, as MIDI keys.
struct Chord {
  uint8_t bass;
  // Arpeggios reads only the first three tones, so each chord needs at least three. Held and
  // Strums use every tone.
  std::vector<uint8_t> tones;
};

// Broken chords in eighths over each bar: bass, fifth above it, then the chord rising and
// falling an octave up.
std::vector<Note> Arpeggios(const std::vector<Chord>& chords, uint8_t velocity) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord& c = chords[bar];
    const uint8_t r = c.tones[0], t = c.tones[1], f = c.tones[2];
    // Example for bass D2 over D3 F#3 A3: keys 38, 45, 62, 66, 69, 66, 62, 45.
    const std::array<uint8_t, 8> pattern = {c.bass,          uint8_t(c.bass + 7), uint8_t(r + 12),
                                            uint8_t(t + 12), uint8_t(f + 12),     uint8_t(t + 12),
                                            uint8_t(r + 12), uint8_t(c.bass + 7)};
    for (size_t i = 0; i < pattern.size(); ++i)
      notes.push_back({static_cast<uint32_t>(bar * kBar + i * kTpq / 2), kTpq / 2 + 60, pattern[i],
                       static_cast<uint8_t>(i == 0 ? velocity + 8 : velocity)});
  }
  return notes;
}

// Each chord held for its whole bar.
std::vector<Note> Held(const std::vector<Chord>& chords, uint8_t velocity, int octave = 0) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < chords.size(); ++bar)
    for (uint8_t key : chords[bar].tones)
      notes.push_back({static_cast<uint32_t>(bar * kBar), kBar - 20,
                       static_cast<uint8_t>(key + 12 * octave), velocity});
  return notes;
}

// A strum on every beat, its strings a little apart, louder on the first and third beats.
std::vector<Note> Strums(const std::vector<Chord>& chords) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < chords.size(); ++bar)
    for (uint32_t beat = 0; beat < 4; ++beat) {
      const auto velocity = static_cast<uint8_t>(beat % 2 == 0 ? 72 : 56);
      uint32_t at = static_cast<uint32_t>(bar * kBar) + beat * kTpq;
      for (uint8_t key : chords[bar].tones) {
        // Each string sounds 12 ticks after the one before it, so a four-tone strum spreads over
        // 36 ticks and every note lasts 440.
        notes.push_back({at, kTpq - 40, key, velocity});
        at += 12;
      }
    }
  return notes;
}

// Keys of the chords below: C4 is 60.
enum : uint8_t {
  C2 = 36,
  Cs2 = 37,
  D2 = 38,
  E2 = 40,
  F2 = 41,
  Fs2 = 42,
  G2 = 43,
  A2 = 45,
  B2 = 47,
  C3 = 48,
  Cs3 = 49,
  D3 = 50,
  E3 = 52,
  F3 = 53,
  Fs3 = 54,
  G3 = 55,
  A3 = 57,
  Bb2 = 46,
  Bb3 = 58,
  B3 = 59,
  C4 = 60,
  Cs4 = 61,
  D4 = 62,
  E4 = 64,
  F4 = 65,
  Fs4 = 66,
  G4 = 67,
  A4 = 69,
  Bb4 = 70,
  B4 = 71
};

}  // namespace

Song TitleTheme() {
  const std::vector<Chord> chords = {
      {D2, {D3, Fs3, A3}},  {Cs2, {A3, Cs4, E4}}, {B2, {B3, D4, Fs4}},    {G2, {G3, B3, D4}},
      {Fs2, {D3, Fs3, A3}}, {G2, {G3, B3, D4}},   {E2, {E3, G3, B3, D4}}, {A2, {A3, Cs4, E4, G4}}};
  Song song = NewSong(76, 8);
  song.parts.push_back(
      Lead(0, 104, 72,
           "F#5:1.5 E5:0.5 D5:1 A4:1 | E5:1.5 F#5:0.5 E5:1 C#5:1 | D5:1.5 C#5:0.5 B4:1 F#4:1 | "
           "G4:1 A4:1 B4:1 D5:1 | A5:1.5 G5:0.5 F#5:1 D5:1 | G5:1.5 F#5:0.5 E5:1 B4:1 | "
           "E5:1 F#5:1 G5:1 E5:1 | A5:2 G5:1 E5:1",
           92));
  // Channel 1 arpeggios, then channel 2 holds the chords an octave up on program 48.
  song.parts.push_back({1, 0, 84, 56, Arpeggios(chords, 58)});
  song.parts.push_back({2, 48, 72, 64, Held(chords, 48, 1)});
  return song;
}

Song TownTheme() {
  const std::vector<Chord> chords = {{G2, {G3, B3, D4, G4}}, {E2, {E3, G3, B3, E4}},
                                     {C3, {C4, E4, G4}},     {D3, {D4, Fs4, A4}},
                                     {G2, {G3, B3, D4, G4}}, {E2, {E3, G3, B3, E4}},
                                     {A2, {A3, C4, E4, G4}}, {G2, {G3, B3, D4, G4}}};
  // 112 beats a minute gives 535714 µs per quarter.
  Song song = NewSong(112, 8);
  song.parts.push_back(
      Lead(73, 100, 70,
           "B4:0.5 D5:0.5 G5:1 F#5:0.5 E5:0.5 D5:1 | E5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 E5:1 | "
           "C5:0.5 E5:0.5 G5:1 A5:0.5 G5:0.5 E5:0.5 C5:0.5 | D5:1.5 E5:0.5 F#5:1 A5:1 | "
           "B5:1 A5:0.5 G5:0.5 D5:1 B4:1 | E5:0.5 F#5:0.5 G5:0.5 A5:0.5 B5:1 G5:1 | "
           "A5:1 G5:0.5 E5:0.5 F#5:1 D5:1 | G5:3 r:1",
           88));
  song.parts.push_back({1, 24, 80, 50, Strums(chords)});
  std::vector<Note> bass;
  // Two bass notes per bar: the root on beat 1 and the fifth above it on beat 3, each 930 ticks
  // long.
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const auto at = static_cast<uint32_t>(bar * kBar);
    bass.push_back({at, 2 * kTpq - 30, chords[bar].bass, 96});
    bass.push_back({at + 2 * kTpq, 2 * kTpq - 30, static_cast<uint8_t>(chords[bar].bass + 7), 84});
  }
  // Index 13 is bar 6 (counting from 0) times two plus one: the fifth of the A2 bar, E3, becomes
  // D3.
  bass[13].key = D3;  // the bar of A minor seven leads on through D
  song.parts.push_back({2, 32, 92, 64, bass});
  std::vector<Note> drums;
  // 32 beats fill the 8 bars. Keys 36 and 37 alternate on the beats, and key 42 sounds on every
  // eighth, softer off the beat.
  for (uint32_t beat = 0; beat < 32; ++beat) {
    const uint32_t at = beat * kTpq;
    drums.push_back({at, 100, static_cast<uint8_t>(beat % 2 == 0 ? 36 : 37), 80});
    drums.push_back({at, 60, 42, 46});
    drums.push_back({at + kTpq / 2, 60, 42, 34});
  }
  song.parts.push_back({9, 0, 76, 64, drums});
  return song;
}

Song FestivalNight() {
  constexpr uint8_t kAm[] = {A2, A3, C4, E4}, kG[] = {G2, G3, B3, D4}, kEm[] = {E2, E3, G3, B3},
                    kDm[] = {D2, D3, F3, A3};
  // Splits a four-key array into its bass and three tones.
  const auto chord = [](const uint8_t(&c)[4]) { return Chord{c[0], {c[1], c[2], c[3]}}; };
  const std::vector<Chord> half = {chord(kAm), chord(kG),  chord(kAm), chord(kEm),
                                   chord(kDm), chord(kAm), chord(kG),  chord(kAm)};
  std::vector<Chord> chords = half;
  // The eight-bar half is played twice to fill 16 bars.
  chords.insert(chords.end(), half.begin(), half.end());
  Song song = NewSong(100, 16);
  song.parts.push_back(
      Lead(77, 100, 60,
           "A4:1 C5:1 D5:1.5 E5:0.5 | G5:1 E5:1 D5:2 | E5:1 G5:1 A5:1.5 G5:0.5 | E5:3 r:1 | "
           "D5:1 E5:0.5 D5:0.5 C5:1 A4:1 | C5:1 D5:1 E5:2 | G4:1 A4:1 C5:1 D5:0.5 C5:0.5 | "
           "A4:3 r:1 | A5:1 G5:1 E5:1.5 D5:0.5 | E5:1 G5:1 A5:2 | C6:1 A5:1 G5:1.5 E5:0.5 | "
           "G5:3 r:1 | E5:1 D5:0.5 E5:0.5 G5:1 E5:1 | D5:1 C5:1 A4:2 | "
           "C5:1 D5:1 E5:1 G5:0.5 E5:0.5 | A5:3 r:1",
           96));
  song.parts.push_back({1, 107, 86, 44, Arpeggios(chords, 64)});
  // Taiko: two strokes a bar, and a roll into every fourth bar.
  std::vector<Note> taiko;
  // Strokes fall on beats 1 and 3. In bars 3, 7, 11 and 15 a roll of four sixteenths on beat 4
  // rises from velocity 80 to 110.
  for (uint32_t bar = 0; bar < 16; ++bar) {
    taiko.push_back({bar * kBar, kTpq, A2, 112});
    taiko.push_back({bar * kBar + 2 * kTpq, kTpq, A2, 96});
    if (bar % 4 == 3)
      for (uint32_t i = 0; i < 4; ++i)
        taiko.push_back({bar * kBar + 3 * kTpq + i * kTpq / 4, kTpq / 4, E2,
                         static_cast<uint8_t>(80 + 10 * i)});
  }
  song.parts.push_back({2, 116, 100, 64, taiko});
  // A woodblock between the beats, as the festival's small drums do.
  std::vector<Note> block;
  // 64 off-beats, one 240 ticks after each of the 16 bars' four beats.
  for (uint32_t i = 0; i < 64; ++i) block.push_back({i * kTpq + kTpq / 2, 80, E4, 52});
  song.parts.push_back({3, 115, 70, 84, block});
  return song;
}

Song WinterReunion() {
  const std::vector<Chord> chords = {{F2, {F3, A3, C4}},   {E2, {C3, E3, G3}}, {D2, {D3, F3, A3}},
                                     {Bb2, {Bb2, D3, F3}}, {A2, {F3, A3, C4}}, {Bb2, {Bb2, D3, F3}},
                                     {G2, {G3, Bb3, D4}},  {C3, {C3, E3, G3}}};
  // 66 beats a minute gives 909090 µs per quarter.
  Song song = NewSong(66, 8);
  song.parts.push_back(
      Lead(10, 96, 70,
           "A5:1 C6:1 F5:2 | G5:1 A5:0.5 G5:0.5 E5:2 | F5:1 A5:1 D6:1.5 C6:0.5 | Bb5:3 r:1 | "
           "A5:1 G5:1 F5:1 C5:1 | D5:1 F5:1 Bb5:2 | A5:1 G5:0.5 F5:0.5 G5:1 Bb5:1 | "
           "G5:1.5 F5:0.5 E5:2",
           84));
  song.parts.push_back({1, 0, 80, 58, Arpeggios(chords, 50)});
  song.parts.push_back({2, 49, 76, 64, Held(chords, 44, 1)});
  // A second held layer of the same chords, one octave up on channel 3, softer than channel 2.
  song.parts.push_back({3, 52, 52, 76, Held(chords, 36, 1)});
  return song;
}

}  // namespace zurik::demo
