/*
 * Works out a Standard MIDI File's playing time from its bytes. MidiFileLength checks the MThd
 * header, then walks each MTrk chunk with TrackEnd to find the latest end tick while gathering
 * every tempo change. It then turns ticks into milliseconds by the time division. Reader is a
 * cursor over the bytes; its Byte and BigEndian do no bounds checks, so callers test Has first.
 */
#include "platform/sound/midi_length.h"

#include <algorithm>
#include <vector>

namespace zurik {

namespace {

constexpr uint32_t kDefaultTempo = 500000;  // microseconds a quarter note

struct TempoChange {
  uint64_t tick;
  uint32_t usPerQuarter;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : b_(bytes) {}
  bool Has(size_t n) const { return b_.size() - pos_ >= n; }
  bool AtEnd() const { return pos_ >= b_.size(); }
  uint8_t Byte() { return static_cast<uint8_t>(b_[pos_++]); }
  uint32_t BigEndian(int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | Byte();
    return v;
  }
  // A variable-length number of at most four bytes, 7 bits each; nothing when the bytes run out or
  // the number goes on longer.
  std::optional<uint32_t> Variable() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      if (!Has(1)) return std::nullopt;
      const uint8_t c = Byte();
      v = (v << 7) | (c & 0x7F);
      if (!(c & 0x80)) return v;
    }
    return std::nullopt;
  }
  bool Skip(size_t n) {
    if (!Has(n)) return false;
    pos_ += n;
    return true;
  }
  // Take gives fewer bytes at the end of the data rather than reading past it.
  std::string_view Take(size_t n) {
    const std::string_view s = b_.substr(pos_, n);
    pos_ += s.size();
    return s;
  }

 private:
  std::string_view b_;
  size_t pos_ = 0;
};

// Walks one track's events; returns the tick of its end and adds its tempo changes.
uint64_t TrackEnd(std::string_view data, std::vector<TempoChange>& tempos) {
  Reader r(data);
  uint64_t tick = 0;
  uint8_t running = 0;
  while (!r.AtEnd()) {
    const auto delta = r.Variable();
    // A truncated or malformed event ends the walk, and the tick reached so far counts as the end.
    if (!delta || !r.Has(1)) break;
    tick += *delta;
    uint8_t status = r.Byte();
    if (status == 0xFF) {
      if (!r.Has(1)) break;
      const uint8_t type = r.Byte();
      const auto length = r.Variable();
      if (!length || !r.Has(*length)) break;
      const std::string_view body = r.Take(*length);
      if (type == 0x2F) return tick;  // end of track
      // A tempo meta event holds microseconds a quarter note in three bytes.
      if (type == 0x51 && body.size() == 3) {
        Reader t(body);
        tempos.push_back({tick, t.BigEndian(3)});
      }
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      const auto length = r.Variable();
      if (!length || !r.Skip(*length)) break;
      continue;
    }
    if (status >= 0xF0) break;  // system messages other than sysex do not belong in a file
    size_t dataBytes = (status & 0xE0) == 0xC0 ? 1 : 2;  // program change and pressure: one
    // A byte below 0x80 is running status: the last channel status applies again.
    if (status < 0x80) {
      if (!running) break;                           // data without a status
      dataBytes = (running & 0xE0) == 0xC0 ? 0 : 1;  // the byte read was the first data byte
    } else {
      running = status;
    }
    if (!r.Skip(dataBytes)) break;
  }
  return tick;
}

}  // namespace

std::optional<uint32_t> MidiFileLength(std::string_view bytes) {
  Reader r(bytes);
  if (!r.Has(14) || r.Take(4) != "MThd") return std::nullopt;
  const uint32_t headerLength = r.BigEndian(4);
  if (headerLength < 6 || !r.Has(headerLength)) return std::nullopt;
  r.BigEndian(2);  // format: every track starts at time 0 as a player plays them
  const uint32_t trackCount = r.BigEndian(2);
  const uint32_t division = r.BigEndian(2);
  r.Skip(headerLength - 6);
  if (division == 0) return std::nullopt;

  std::vector<TempoChange> tempos;
  uint64_t endTick = 0;
  // Only MTrk chunks count toward trackCount, and other chunks are skipped whole; a length past
  // the end takes what is left.
  for (uint32_t found = 0; found < trackCount && r.Has(8);) {
    const std::string_view id = r.Take(4);
    const uint32_t length = r.BigEndian(4);
    const std::string_view data = r.Take(length);
    if (id != "MTrk") continue;
    ++found;
    endTick = std::max(endTick, TrackEnd(data, tempos));
  }

  double ms;
  if (division & 0x8000) {
    // Time code: frames a second (29 stands for 29.97) times ticks a frame.
    const int fps = -static_cast<int8_t>(division >> 8);
    const double framesPerSecond = fps == 29 ? 29.97 : fps;
    const int ticksPerFrame = static_cast<int>(division & 0xFF);
    if (fps <= 0 || ticksPerFrame == 0) return std::nullopt;
    ms = static_cast<double>(endTick) * 1000.0 / (framesPerSecond * ticksPerFrame);
  } else {
    // Tempo changes arrive track by track; a stable sort by tick keeps a later track's change last
    // among changes at one tick, so that change wins.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    ms = 0;
    uint64_t tick = 0;
    uint32_t tempo = kDefaultTempo;
    for (const TempoChange& change : tempos) {
      // Changes at or after the end tick affect nothing that is played.
      if (change.tick >= endTick) break;
      // Example: at 480 ticks a quarter and the default 500000 µs, 960 ticks take 1000 ms.
      ms += static_cast<double>(change.tick - tick) * tempo / 1000.0 / division;
      tick = change.tick;
      tempo = change.usPerQuarter;
    }
    ms += static_cast<double>(endTick - tick) * tempo / 1000.0 / division;
  }
  constexpr double kLongest = 0xFFFFFFFF;
  // Rounded to the nearest millisecond and capped at 0xFFFFFFFF.
  return static_cast<uint32_t>(std::min(ms + 0.5, kLongest));
}

}  // namespace zurik
