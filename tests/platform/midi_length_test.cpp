/*
 * Checks that MidiFileLength turns a Standard MIDI File's bytes into its playing time in
 * milliseconds, following tempo changes across tracks, running status, system-exclusive and meta
 * events, and SMPTE timing. It also checks that it gives nothing for bytes that are not a usable
 * MIDI file. Files are built byte by byte with Bytes, Chunk and Header, one through
 * demo::WriteMidi.
 */
#include <gtest/gtest.h>

#include <string>

#include "generator/midi_writer.h"
#include "platform/sound/midi_length.h"

namespace zurik {
namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// claimed lets a chunk state a length other than its body's; the cut-short case claims 400 bytes
// for a 4-byte body.
std::string Chunk(const char* id, const std::string& body, size_t claimed = std::string::npos) {
  const size_t n = claimed == std::string::npos ? body.size() : claimed;
  // The length goes out as four big-endian bytes, as MIDI chunk headers store it.
  return id + Bytes({int(n >> 24) & 0xFF, int(n >> 16) & 0xFF, int(n >> 8) & 0xFF, int(n) & 0xFF}) +
         body;
}

// Format 1 with the track count in one byte, so tracks must stay under 256.
std::string Header(int tracks, int division) {
  return Chunk("MThd", Bytes({0, 1, 0, tracks, (division >> 8) & 0xFF, division & 0xFF}));
}

// The end-of-track meta event with an empty body.
const std::string kEnd = Bytes({0xFF, 0x2F, 0});

TEST(MidiFileLength, FollowsTheEventsAndTheTempo) {
  demo::Song simple;
  simple.ticksPerQuarter = 500;
  simple.parts.push_back({0, 0, 100, 64, {{0, 1000, 60, 90}}});
  const struct Case {
    const char* what;
    std::string file;
    uint32_t ms;
  } cases[] = {
      {"one note of 1000 ticks at 500 a quarter, 120 a minute", demo::WriteMidi(simple), 1000},
      // 960 ticks at 500,000 us a quarter, then 960 at 250,000: 1000 ms and 500 ms.
      {"a tempo change",
       Header(1, 480) + Chunk("MTrk", Bytes({0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20, 0x87, 0x40, 0xFF,
                                             0x51, 3, 0x03, 0xD0, 0x90, 0x87, 0x40}) +
                                          kEnd),
       1500},
      {"a tempo change in another track than the notes",
       Header(2, 480) +
           Chunk("MTrk", Bytes({0x87, 0x40, 0xFF, 0x51, 3, 0x03, 0xD0, 0x90, 0}) + kEnd) +
           Chunk("MTrk", Bytes({0, 0x90, 60, 100, 0x8F, 0x00, 0x80, 60, 0, 0}) + kEnd),
       1500},
      // Running status, a system-exclusive message and a text event, then the end at 400 ticks.
      {"running status and other events",
       Header(1, 480) +
           Chunk("MTrk", Bytes({0, 0x90, 0x3C, 0x64, 100,  0x3C, 0,   0,   0xF0, 3,    1,
                                2, 0xF7, 100,  0xFF, 0x01, 3,    'a', 'b', 'c',  0x81, 0x48}) +
                             kEnd),
       417},
      {"program changes take one data byte",
       Header(1, 480) + Chunk("MTrk", Bytes({0, 0xC0, 5, 0, 6, 0, 0xD0, 7, 0x83, 0x60}) + kEnd),
       500},
      {"the longest track",
       Header(2, 480) + Chunk("MTrk", Bytes({0x83, 0x60}) + kEnd) +
           Chunk("MTrk", Bytes({0x87, 0x40}) + kEnd),
       1000},
      {"25 frames a second of 40 ticks",
       Header(1, 0xE728) + Chunk("MTrk", Bytes({0x8F, 0x50}) + kEnd), 2000},
      {"a track without its end", Header(1, 480) + Chunk("MTrk", Bytes({0x83, 0x60, 0x90, 60, 1})),
       500},
      {"a track cut short", Header(1, 480) + Chunk("MTrk", Bytes({0x83, 0x60, 0x90, 60}), 400),
       500},
      {"other chunks are passed over",
       Header(1, 480) + Chunk("XFIH", "abc") + Chunk("MTrk", Bytes({0x83, 0x60}) + kEnd), 500},
  };
  // Every case must give a length; a nullopt ends the test at that case.
  for (const Case& c : cases) {
    const auto ms = MidiFileLength(c.file);
    ASSERT_TRUE(ms.has_value()) << c.what;
    EXPECT_EQ(*ms, c.ms) << c.what;
  }
}

// Rejected: empty bytes, a RIFF wave, a bare MThd id, a header chunk four bytes short, a division
// of zero, and SMPTE timing with zero ticks a frame.
TEST(MidiFileLength, IsNothingForOtherFiles) {
  for (const std::string& bytes :
       {std::string(), std::string("RIFF....WAVEfmt "), std::string("MThd"),
        Chunk("MThd", Bytes({0, 1, 0, 1})), Header(1, 0) + Chunk("MTrk", kEnd),
        Header(1, 0xE700) + Chunk("MTrk", kEnd)})
    EXPECT_FALSE(MidiFileLength(bytes).has_value()) << bytes.size() << " bytes";
}

}  // namespace
}  // namespace zurik
