// Cue sheets read from text and laid out as a disc from the sizes of their files, without any
// file: where each track starts and how long it is as a drive reports it, where each stretch of
// sectors lies, and every fault of a sheet told with its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disc/disc_images.h"
#include "platform/disc/forms/cue_layout.h"
#include "platform/disc/forms/cue_sheet.h"

namespace zurik {
namespace {

using test::Placed;

// A comparable, printable copy of an ImageExtent's fields, so that expected and computed extents
// can be compared with == in one assertion.
struct Stretch {
  int32_t start, sectors;
  std::string file;
  uint64_t offset;
  SectorFormat format;
  bool operator==(const Stretch&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Stretch& e) {
  // An empty file name marks a stretch of silence that no file stores.
  return o << "[" << e.start << "+" << e.sectors << " " << (e.file.empty() ? "silence" : e.file)
           << " @" << e.offset << " format " << static_cast<int>(e.format) << "]";
}

// Bytes in one raw sector.
constexpr uint64_t kRaw = 2352;
// Sample frames in one sector as the WAVE cases use them: 10 * kFrames gives 10 sectors, and 4 *
// kFrames + 1 rounds up to 5.
constexpr int64_t kFrames = 588;

// One sheet with the sizes of its files, the tracks as a drive reports them, and the stretches
// laid over the disc.
struct Case {
  std::string what;
  std::string sheet;
  std::vector<CueFileFacts> files;
  std::vector<Placed> tracks;
  std::vector<Stretch> extents;
};

TEST(CueLayout, TracksAndStretchesOfEachKindOfSheet) {
  const auto S = SectorFormat::Silence;
  // In the PREGAP case a.bin holds 60 sectors. Track 1 stores 30 of them, then POSTGAP 10 and
  // PREGAP 20 add a 30-sector silence at 30. Track 2 therefore starts at 60, reads from byte 30 *
  // kRaw, and track 1 reports a length of 60.
  const auto A = SectorFormat::Audio;
  // E marks WAVE-type files, measured in frames. In the ISO case, 30 cooked sectors plus PREGAP
  // 00:02:00 (150 sectors at 75 per second) give track 1 a reported length of 180, with the
  // silence lying at 30 to 180.
  const auto E = SectorFormat::EncodedAudio;
  // In the first case, track 2's INDEX 00 at 40 splits the file: sectors 0 to 40 are Mode1 and 40
  // to 100 are audio from byte 40 * kRaw. Track 1 still reports 60 sectors, up to track 2's INDEX
  // 01, which leaves 40 for track 2.
  const std::vector<Case> cases = {
      {"one bin, a data track, a pregap stored before an audio track",
       "FILE \"d.bin\" BINARY\n TRACK 01 MODE1/2352\n  INDEX 01 00:00:00\n"
       " TRACK 02 AUDIO\n  INDEX 00 00:00:40\n  INDEX 01 00:00:60\n",
       {{"d.bin", 100 * kRaw, 0}},
       {{1, false, 0, 60}, {2, true, 60, 40}},
       {{0, 40, "d.bin", 0, SectorFormat::Mode1}, {40, 60, "d.bin", 40 * kRaw, A}}},
      {"PREGAP and POSTGAP are silence not stored",
       "FILE \"a.bin\" BINARY\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n  POSTGAP 00:00:10\n"
       " TRACK 02 AUDIO\n  PREGAP 00:00:20\n  INDEX 01 00:00:30\n",
       {{"a.bin", 60 * kRaw, 0}},
       {{1, true, 0, 60}, {2, true, 60, 30}},
       {{0, 30, "a.bin", 0, A}, {30, 30, "", 0, S}, {60, 30, "a.bin", 30 * kRaw, A}}},
      {"a file per track, each audio file starting with its pregap",
       "FILE \"g (Track 1).bin\" BINARY\n TRACK 01 MODE1/2352\n  INDEX 01 00:00:00\n"
       "FILE \"g (Track 2).bin\" BINARY\n TRACK 02 AUDIO\n  INDEX 00 00:00:00\n  INDEX 01 "
       "00:02:00\n"
       "FILE \"g (Track 3).bin\" BINARY\n TRACK 03 AUDIO\n  INDEX 00 00:00:00\n  INDEX 01 "
       "00:02:00\n",
       {{"t1", 20 * kRaw, 0}, {"t2", 160 * kRaw, 0}, {"t3", 155 * kRaw, 0}},
       {{1, false, 0, 170}, {2, true, 170, 160}, {3, true, 330, 5}},
       {{0, 20, "t1", 0, SectorFormat::Mode1}, {20, 160, "t2", 0, A}, {180, 155, "t3", 0, A}}},
      {"an ISO data track, then sound files after a PREGAP; a partial last sector counts",
       "FILE \"g.iso\" BINARY\n TRACK 01 MODE1/2048\n  INDEX 01 00:00:00\n"
       "FILE \"t2.wav\" WAVE\n TRACK 02 AUDIO\n  PREGAP 00:02:00\n  INDEX 01 00:00:00\n"
       "FILE \"t3.flac\" WAVE\n TRACK 03 AUDIO\n  INDEX 01 00:00:00\n",
       {{"g.iso", 30 * 2048, 0}, {"t2.wav", 0, 10 * kFrames}, {"t3.flac", 0, 4 * kFrames + 1}},
       {{1, false, 0, 180}, {2, true, 180, 10}, {3, true, 190, 5}},
       {{0, 30, "g.iso", 0, SectorFormat::Cooked},
        {30, 150, "", 0, S},
        {180, 10, "t2.wav", 0, E},
        {190, 5, "t3.flac", 0, E}}},
      {"a track's pregap at the end of the file before (INDEX 00 before the next FILE)",
       "FILE \"1.wav\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n TRACK 02 AUDIO\n"
       "  INDEX 00 00:01:00\nFILE \"2.wav\" WAVE\n  INDEX 01 00:00:00\n",
       {{"1.wav", 0, 100 * kFrames}, {"2.wav", 0, 40 * kFrames}},
       {{1, true, 0, 100}, {2, true, 100, 40}},
       {{0, 100, "1.wav", 0, E}, {100, 40, "2.wav", 0, E}}},
      {"sectors of different sizes in one file",
       "FILE \"m.bin\" BINARY\n TRACK 01 MODE1/2048\n  INDEX 01 00:00:00\n"
       " TRACK 02 AUDIO\n  INDEX 01 00:00:10\n TRACK 03 MODE2/2336\n  INDEX 01 00:00:30\n",
       {{"m.bin", 10 * 2048 + 20 * kRaw + 5 * 2336 + 100, 0}},
       {{1, false, 0, 10}, {2, true, 10, 20}, {3, false, 30, 5}},
       {{0, 10, "m.bin", 0, SectorFormat::Cooked},
        {10, 20, "m.bin", 10 * 2048, A},
        {30, 5, "m.bin", 10 * 2048 + 20 * kRaw, SectorFormat::Mode2Cooked}}},
      {"MOTOROLA samples, XA data, lower-case words, CR LF lines, comments",
       "REM made by hand\r\nfile \"x.bin\" motorola\r\n track 1 mode2/2352\r\n  index 1 0:0:0\r\n"
       " TRACK 2 AUDIO\r\n  FLAGS DCP\r\n  INDEX 01 00:00:05\r\n  INDEX 02 00:00:07\r\n",
       {{"x.bin", 9 * kRaw, 0}},
       {{1, false, 0, 5}, {2, true, 5, 4}},
       {{0, 5, "x.bin", 0, SectorFormat::Mode2Form1},
        {5, 4, "x.bin", 5 * kRaw, SectorFormat::AudioSwapped}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case must parse without error before the layout is checked, so a failure points to the
    // layout and not the text.
    const CueSheet sheet = ParseCueSheet(c.sheet);
    ASSERT_EQ(sheet.error, "");
    std::string error;
    // s.cue stands for the sheet's own path, which the layout lists first among its files.
    const auto layout = LayOutCueSheet(sheet, "s.cue", c.files, error);
    ASSERT_TRUE(layout) << error;
    std::vector<Placed> tracks;
    // Only number, kind, start and length are kept for the comparison with the expected Placed
    // values.
    for (const DiscTrack& t : layout->tracks)
      tracks.push_back({t.number, t.audio, t.start, t.sectors});
    EXPECT_EQ(tracks, c.tracks);
    std::vector<Stretch> extents;
    for (const ImageExtent& e : layout->extents)
      extents.push_back({e.start, e.sectors, e.file, e.offset, e.format});
    EXPECT_EQ(extents, c.extents);
    // The expected files are the sheet followed by each data file in the order the facts give
    // them.
    std::vector<std::string> files = {"s.cue"};
    for (const CueFileFacts& f : c.files) files.push_back(f.path);
    EXPECT_EQ(layout->files, files);
  }
}

TEST(CueLayout, FaultsOfTheTextAreToldWithTheirLine) {
  const std::string file = "FILE \"a.bin\" BINARY\n";
  const std::pair<std::string, std::string> cases[] = {
      {"", "the cue sheet lists no track"},
      {"TRACK 01 AUDIO\n", "line 1: track 01 comes before any FILE"},
      {file + "TRACK 00 AUDIO\n", "line 2: a track number from 1 to 99 is needed, not \"00\""},
      {file + "TRACK 01 CDG\n", "line 2: track 1 has the mode \"CDG\", not AUDIO"},
      {file + "TRACK 01 AUDIO\nTRACK 02 AUDIO\nINDEX 01 00:00:00\n",
       "line 2: track 1 has no INDEX 01"},
      {file + "TRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\n",
       "line 4: track 2 has no INDEX 01"},
      {file + "INDEX 01 00:00:00\n", "line 2: INDEX comes before any TRACK"},
      {file + "TRACK 01 AUDIO\nINDEX 01 00:60:00\n", "line 3: \"00:60:00\" is not a time mm:ss:ff"},
      {file + "TRACK 01 AUDIO\nINDEX 01 00:00:00\nINDEX 01 00:00:05\n",
       "line 4: track 1 has a second INDEX 01"},
      {file + "TRACK 01 AUDIO\nINDEX 01 00:00:00\nINDEX 00 00:00:05\n",
       "line 4: INDEX 00 of track 1 comes again or after its INDEX 01"},
      {file + "TRACK 01 AUDIO\nINDEX 01 00:00:00\nPREGAP 00:02:00\n",
       "line 4: PREGAP of track 1 comes after its INDEX 01"},
      {file + "TRACK 01 AUDIO\nINDEX 01 00:00:05\nTRACK 02 AUDIO\nINDEX 01 00:00:05\n",
       "line 5: track 2 starts at 00:00:05, not after the track before it: the tracks are out of "
       "order"},
      {file + "TRACK 02 AUDIO\nINDEX 01 00:00:00\nTRACK 01 AUDIO\n",
       "line 4: track 1 comes after track 2: the tracks are out of order"},
      {file + "FILE \"b.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n",
       "line 1: FILE \"a.bin\" holds no track"},
      {file + "TRACK 01 AUDIO\nINDEX 01 00:00:00\nFILE \"b.bin\" BINARY\n",
       "line 4: FILE \"b.bin\" holds no track"},
      {"FILE \"a.bin\"\n", "line 1: FILE \"a.bin\" has no file type"},
      {"FILE \"\" BINARY\n", "line 1: FILE names no data file"},
  };
  for (const auto& [text, said] : cases) {
    const CueSheet sheet = ParseCueSheet(text);
    // Only the start of each message is compared, so it may go on past the text expected.
    EXPECT_EQ(sheet.error.substr(0, said.size()), said) << text;
  }
}

TEST(CueLayout, IndexesPastTheirFilesEndAreToldWithTheFile) {
  const std::string sheet =
      "FILE \"a.bin\" BINARY\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n"
      "FILE \"b.wav\" WAVE\n TRACK 02 AUDIO\n  INDEX 00 00:00:00\n  INDEX 01 00:00:50\n";
  const struct {
    std::vector<CueFileFacts> files;
    std::string said;
  } cases[] = {
      {{{"a.bin", 1000, 0}, {"b.wav", 0, 100 * kFrames}},
       "a.bin: 1000 bytes, shorter than one sector of a disc"},
      {{{"a.bin", 10 * kRaw, 0}, {"b.wav", 0, 50 * kFrames}},
       "b.wav: INDEX 01 of track 2 at 00:00:50 (s.cue line 7) lies past the file's end: it holds "
       "00:00:50 (50 sectors)"},
      {{{"a.bin", 10 * kRaw, 0}, {"b.wav", 0, 0}},
       "b.wav: INDEX 00 of track 2 at 00:00:00 (s.cue line 6) lies past the file's end"},
  };
  for (const auto& c : cases) {
    std::string error;
    // LayOutCueSheet gives no layout for a fault and leaves the reason in error.
    EXPECT_FALSE(LayOutCueSheet(ParseCueSheet(sheet), "s.cue", c.files, error));
    EXPECT_EQ(error.substr(0, c.said.size()), c.said);
  }
}

}  // namespace
}  // namespace zurik
