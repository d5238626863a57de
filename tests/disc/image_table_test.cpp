// The tables of contents of CloneCD (.ccd) and Alcohol 120% (.mds) images read into the
// disc's tracks and the places of its sectors: good and broken tables, and images made by the
// demo's writers held against the same disc as a cue sheet read through libcdio.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "alcohol_writer.h"
#include "clone_cd_writer.h"
#include "disc/disc_images.h"
#include "disc_image_writer.h"
#include "platform/disc/forms/alcohol.h"
#include "platform/disc/forms/clone_cd.h"
#include "platform/disc/disc.h"

namespace zurik {

// Of this test program's own (internal, so that no other test's may clash).
static bool operator==(const DiscTrack& a, const DiscTrack& b) {
  // Equality over number, kind, start and length, so whole track lists can be held against each
  // other with EXPECT_EQ.
  return a.number == b.number && a.audio == b.audio && a.start == b.start && a.sectors == b.sectors;
}
// Prints a track as "track 2 audio 1000+500" when an expectation fails.
static std::ostream& operator<<(std::ostream& o, const DiscTrack& t) {
  return o << "track " << t.number << (t.audio ? " audio " : " data ") << t.start << "+"
           << t.sectors;
}
// Extents are equal only when all six fields match, file name and sector format included.
static bool operator==(const ImageExtent& a, const ImageExtent& b) {
  return a.start == b.start && a.sectors == b.sectors && a.file == b.file && a.offset == b.offset &&
         a.stride == b.stride && a.format == b.format;
}
static std::ostream& operator<<(std::ostream& o, const ImageExtent& e) {
  return o << "sectors " << e.start << "+" << e.sectors << " in \"" << e.file << "\" at "
           << e.offset << " every " << e.stride << " as " << static_cast<int>(e.format);
}

namespace {

namespace fs = std::filesystem;
using F = SectorFormat;

struct ImageTable : test::FolderTest {
  // Each test gets its own empty folder named with the "table_" prefix, and it is removed when the
  // test ends.
  ImageTable() : FolderTest("table_") {}
};

// One [Entry] as CloneCD writes it, its position as a sector (PLBA) or left to PMin/PSec/PFrame.
std::string Entry(int n, const std::string& point, int control, int plba, int adr = 1) {
  // MSF positions count the 150 sectors of the 2 s before sector 0: PLBA 1000 becomes 1150,
  // written as PMin 0, PSec 15, PFrame 25. Control 4 marks a data track; ADR and Control are
  // written as 0x0 followed by one digit.
  const int msf = plba + 150;
  return "[Entry " + std::to_string(n) + "]\nSession=1\nPoint=" + point + "\nADR=0x0" +
         std::to_string(adr) + "\nControl=0x0" + std::to_string(control) +
         "\nTrackNo=0\nPMin=" + std::to_string(msf / 4500) +
         "\nPSec=" + std::to_string(msf / 75 % 60) + "\nPFrame=" + std::to_string(msf % 75) +
         "\nPLBA=" + std::to_string(plba) + "\n";
}

// A disc of a mode 1 track at 0, audio tracks at 1000 and 1500, its lead-out at 1800.
const std::string kHead = "[CloneCD]\nVersion=3\n[Disc]\nTocEntries=6\nSessions=1\n[Session 1]\n";
// Points 0xa0 and 0xa1 carry the first and last track numbers in PMin: PLBA 4350 gives 4500,
// minute 1, and 13350 gives 13500, minute 3; 0xa2 places the lead-out at 1800.
const std::string kPoints =
    Entry(0, "0xa0", 4, 4350) + Entry(1, "0xa1", 0, 13350) + Entry(2, "0xa2", 0, 1800);
const std::string kTracks =
    Entry(3, "0x01", 4, 0) + Entry(4, "0x02", 0, 1000) + Entry(5, "0x03", 0, 1500);
// MODE=0 marks audio and MODE=1 a mode 1 data track.
const std::string kModes =
    "[TRACK 1]\nMODE=1\nINDEX 1=0\n[TRACK 2]\nMODE=0\nINDEX 1=1000\n"
    "[TRACK 3]\nMODE=0\nINDEX 1=1500\n";

ImageExtent Stored(int32_t start, int32_t sectors, const std::string& file, uint64_t offset,
                   uint32_t stride, SectorFormat format) {
  // The fields come in ImageExtent's order: start, sectors, file, offset, stride, format.
  return {start, sectors, file, offset, stride, format};
}

TEST(CloneCdTable, GoodTablesGiveTheDrivesTracksAndWhereTheirSectorsLie) {
  // Each track runs to the next one's start or to the lead-out: 1000, 500 and 300 sectors.
  const std::vector<DiscTrack> mixed = {
      {1, false, 0, 1000}, {2, true, 1000, 500}, {3, true, 1500, 300}};
  // Everything lies in one file of raw 2352-byte sectors from sector 0, so each stretch lies at
  // start × 2352.
  const std::vector<ImageExtent> mixedExtents = {
      Stored(0, 1000, "d.img", 0, 2352, F::Mode1),
      Stored(1000, 500, "d.img", 1000 * 2352, 2352, F::Audio),
      Stored(1500, 300, "d.img", 1500 * 2352, 2352, F::Audio)};
  std::string noLba = kHead + kPoints + kTracks + kModes;
  // Drops each PLBA line through its newline, so every position must come from PMin, PSec and
  // PFrame.
  for (size_t at; (at = noLba.find("PLBA=")) != std::string::npos;)
    noLba.erase(at, noLba.find('\n', at) - at + 1);
  // A CR is put before each LF, so every line ends in CR LF.
  std::string crlf;
  for (char c : kHead + kPoints + kTracks + kModes) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::string pregap = kHead + kPoints + kTracks + kModes;
  // Replaces the 6 bytes of MODE=0 with MODE=0 and an INDEX 0=850 line, so track 2 still starts at
  // 1000 but sectors 850 to 999 are stored as audio.
  pregap.replace(pregap.find("MODE=0\nINDEX 1=1000"), 6, "MODE=0\nINDEX 0=850");
  std::vector<ImageExtent> pregapExtents = mixedExtents;
  // The data stretch then ends at 850 and the audio one spans 850 + 650 = 1500.
  pregapExtents[0].sectors = 850;
  pregapExtents[1] = Stored(850, 650, "d.img", 850 * 2352, 2352, F::Audio);

  struct Case {
    std::string what, text;
    std::vector<DiscTrack> tracks;
    std::vector<ImageExtent> extents;
  };
  const std::vector<Case> cases = {
      {"as CloneCD writes it", kHead + kPoints + kTracks + kModes, mixed, mixedExtents},
      {"positions as minutes, seconds and frames only", noLba, mixed, mixedExtents},
      {"lines ending in CR LF", crlf, mixed, mixedExtents},
      {"a pregap (INDEX 0) reads as the track it leads to", pregap, mixed, pregapExtents},
      {"keys in any letter case, a mode 2 track",
       "[clonecd]\nversion=3\n[entry 0]\npoint=0xA2\nadr=1\ncontrol=0\nplba=400\n"
       "[entry 1]\npoint=1\nadr=1\ncontrol=4\nplba=0\n[track 1]\nmode=2\n",
       {{1, false, 0, 400}},
       {Stored(0, 400, "d.img", 0, 2352, F::Mode2Form1)}},
      {"audio by its mode alone; the points of other kinds are passed over",
       "[CloneCD]\n[Entry 0]\nPoint=0xb0\nADR=0x05\nControl=0x00\nPLBA=9000\n"
       "[Entry 1]\nPoint=0x01\nPLBA=0\n" +
           Entry(2, "0x02", 0, 300) + Entry(3, "0xa2", 0, 450) + "[TRACK 1]\nMODE=0\n",
       {{1, true, 0, 300}, {2, true, 300, 150}},
       {Stored(0, 300, "d.img", 0, 2352, F::Audio),
        Stored(300, 150, "d.img", 300 * 2352, 2352, F::Audio)}},
      {"two sessions end at the last one's lead-out",
       kHead + Entry(0, "0x01", 0, 0) + Entry(1, "0xa2", 0, 500) + Entry(2, "0x02", 4, 11900) +
           Entry(3, "0xa2", 4, 12400) + "[TRACK 2]\nMODE=1\n",
       {{1, true, 0, 11900}, {2, false, 11900, 500}},
       {Stored(0, 11900, "d.img", 0, 2352, F::Audio),
        Stored(11900, 500, "d.img", 11900ull * 2352, 2352, F::Mode1)}},
  };
  for (const Case& c : cases) {
    ImageLayout layout;
    std::string error;
    // Each case is parsed into a fresh layout, so nothing carries over from the case before.
    ASSERT_TRUE(ParseCloneCd(c.text, "d.img", layout, error)) << c.what << ": " << error;
    EXPECT_EQ(layout.tracks, c.tracks) << c.what;
    EXPECT_EQ(layout.extents, c.extents) << c.what;
  }
}

TEST(CloneCdTable, BrokenTablesAreRefusedSayingWhatIsWrong) {
  const std::string good = kHead + kPoints + kTracks + kModes;
  // without drops, and replaced swaps, only the first place a piece of text occurs in the good
  // table; each case below relies on that first place being the one it means.
  const auto without = [&](const std::string& part) {
    std::string text = good;
    text.erase(text.find(part), part.size());
    return text;
  };
  const auto replaced = [&](const std::string& part, const std::string& by) {
    std::string text = good;
    text.replace(text.find(part), part.size(), by);
    return text;
  };
  struct Case {
    std::string what, text, message;
  };
  // PMin=1 first occurs in point 0xa0's entry and PLBA=0 in track 1's; kHead + kTracks + kModes
  // leaves out all three points, the lead-out among them; PLBA=1O00 holds a letter O.
  const std::vector<Case> cases = {
      {"not a CloneCD file", without("[CloneCD]\n"), "no [CloneCD] section"},
      {"no track entries", kHead + kPoints + kModes, "no [Entry] gives a track"},
      {"no lead-out", kHead + kTracks + kModes, "no [Entry] gives the lead-out (Point=0xa2)"},
      {"a data track without its [TRACK] section", without("[TRACK 1]\nMODE=1\nINDEX 1=0\n"),
       "track 1 is a data track, but no [TRACK 1] section gives its MODE="},
      {"a data track without MODE=", without("MODE=1\n"), "no [TRACK 1] section gives its MODE="},
      {"a mode no data track has", replaced("MODE=1", "MODE=3"), "[TRACK 1] MODE=3 is no mode"},
      {"tracks out of order by number",
       kHead + kPoints + Entry(3, "0x02", 0, 1000) + Entry(4, "0x01", 4, 0) + kModes,
       "[Entry 4]: track 1 comes after track 2: the tracks are out of order"},
      {"a track starting before the one it follows", replaced("PLBA=1500", "PLBA=900"),
       "track 3 starts at sector 900, not after track 2 at sector 1000"},
      {"a lead-out before the last track", replaced("PLBA=1800", "PLBA=1500"),
       "the lead-out at sector 1500 does not come after track 3 at sector 1500"},
      {"a position that is no number", replaced("PLBA=1000", "PLBA=1O00"),
       "[Entry 4] PLBA=1O00 is not a number"},
      {"an entry without a position", kHead + kPoints + "[Entry 3]\nPoint=0x01\nControl=0x04\n",
       "[Entry 3] gives neither PLBA= nor PMin=, PSec= and PFrame="},
      {"a first track of 100", replaced("PMin=1\n", "PMin=100\n"),
       "[Entry 0] gives 100 as the first track"},
      {"a track before the disc", replaced("PLBA=0\n", "PLBA=-5\n"),
       "puts track 1 at sector -5, outside the disc"},
      {"a pregap outside the track before", replaced("INDEX 1=1500", "INDEX 0=999"),
       "[TRACK 3] INDEX 0=999 does not lie between the starts of track 2 and track 3"},
      {"no control and no mode", kHead + kPoints + "[Entry 3]\nPoint=0x01\nPLBA=0\n",
       "gives no Control= for track 1, and no [TRACK 1] section gives its MODE="},
  };
  for (const Case& c : cases) {
    ImageLayout layout;
    std::string error;
    EXPECT_FALSE(ParseCloneCd(c.text, "d.img", layout, error)) << c.what;
    // Only a part of the message is looked for, so the error may add its own context around it.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
}

// Little-endian fields of a test's own .mds.
uint32_t Get(const std::string& b, size_t at, size_t bytes) {
  // Reads `bytes` bytes at `at` as a little-endian number; Set writes the low `bytes` bytes of v
  // the same way.
  uint32_t v = 0;
  for (size_t i = 0; i < bytes; ++i) v |= uint32_t{static_cast<uint8_t>(b[at + i])} << (8 * i);
  return v;
}
void Set(std::string& b, size_t at, uint64_t v, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xff);
}

// The .mds of a disc of a data track and two audio tracks, as the writer makes it.
struct Mds {
  std::string bytes;
  size_t blocks = 0;  // the first track block (after those of A0, A1 and A2)
  // The offset of the first track block's file name record, read from its bytes at +52.
  size_t footer = 0;
};

Mds WrittenMds(const std::string& folder, bool subchannel = false) {
  std::string error;
  EXPECT_TRUE(WriteAlcoholImage(folder + "disc", test::Images().plainIso,
                                {ToneSamples(440, 1000), ToneSamples(660, 600)}, error, subchannel))
      << error;
  Mds mds;
  mds.bytes = test::ReadBytes(folder + "disc.mds");
  // A file too short to hold the session block's fields leaves blocks and footer at 0 instead of
  // reading past it.
  if (mds.bytes.size() < 0x70) return mds;
  // The session block at 0x58 gives at +20 where its track blocks begin; the points A0, A1 and A2
  // come first, 80 bytes each.
  mds.blocks = Get(mds.bytes, 0x58 + 20, 4) + 3 * 80;
  mds.footer = Get(mds.bytes, mds.blocks + 52, 4);
  return mds;
}

TEST_F(ImageTable, AlcoholTableGivesTheTracksPregapsAndFileNames) {
  const Mds mds = WrittenMds(folder);
  ImageLayout layout;
  std::string error;
  ASSERT_TRUE(ParseAlcohol(mds.bytes, layout, error)) << error;
  ASSERT_EQ(layout.tracks.size(), 3u);
  // The data track's length is whatever the writer made of data.iso, so it is read back and used
  // to place the rest.
  const int32_t data = layout.tracks[0].sectors;
  // Track 2 holds its second of music and the 2 s pregap of track 3.
  const int32_t two = 75 + 150;
  EXPECT_EQ(layout.tracks,
            (std::vector<DiscTrack>{
                {1, false, 0, data}, {2, true, data, two}, {3, true, data + two, 45}}));
  const std::vector<ImageExtent> whole = {
      Stored(0, data, "*.mdf", 0, 2352, F::Mode1),
      Stored(data, two, "*.mdf", data * 2352ull, 2352, F::Audio),
      Stored(data + two, 45, "*.mdf", (data + two) * 2352ull, 2352, F::Audio)};
  EXPECT_EQ(layout.extents, whole);

  // Track 2 given 50 sectors of its length: the rest is the pregap of track 3, which the data
  // file does not hold.
  std::string shorter = mds.bytes;
  // Track 2's block gives at +12 where its extra block lies; the extra block's second field, at
  // +4, is the track's length, set here to 50, which leaves 175 sectors stored as silence with no
  // file.
  const size_t extra = Get(shorter, mds.blocks + 80 + 12, 4);
  Set(shorter, extra + 4, 50, 4);
  ASSERT_TRUE(ParseAlcohol(shorter, layout, error)) << error;
  std::vector<ImageExtent> withGap = whole;
  withGap[1].sectors = 50;
  withGap.insert(withGap.begin() + 2, ImageExtent{data + 50, two - 50, "", 0, 0, F::Silence});
  EXPECT_EQ(layout.extents, withGap);

  // A file name in UTF-16, as Alcohol writes names outside the code page.
  std::string wide = mds.bytes;
  const size_t nameAt = wide.size();
  // The name is appended at the end as UTF-16 little-endian, low byte first, and closed by two
  // zero bytes; the footer's first field then points to it, and its second, set to 1, marks it
  // wide.
  for (char16_t c : std::u16string(u"ディスク.mdf")) wide += {char(c & 0xff), char(c >> 8)};
  wide += std::string(2, '\0');
  Set(wide, mds.footer, nameAt, 4);
  Set(wide, mds.footer + 4, 1, 4);
  ASSERT_TRUE(ParseAlcohol(wide, layout, error)) << error;
  EXPECT_EQ(layout.extents[0].file, "ディスク.mdf");

  // Sectors with their subchannel after each.
  const Mds sub = WrittenMds(folder, true);
  ASSERT_TRUE(ParseAlcohol(sub.bytes, layout, error)) << error;
  ASSERT_EQ(layout.extents.size(), 3u);
  // With 96 subchannel bytes after each sector the stride is 2448, and every offset scales with
  // it.
  EXPECT_EQ(layout.extents[2],
            Stored(data + two, 45, "*.mdf", (data + two) * 2448ull, 2448, F::Audio));
}

TEST_F(ImageTable, BrokenAlcoholTablesAreRefusedWithoutReadingPastThem) {
  const Mds mds = WrittenMds(folder);
  // The footer must lie past the blocks, or the offsets below would point at the wrong fields.
  ASSERT_GT(mds.footer, mds.blocks);
  const size_t session = 0x58;
  // Track 2's block follows track 1's, 80 bytes on.
  const size_t track2 = mds.blocks + 80;
  struct Case {
    std::string what;
    size_t at;
    uint64_t value;
    size_t bytes;
    std::string message;
  };
  // end is the whole table's size, and several cases point a field to just short of it. In the
  // last case the A2 block, 80 bytes before track 1's, has its three MSF bytes at +9 zeroed, which
  // gives sector 0 − 150 = −150.
  const size_t end = mds.bytes.size();
  const std::vector<Case> cases = {
      {"a wrong signature", 0, 'm', 1, "no \"MEDIA DESCRIPTOR\" header"},
      {"no session", 20, 0, 2, "the header lists no session"},
      {"session blocks past the end", 80, end - 10, 4, "session blocks at"},
      {"many sessions", 20, 0xffff, 2, "65535 session blocks"},
      {"track blocks past the end", session + 20, end - 80, 4, "track blocks at"},
      {"more track blocks than there are", session + 10, 200, 1, "200 track blocks"},
      {"a first track of 100", session + 12, 100, 2, "gives 100 as its first track"},
      {"a first track of 100 in point A0", mds.blocks - 3 * 80 + 9, 100, 1,
       "gives 100 as the first track"},
      {"a pregap and length past the end", track2 + 12, end - 4, 4, "past the end"},
      {"a file name record past the end", track2 + 52, end - 8, 4, "record at"},
      {"a file name past the end", mds.footer, end + 1, 4, "which runs past the end"},
      {"a wide file name without its end", mds.footer + 4, 1, 4, "which runs past the end"},
      {"no data file", track2 + 48, 0, 4, "names no data file"},
      {"an image split over files", track2 + 48, 3, 4, "names 3 data files"},
      {"a sector size no track has", track2 + 16, 2340, 2, "sectors of 2340 bytes"},
      {"an unknown mode", track2, 0xaf, 1, "gives mode 0xaf"},
      {"tracks out of order by number", track2 + 4, 1, 1,
       "track 1 comes after track 1: the tracks are out of order"},
      {"a track starting before the one it follows", track2 + 36, 0, 4,
       "track 2 starts at sector 0, not after track 1"},
      {"a track far past any disc", track2 + 36, 0xffffffff, 4, "outside any disc"},
      {"a lead-out before the last track", mds.blocks - 80 + 9, 0, 3,
       "the lead-out at sector -150 does not come after track 3"},
  };
  for (const Case& c : cases) {
    std::string bytes = mds.bytes;
    // Each case changes one field of an unchanged copy, so no fault carries over to the next.
    Set(bytes, c.at, c.value, c.bytes);
    ImageLayout layout;
    std::string error;
    EXPECT_FALSE(ParseAlcohol(bytes, layout, error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
  // Every table cut short is refused: the file name closes it.
  for (size_t size = 0; size < end; ++size) {
    ImageLayout layout;
    std::string error;
    // The lengths run from 0 up to one byte short of the whole table.
    EXPECT_FALSE(ParseAlcohol(std::string_view(mds.bytes).substr(0, size), layout, error))
        << size << " bytes";
  }
}

// Every sector of the disc read where the layout places it, held against the same sector of
// the cue sheet's bin file (raw 2352-byte sectors from sector 0); Silence reads as zeros.
void ExpectSameSectors(const ImageLayout& layout, const std::string& bin, const std::string& what) {
  // Each data file is read once, the first time an extent names it.
  std::map<std::string, std::string> files;
  // next is where the following extent must begin: 0 at first, then each extent's end.
  int32_t next = layout.extents.empty() ? 0 : layout.extents.front().start;
  EXPECT_EQ(next, 0) << what;
  for (const ImageExtent& e : layout.extents) {
    EXPECT_EQ(e.start, next) << what << ": extents without gaps or overlaps";
    next = e.start + e.sectors;
    if (!e.file.empty() && !files.count(e.file)) files[e.file] = test::ReadBytes(e.file);
    for (int32_t s = e.start; s < e.start + e.sectors; ++s) {
      const std::string expected = bin.substr(static_cast<size_t>(s) * 2352, 2352);
      const std::string got =
          e.file.empty() ? std::string(2352, '\0')
                         : files[e.file].substr(e.offset + uint64_t(s - e.start) * e.stride, 2352);
      if (got != expected) {
        ADD_FAILURE() << what << ": sector " << s << " differs";
        // Stops at the first differing sector rather than failing once per sector.
        return;
      }
    }
  }
  // The last extent's end times 2352 must be the bin's size: the whole disc, no more.
  EXPECT_EQ(uint64_t(next) * 2352, bin.size()) << what << ": the extents end at the lead-out";
}

TEST_F(ImageTable, WrittenImagesGiveTheTracksAndSectorsOfTheSameDiscAsACueSheet) {
  const std::string iso = test::Images().plainIso;
  // Runs once with the data track and once with music alone, where data is empty.
  for (const std::string& game : {std::string("with data"), std::string("music only")}) {
    const std::string data = game == "with data" ? iso : std::string();
    // All four writers get the same data and music, so their images describe one disc.
    const std::vector<std::vector<int16_t>> music = {
        ToneSamples(440, 1000), ToneSamples(660, 333), {}};
    std::string error;
    ASSERT_TRUE(WriteDiscImage(folder + "cue", data, music, error)) << error;
    ASSERT_TRUE(WriteCloneCdImage(folder + "clone", data, music, error)) << error;
    ASSERT_TRUE(WriteAlcoholImage(folder + "alcohol", data, music, error)) << error;
    ASSERT_TRUE(WriteAlcoholImage(folder + "alcohol_sub", data, music, error, true)) << error;
    // The cue sheet, opened through Disc, gives the tracks that every table is held against.
    auto disc = Disc::Open(folder + "cue.cue", error);
    ASSERT_TRUE(disc) << error;
    const std::string bin = test::ReadBytes(folder + "cue.bin");

    struct Form {
      std::string table, data;
      // Each reader takes a table's path, a layout and an error, and returns whether it read the
      // table.
      bool (*read)(const std::string&, ImageLayout&, std::string&);
    };
    for (const Form& f : {Form{"clone.ccd", "clone.img", ReadCloneCdLayout},
                          Form{"alcohol.mds", "alcohol.mdf", ReadAlcoholLayout},
                          Form{"alcohol_sub.mds", "alcohol_sub.mdf", ReadAlcoholLayout}}) {
      const std::string what = game + ", " + f.table;
      ImageLayout layout;
      ASSERT_TRUE(f.read(folder + f.table, layout, error)) << what << ": " << error;
      EXPECT_EQ(layout.tracks, disc->Tracks()) << what;
      // The table's own path comes first, then its data file's.
      EXPECT_EQ(layout.files, (std::vector<std::string>{folder + f.table, folder + f.data}))
          << what;
      ExpectSameSectors(layout, bin, what);
    }
  }
}

TEST_F(ImageTable, ImagesWithMissingShortOrMisnamedDataFilesAreRefused) {
  // One short track of 15 sectors, 0 to 14 as the error below gives: 15 × 2352 = 35280 bytes, and
  // one sector less leaves 32928.
  const std::vector<std::vector<int16_t>> music = {ToneSamples(440, 200)};
  std::string error;
  // Both writers get no data track, and the same base name gives Game.ccd with Game.img and
  // Game.mds with Game.mdf.
  ASSERT_TRUE(WriteCloneCdImage(folder + "Game", "", music, error)) << error;
  ASSERT_TRUE(WriteAlcoholImage(folder + "Game", "", music, error)) << error;
  ImageLayout layout;

  // A table written on Windows may name its data file in another letter case.
  fs::rename(folder + "Game.img", folder + "GAME.IMG");
  fs::rename(folder + "Game.mdf", folder + "game.MDF");
  ASSERT_TRUE(ReadCloneCdLayout(folder + "Game.ccd", layout, error)) << error;
  // The layout names the file as it is found on disk, not as the table spells it.
  EXPECT_EQ(layout.extents[0].file, folder + "GAME.IMG");
  ASSERT_TRUE(ReadAlcoholLayout(folder + "Game.mds", layout, error)) << error;
  EXPECT_EQ(layout.extents[0].file, folder + "game.MDF");

  // Cut short by a sector.
  fs::resize_file(folder + "GAME.IMG", fs::file_size(folder + "GAME.IMG") - 2352);
  // The .mdf loses a single byte: 35280 − 1 = 35279.
  fs::resize_file(folder + "game.MDF", fs::file_size(folder + "game.MDF") - 1);
  EXPECT_FALSE(ReadCloneCdLayout(folder + "Game.ccd", layout, error));
  EXPECT_NE(error.find(folder + "GAME.IMG is 32928 bytes long, but sectors 0 to 14 of the disc "
                                "lie in it up to byte 35280: the file is cut short"),
            std::string::npos)
      << error;
  // A refused table leaves the layout empty, not half filled.
  EXPECT_TRUE(layout.tracks.empty() && layout.extents.empty() && layout.files.empty());
  EXPECT_FALSE(ReadAlcoholLayout(folder + "Game.mds", layout, error));
  EXPECT_NE(error.find(folder + "game.MDF is 35279 bytes long"), std::string::npos) << error;

  // Missing.
  fs::remove(folder + "GAME.IMG");
  fs::remove(folder + "game.MDF");
  EXPECT_FALSE(ReadCloneCdLayout(folder + "Game.ccd", layout, error));
  // The missing file is named as the table spells it.
  EXPECT_EQ(error, folder + "Game.ccd: its sectors are in Game.img beside it, which is missing");
  EXPECT_FALSE(ReadAlcoholLayout(folder + "Game.mds", layout, error));
  EXPECT_EQ(error, folder + "Game.mds: its sectors are in Game.mdf beside it, which is missing");
  EXPECT_FALSE(ReadAlcoholLayout(folder + "none.mds", layout, error));
  // A table that does not exist fails with a message that begins with its path.
  EXPECT_EQ(error.find(folder + "none.mds cannot be read"), 0u) << error;

  // A data file named by a path outside the table's folder is not followed.
  std::string mds = test::ReadBytes(folder + "Game.mds");
  const size_t name = mds.find("*.mdf");
  ASSERT_NE(name, std::string::npos);
  // The name "*.mdf" is swapped for another of the same 5 bytes, so no offset in the table shifts.
  mds.replace(name, 5, "../x.");
  test::WriteBytes(folder + "Game.mds", mds);
  EXPECT_FALSE(ReadAlcoholLayout(folder + "Game.mds", layout, error));
  EXPECT_NE(error.find("the data file \"../x.\" is not a file name beside the table"),
            std::string::npos)
      << error;
}

}  // namespace
}  // namespace zurik
