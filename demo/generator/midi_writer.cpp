/*
 * Builds a Standard MIDI File from a Song and turns a line of text notation into notes. WriteMidi
 * writes the header, then a tempo track and one track per part. Each track is a list of timed
 * events that Track sorts, turns into delta times with Variable, and closes with an end-of-track
 * event at a shared end tick, so all tracks last equally long. Melody reads words one by one,
 * converting names with Key and advancing a running tick.
 */
#include "midi_writer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace zurik::demo {

namespace {

// A MIDI variable-length number holds 7 bits per byte, the high group first, with the top bit set
// on every byte but the last. The groups are gathered low first and then written out reversed.
// Example: 200 (0xC8) gives a low group 0x48, then 1 becomes 0x81, so the output is 0x81 0x48.
void Variable(std::string& out, uint32_t v) {
  char bytes[5];
  int n = 0;
  bytes[n++] = static_cast<char>(v & 0x7F);
  while (v >>= 7) bytes[n++] = static_cast<char>(0x80 | (v & 0x7F));
  while (n) out += bytes[--n];
}

// Writes the low `bytes` bytes of v, most significant first.
void BigEndian(std::string& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

struct Event {
  uint32_t tick;
  // Tied events keep the order the Track lambda sorts by: 0, then 1, then 2. A note that ends at
  // the same tick as a note on the same key starts is therefore released before it is struck
  // again.
  int order;  // at one tick: note-offs before set-ups before note-ons
  std::string bytes;
};

std::string Chunk(const char* id, const std::string& body) {
  std::string out = id;
  BigEndian(out, static_cast<uint32_t>(body.size()), 4);
  return out + body;
}

std::string Track(std::vector<Event> events, uint32_t endTick) {
  // stable_sort keeps the insertion order of events that share both tick and order.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::string body;
  uint32_t tick = 0;
  for (const Event& e : events) {
    // The subtraction cannot wrap, because the events are already sorted by tick.
    Variable(body, e.tick - tick);
    tick = e.tick;
    body += e.bytes;
  }
  // The end event lands on endTick, or straight after the last event if that comes later.
  Variable(body, std::max(endTick, tick) - tick);
  // Meta event FF 2F with length 0: end of track.
  body += std::string("\xFF\x2F\x00", 3);
  return Chunk("MTrk", body);
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// Key number with octave -1 starting at 0, so C4 = (4+1)*12+0 = 60 and Bb3 = (3+1)*12+10 = 58.
// Accidentals can cross an octave: "Cb4" gives 59. A minus sign is not a digit, so negative
// octaves are rejected.
int Key(std::string_view name) {
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
    throw std::invalid_argument("not a note: " + std::string(name));
  int key = kSteps[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++key, ++i;
  else if (name[i] == 'b')
    --key, ++i;
  const std::string octave(name.substr(i));
  if (octave.empty() || octave.find_first_not_of("0123456789") != std::string::npos)
    throw std::invalid_argument("not a note: " + std::string(name));
  return (std::stoi(octave) + 1) * 12 + key;
}

}  // namespace

std::string WriteMidi(const Song& song) {
  std::string file = "MThd";
  // Header body: length 6, format 1, tracks = parts + 1, then the division in ticks per quarter.
  BigEndian(file, 6, 4);
  BigEndian(file, 1, 2);
  BigEndian(file, static_cast<uint32_t>(song.parts.size() + 1), 2);
  BigEndian(file, song.ticksPerQuarter, 2);

  // The end is the later of song.endTick and the last note-off.
  uint32_t end = song.endTick;
  for (const Part& p : song.parts)
    for (const Note& n : p.notes) end = std::max(end, n.start + n.length);

  const uint32_t tempo = song.usPerQuarter;
  // Tempo meta event FF 51 03, carrying only the low 24 bits of microseconds per quarter.
  file += Track({{0, 0,
                  Bytes({0xFF, 0x51, 3, int(tempo >> 16) & 0xFF, int(tempo >> 8) & 0xFF,
                         int(tempo) & 0xFF})}},
                end);
  for (const Part& p : song.parts) {
    const int c = p.channel & 0x0F;
    // Program change, controller 7 (volume) and controller 10 (pan), all at tick 0 so they come
    // before the first notes.
    std::vector<Event> events = {{0, 1, Bytes({0xC0 | c, p.program})},
                                 {0, 1, Bytes({0xB0 | c, 7, p.volume})},
                                 {0, 1, Bytes({0xB0 | c, 10, p.pan})}};
    for (const Note& n : p.notes) {
      events.push_back({n.start, 2, Bytes({0x90 | c, n.key, n.velocity})});
      events.push_back({n.start + n.length, 0, Bytes({0x80 | c, n.key, 0})});
    }
    file += Track(std::move(events), end);
  }
  return file;
}

// Example at 480 ticks per quarter: "E4:0.5" lasts lround(240) = 240 ticks. Chord members share
// one start and one length, and `at` advances once per word. std::stod throws
// std::invalid_argument on a length it cannot read.
std::vector<Note> Melody(std::string_view notation, uint32_t start, uint8_t velocity,
                         uint16_t ticksPerQuarter) {
  std::vector<Note> notes;
  std::istringstream words{std::string(notation)};
  std::string word;
  uint32_t at = start;
  while (words >> word) {
    if (word == "|") continue;  // a bar line, for the reader
    double quarters = 1;
    if (const size_t colon = word.find(':'); colon != std::string::npos) {
      quarters = std::stod(word.substr(colon + 1));
      word.erase(colon);
    }
    const auto length = static_cast<uint32_t>(std::lround(quarters * ticksPerQuarter));
    if (word != "r") {
      std::istringstream chord(word);
      std::string name;
      while (std::getline(chord, name, '+'))
        notes.push_back({at, length, static_cast<uint8_t>(Key(name)), velocity});
    }
    at += length;
  }
  return notes;
}

}  // namespace zurik::demo
