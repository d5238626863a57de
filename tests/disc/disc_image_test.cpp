// Disc images opened through libcdio as the program opens them: their tracks, the files of
// their data track, and every kind of bad image refused with the file and what is wrong.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "disc/disc_images.h"
#include "disc_image_writer.h"
#include "platform/disc/disc.h"
#include "platform/disc/disc_audio.h"
#include "platform/disc/disc_game.h"
#include "platform/disc/iso/iso_copy.h"
#include "platform/files/user_folders.h"
#include "support/sound_files.h"
#include "support/sound_watch.h"

namespace zurik {
namespace {

namespace fs = std::filesystem;

using Work = test::FolderTest;

// One track as the tests compare it: its number, whether it is audio, and its length in
// milliseconds as DiscMusic reports it.
struct TrackRow {
  int number;
  bool audio;
  uint32_t ms;
};

// Lists each track of `image` with its length. A failed open is recorded as a test failure and
// yields an empty list, so two failed opens still compare equal, but the failure has already been
// reported.
std::vector<TrackRow> TracksOf(const std::string& image) {
  std::string error;
  auto disc = Disc::Open(image, error);
  EXPECT_TRUE(disc) << error;
  if (!disc) return {};
  DiscMusic music(*disc);
  std::vector<TrackRow> rows;
  for (const DiscTrack& t : disc->Tracks())
    rows.push_back({t.number, t.audio, music.TrackLength(t.number)});
  return rows;
}

// EXPECT_EQ on vectors of rows needs this equality, and the printer below shows the rows when they
// differ, e.g. "track 2 audio 3000 ms".
bool operator==(const TrackRow& a, const TrackRow& b) {
  return a.number == b.number && a.audio == b.audio && a.ms == b.ms;
}

std::ostream& operator<<(std::ostream& o, const TrackRow& t) {
  return o << "track " << t.number << (t.audio ? " audio " : " data ") << t.ms << " ms";
}

// The single bin opened by itself must give the same tracks as its sheet. The plain ISO is one
// data track of 0 ms, made of just that one file, and its sector count is its byte size divided by
// 2048 bytes of user data per sector.
TEST(DiscImage, ABinIsReadThroughItsCueSheetAndAnIsoIsOneDataTrack) {
  const auto& images = test::Images();
  EXPECT_EQ(TracksOf(images.gameBin), TracksOf(images.gameCue));
  EXPECT_EQ(TracksOf(images.dataIso), (std::vector<TrackRow>{{1, false, 0}}));
  std::string error;
  auto disc = Disc::Open(images.dataIso, error);
  ASSERT_TRUE(disc) << error;
  EXPECT_EQ(disc->Files(), std::vector<std::string>{images.dataIso});
  EXPECT_EQ(disc->Tracks().front().sectors, static_cast<int32_t>(images.plainIso.size() / 2048));
}

// Every form of image holds the same two discs; each test runs on each form.
struct EachForm : testing::TestWithParam<ImageForm> {
  // The images of the form this instance of the suite runs on.
  const test::FormImages& Images() const { return test::ImagesIn(GetParam()); }
  // Records a failed open with its message but returns null rather than aborting, so each caller
  // stops with its own ASSERT_TRUE.
  static std::unique_ptr<Disc> Open(const std::string& image) {
    std::string error;
    auto disc = Disc::Open(image, error);
    EXPECT_TRUE(disc) << error;
    return disc;
  }
};

// Runs every EachForm test once per form, with the instance named by its form.
INSTANTIATE_TEST_SUITE_P(Forms, EachForm, testing::ValuesIn(test::ImageForms()),
                         [](const auto& info) { return test::FormName(info.param); });

// The sectors the Joliet ISO fills as a data track, with a partial last sector rounded up: a size
// of 4097 bytes gives (4097 + 2047) / 2048 = 3.
int32_t DataSectors() {
  return static_cast<int32_t>((test::Images().jolietIso.size() + 2047) / 2048);
}

using test::Placed;

// Each track's number, kind, first sector and sector count, in the disc's order.
std::vector<Placed> PlacesOf(const Disc& disc) {
  std::vector<Placed> places;
  for (const DiscTrack& t : disc.Tracks())
    places.push_back({t.number, t.audio, t.start, t.sectors});
  return places;
}

// A track's own bin file, opened as a player may open it, is the image of the sheet naming it.
TEST(DiscImage, ATrackFileOfASheetOpensAsTheSheetsImage) {
  // Index 0 of gameFiles is the cue sheet, so the loop from 1 opens only the per-track bins.
  const test::FormImages& images = test::ImagesIn(ImageForm::BinPerTrack);
  std::string error;
  const auto sheet = Disc::Open(images.game, error);
  ASSERT_TRUE(sheet) << error;
  for (size_t i = 1; i < images.gameFiles.size(); ++i) {
    const auto track = Disc::Open(images.gameFiles[i], error);
    ASSERT_TRUE(track) << images.gameFiles[i] << ": " << error;
    EXPECT_EQ(PlacesOf(*track), PlacesOf(*sheet)) << images.gameFiles[i];
  }
}

// A track starts at its INDEX 01 and runs to the next one's: the 2 s pregap before a track
// (150 sectors) counts in the track before it, as a drive's table of contents counts it.
TEST_P(EachForm, TracksAreWhereADriveWouldReportThem) {
  // Worked numbers: the data track takes `data` sectors plus the 150-sector pregap of track 2, so
  // track 2 starts at data + 150. Track 2 holds 75 sectors of tone (1 s at 75 sectors per second)
  // and track 3's 150-sector pregap, so track 3 starts at data + 150 + 225 = data + 375.
  const int32_t data = DataSectors();
  auto game = Open(Images().game);
  ASSERT_TRUE(game);
  EXPECT_EQ(PlacesOf(*game), (std::vector<Placed>{{1, false, 0, data + 150},
                                                  {2, true, data + 150, 75 + 150},
                                                  {3, true, data + 375, 45}}));
  // Lengths follow from sectors at 75 per second: track 2's 225 sectors are 3000 ms and track 3's
  // 45 sectors are 600 ms; the data track reports 0.
  EXPECT_EQ(TracksOf(Images().game),
            (std::vector<TrackRow>{{1, false, 0}, {2, true, 3000}, {3, true, 600}}));
  auto music = Open(Images().music);
  ASSERT_TRUE(music);
  // The music disc has no data track. Track 1 is 30 sectors of tone plus 150 of pregap, 180
  // sectors or 2400 ms, so track 2 starts at sector 180.
  EXPECT_EQ(PlacesOf(*music), (std::vector<Placed>{{1, true, 0, 30 + 150}, {2, true, 180, 15}}));
  EXPECT_EQ(TracksOf(Images().music), (std::vector<TrackRow>{{1, true, 2400}, {2, true, 200}}));
}

// All of a track read from its start: its tone first, then the silence of the next track's
// pregap (`silent` frames).
void ExpectTrack(DiscMusic& music, int track, double hz, size_t toneFrames, size_t silent) {
  SCOPED_TRACE("track " + std::to_string(track));
  auto stream = music.ReadTrack(track);
  ASSERT_TRUE(stream);
  // A sector holds 588 stereo frames (2352 bytes / 4), so a 150-sector pregap is 150 * 588 frames
  // of silence.
  ASSERT_EQ(stream->Frames(), toneFrames + silent);
  // Two int16 values per stereo frame, plus room for 100 more frames, so a stream that returns
  // more than it reported lands in the buffer and fails the count check below.
  std::vector<int16_t> samples(2 * (toneFrames + silent + 100));
  // Reads in pieces of at most 4000 frames until a read returns 0.
  size_t read = 0;
  while (const size_t n = stream->Read(samples.data() + 2 * read, 4000)) read += n;
  ASSERT_EQ(read, toneFrames + silent);
  // Counts every wrong frame but prints only the first, so a wholly wrong track gives one message
  // instead of thousands.
  size_t wrong = 0;
  for (size_t i = 0; i < read; ++i) {
    // Both channels carry the same tone, and every frame after the tone must be an exact zero.
    const int16_t expected = i < toneFrames ? test::ToneSample(hz, i) : 0;
    if (samples[2 * i] != expected || samples[2 * i + 1] != expected) {
      if (wrong++ == 0)
        ADD_FAILURE() << "frame " << i << ": " << samples[2 * i] << "/" << samples[2 * i + 1]
                      << ", not " << expected;
    }
  }
  EXPECT_EQ(wrong, 0u);
}

TEST_P(EachForm, EachTrackPlaysItsOwnSamplesFromItsIndex01) {
  auto game = Open(Images().game);
  ASSERT_TRUE(game);
  DiscMusic gameMusic(*game);
  // Track 1 is data and track 4 lies beyond the three, so neither opens as music.
  EXPECT_EQ(gameMusic.OpenTrack(1), nullptr) << "a data track is not music";
  EXPECT_EQ(gameMusic.OpenTrack(4), nullptr) << "no such track";
  // Tone frames are the tone's length at 44100 Hz: 1000 ms is 44100 frames and 600 ms is 26460.
  // The last track has no following pregap, so it has no silence.
  ExpectTrack(gameMusic, 2, test::kGameTones[0], 44100, 150 * 588);
  ExpectTrack(gameMusic, 3, test::kGameTones[1], 26460, 0);
  auto disc = Open(Images().music);
  ASSERT_TRUE(disc);
  DiscMusic music(*disc);
  // 400 ms is 17640 frames and 200 ms is 8820.
  ExpectTrack(music, 1, test::kMusicTones[0], 17640, 150 * 588);
  ExpectTrack(music, 2, test::kMusicTones[1], 8820, 0);
  // A seek reads from there, also back in the middle of reading.
  auto track = music.ReadTrack(2);
  ASSERT_TRUE(track);
  int16_t samples[6];
  // Seeking to 588 after 7000 goes backwards after reading forwards, and 8819 is the last frame of
  // the 8820-frame track.
  for (const uint64_t frame : {uint64_t{100}, uint64_t{7000}, uint64_t{588}, uint64_t{8819}}) {
    ASSERT_TRUE(track->Seek(frame));
    ASSERT_EQ(track->Read(samples, 1), 1u) << frame;
    EXPECT_EQ(samples[0], test::ToneSample(test::kMusicTones[1], frame)) << frame;
  }
  // The track holds 8820 frames, so frame 44100 lies past its end.
  EXPECT_FALSE(track->Seek(44100)) << "past the track's end";
}

TEST_P(EachForm, TheDataTrackReadsAsTheIsoImage) {
  auto disc = Open(Images().game);
  ASSERT_TRUE(disc);
  ASSERT_TRUE(disc->DataTrack());
  // Pads the ISO with zero bytes to whole sectors, as the data track holds it.
  std::string iso = test::Images().jolietIso;
  iso.resize(size_t(DataSectors()) * 2048, '\0');
  std::string read(iso.size(), '\0');
  // Reads seven sectors at a time with a shorter last read, so reads start inside the track and
  // one ends exactly at its end.
  for (int32_t at = 0; at < DataSectors(); at += 7) {
    const auto count = static_cast<uint32_t>(std::min(7, DataSectors() - at));
    ASSERT_TRUE(disc->ReadDataSectors(at, count, &read[size_t(at) * 2048])) << at;
  }
  EXPECT_TRUE(read == iso) << "the user data of every sector of the data track";
  char sector[2048];
  const DiscTrack& data = *disc->DataTrack();
  // The sector just past the data track belongs to audio track 2, and sector -1 lies before the
  // disc, so both reads must fail.
  EXPECT_FALSE(disc->ReadDataSectors(data.start + data.sectors, 1, sector)) << "an audio track";
  EXPECT_FALSE(disc->ReadDataSectors(-1, 1, sector));
}

TEST_P(EachForm, TheImageNamesEveryFileItIsMadeOf) {
  auto disc = Open(Images().game);
  ASSERT_TRUE(disc);
  // The table comes first, then its data files in the order GameFiles lists them.
  EXPECT_EQ(disc->Files(), Images().gameFiles);
}

TEST_P(EachForm, TheDataTrackIsCopiedWithItsNames) {
  auto disc = Open(Images().game);
  ASSERT_TRUE(disc);
  const std::string copy = Images().folder + "copy/";
  // Clears any copy left from an earlier run, so the listing holds only this copy's files.
  std::filesystem::remove_all(copy);
  std::string error;
  ASSERT_TRUE(CopyFileSystem(*disc, copy, error)) << error;
  // Paths relative to the copy, sorted so the comparison does not depend on the order in which the
  // directory is listed.
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(copy))
    if (e.is_regular_file()) files.push_back(fs::relative(e.path(), copy).string());
  std::sort(files.begin(), files.end());
  // The Joliet and Rock Ridge names keep their letter case, and the scenario and the picture are
  // the only files.
  EXPECT_EQ(files, (std::vector<std::string>{"Pics/Bg01.bmp", "open.scn"}));
  // The picture holds 8 * 8 pixels of 3 bytes each; the copied file must be larger than those 192
  // bytes of pixel data alone.
  EXPECT_GT(test::ReadBytes(copy + "Pics/Bg01.bmp").size(), 8u * 8u * 3u);
  fs::remove_all(copy);
}

// A table named by a relative path finds its files relative to the same place, and names them so.
TEST_P(EachForm, ATableNamedByARelativePathNamesItsFilesRelatively) {
  // The working folder is shared by the whole process. It is restored right after the open, before
  // any ASSERT can end the test, so later tests never run inside the images folder.
  const fs::path before = fs::current_path();
  fs::current_path(Images().folder);
  const std::string table = fs::path(Images().game).filename().string();
  std::string error;
  auto disc = Disc::Open(table, error);
  fs::current_path(before);
  ASSERT_TRUE(disc) << error;
  // A cue sheet's files keep the sheet's relative place; the other tables' readers may name
  // them from the root.
  std::vector<std::string> files;
  // Relative names are made absolute against the images folder, where the open resolved them.
  for (const std::string& file : disc->Files())
    files.push_back(fs::path(file).is_relative() ? Images().folder + file : file);
  // A sheet's files must be exactly the bare file names, as relative paths.
  if (fs::path(table).extension() == ".cue") {
    std::vector<std::string> relative;
    for (const std::string& file : Images().gameFiles)
      relative.push_back(fs::path(file).filename().string());
    EXPECT_EQ(disc->Files(), relative);
  } else {
    EXPECT_EQ(files, Images().gameFiles);
  }
  // The relative files are read only when a track is read, so the images folder must be the
  // working folder again while track 3 is read.
  fs::current_path(Images().folder);
  DiscMusic music(*disc);
  auto track = music.ReadTrack(3);
  int16_t samples[2 * 100];
  // A null stream counts as 0 frames read, and the ASSERT below fails only after the working
  // folder has been restored.
  const size_t read = track ? track->Read(samples, 100) : 0;
  fs::current_path(before);
  ASSERT_EQ(read, 100u);
  // samples[2 * 99] is the left channel of frame 99.
  EXPECT_EQ(samples[2 * 99], test::ToneSample(test::kGameTones[1], 99));
}

// The files of one image in a folder of their own are that image, named by its table.
TEST_P(EachForm, AFolderOfOneImageNamesItsTable) {
  // A subfolder holding only the game's files, so it holds exactly one image.
  const std::string one = Images().folder + "one/";
  fs::remove_all(one);
  fs::create_directories(one);
  for (const std::string& file : Images().gameFiles)
    fs::copy_file(file, one + fs::path(file).filename().string());
  // The image is named by its table, the first entry of gameFiles.
  EXPECT_EQ(ImageInFolder(one), one + fs::path(Images().game).filename().string());
  fs::remove_all(one);
}

// Without Joliet or Rock Ridge, the plain ISO's names are upper case, and the copy shows them
// without version suffixes.
TEST_F(Work, TheDataTrackOfAPlainIsoIsCopiedWithItsNames) {
  const auto& images = test::Images();
  std::string error;
  auto disc = Disc::Open(images.dataIso, error);
  ASSERT_TRUE(disc) << error;
  // `folder` is fresh for this test, set up by FolderTest::SetUp; the copy goes into a folder
  // named data.iso inside it.
  const std::string copy = folder + "data.iso";
  ASSERT_TRUE(CopyFileSystem(*disc, copy, error)) << error;
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(copy))
    if (e.is_regular_file()) files.push_back(fs::relative(e.path(), copy).string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"OPEN.SCN", "PICS/BG01.BMP"}));
  EXPECT_GT(test::ReadBytes(copy + "/PICS/BG01.BMP").size(), 8u * 8u * 3u);
}

// A copy of `iso` with the 4-byte both-endian extent of the directory record named `name`
// (in the root directory; "\1" for the root's own ".." record, "" for the root's record in the
// volume descriptor) set to `extent`.
std::string WithExtent(std::string iso, const std::string& name, uint32_t extent) {
  // Writes `extent` in ISO 9660 both-endian form: little-endian at record offset 2 and big-endian
  // at offset 6. For example, 0x7fff gives ff 7f 00 00 followed by 00 00 7f ff.
  const auto put = [&](size_t at) {
    for (int i = 0; i < 4; ++i) {
      iso[at + 2 + i] = static_cast<char>(extent >> (8 * i));
      iso[at + 6 + i] = static_cast<char>(extent >> (8 * (3 - i)));
    }
  };
  // The primary volume descriptor is sector 16, and its root directory record starts 156 bytes in.
  const size_t pvd = 16 * 2048;
  const size_t rootRecord = pvd + 156;
  if (name.empty()) {
    put(rootRecord);
    return iso;
  }
  // Takes the root directory's first sector from the little-endian half of the root record's
  // extent.
  uint32_t root = 0;
  std::memcpy(&root, &iso[rootRecord + 2], 4);
  // Walks the records in the root directory's first sector. Each record's first byte is its
  // length, and a zero length ends the records.
  for (size_t at = size_t{root} * 2048; at < size_t{root} * 2048 + 2048 && iso[at] != 0;
       at += static_cast<unsigned char>(iso[at])) {
    // Byte 32 is the name's length and the name starts at byte 33. compare gives 0 only when those
    // bytes are exactly `name`, so "PICS" would not match a longer name.
    const size_t length = static_cast<unsigned char>(iso[at + 32]);
    if (iso.compare(at + 33, length, name) == 0) put(at);
  }
  return iso;
}

// A WAVE file's header and `data` bytes of samples: `tag` 1 is PCM.
std::string Wave(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t bytes) {
  // The 44-byte RIFF header followed by `bytes` bytes of 0x01, with every number little-endian.
  std::string w = "RIFF";
  // Appends the low `n` bytes of `v`, least significant first.
  const auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) w += static_cast<char>(v >> (8 * i));
  };
  // The RIFF size counts everything after this field: the 36 remaining header bytes plus the data.
  put(36 + bytes, 4);
  w += "WAVEfmt ";
  put(16, 4);
  put(tag, 2);
  put(channels, 2);
  put(rate, 4);
  // Bytes per second for 16-bit samples: Wave(1, 1, 22050, 4000) gives 22050 * 1 * 2 = 44100. A
  // block of 2 bytes per channel and 16 bits per sample follow.
  put(rate * channels * 2, 4);
  put(channels * 2u, 2);
  put(16, 2);
  w += "data";
  put(bytes, 4);
  return w + std::string(bytes, '\x01');
}

// Each form's image, copied and then spoilt one way, is refused with the file and the fault.
TEST_F(Work, BadImagesOfEachFormAreRefusedNamingTheFileAndTheFault) {
  struct Case {
    ImageForm form;
    std::string what;
    std::function<void(const std::string& base)> spoil;  // base: the copy's folder + "game"
    std::string said;                                    // the message holds this
  };
  // Sets a file's size to `bytes`, dropping everything after that point.
  const auto cut = [](const std::string& file, size_t bytes) { fs::resize_file(file, bytes); };
  // Replaces the first occurrence of `from` in the copied sheet. If `from` is not found, the case
  // fails at once instead of testing an unspoilt image.
  const auto sheet = [](const std::string& base, const std::string& from, const std::string& to) {
    std::string text = test::ReadBytes(base + ".cue");
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in:\n" << text;
    text.replace(at, from.size(), to);
    test::WriteBytes(base + ".cue", text);
  };
  // Worked numbers: cutting the one bin to data + 100 sectors ends it inside the 150-sector
  // pregap, before track 2's INDEX 01 at data + 150. 00:02:00 is 150 sectors at 75 per second, so
  // a 100-sector track file is shorter than its pregap. 00:04:00 is 300 sectors, past track 2's
  // file of 225 sectors (00:03:00, 225 * 2352 = 529200 bytes). The .img and .mdf are cut to 10 and
  // 3 raw sectors, 23520 and 7056 bytes.
  const std::vector<Case> cases = {
      {ImageForm::OneBin, "missing bin", [](auto b) { fs::remove(b + ".bin"); },
       "game.cue: the data file game.bin it names is missing"},
      {ImageForm::OneBin, "bin of a few bytes", [](auto b) { test::WriteBytes(b + ".bin", "abc"); },
       "game.bin: 3 bytes, shorter than one sector of a disc"},
      {ImageForm::OneBin, "bin cut inside the pregap of track 2",
       [&](auto b) { cut(b + ".bin", (DataSectors() + 100) * 2352); },
       "game.bin: INDEX 01 of track 2 at "},
      {ImageForm::OneBin, "tracks out of order", [&](auto b) { sheet(b, "TRACK 03", "TRACK 02"); },
       "game.cue: line 7: track 2 comes after track 2: the tracks are out of order"},
      {ImageForm::BinPerTrack, "a missing track file",
       [](auto b) { fs::remove(b + " (Track 2).bin"); },
       "game.cue: the data file game (Track 2).bin it names is missing"},
      {ImageForm::BinPerTrack, "a track file shorter than its pregap",
       [&](auto b) { cut(b + " (Track 3).bin", 100 * 2352); },
       "game (Track 3).bin: INDEX 01 of track 3 at 00:02:00 ("},
      {ImageForm::BinPerTrack, "an INDEX 01 past its file's end",
       [&](auto b) { sheet(b, "INDEX 01 00:02:00\nFILE", "INDEX 01 00:04:00\nFILE"); },
       "lies past the file's end: it holds 00:03:00 (225 sectors, 529200 bytes)"},
      {ImageForm::BinPerTrack, "starts out of order",
       [&](auto b) {
         // The first INDEX 00 followed by a FILE line is track 2's. Its INDEX 01 moves to frame 5,
         // before INDEX 00 at frame 10 (mm:ss:ff with 75 frames per second).
         sheet(b, "INDEX 00 00:00:00\n    INDEX 01 00:02:00\nFILE",
               "INDEX 00 00:00:10\n    INDEX 01 00:00:05\nFILE");
       },
       "line 7: INDEX 01 of track 2 at 00:00:05 comes before its INDEX 00 at 00:00:10"},
      {ImageForm::IsoAndSound, "a missing sound file",
       [](auto b) { fs::remove(b + " (Track 3).flac"); },
       "game.cue: the data file game (Track 3).flac it names is missing"},
      {ImageForm::IsoAndSound, "a WAVE file that is not PCM",
       [](auto b) { test::WriteBytes(b + " (Track 2).wav", Wave(0x1234, 2, 44100, 4000)); },
       "game (Track 2).wav: cannot be decoded as sound ("},
      {ImageForm::IsoAndSound, "a WAVE file of 22.05 kHz mono",
       [](auto b) { test::WriteBytes(b + " (Track 2).wav", Wave(1, 1, 22050, 4000)); },
       "game (Track 2).wav: 22050 Hz, mono; a CD track must be 44100 Hz stereo"},
      {ImageForm::IsoAndSound, "a file that is no sound",
       [](auto b) { test::WriteBytes(b + " (Track 3).flac", std::string(5000, 'x')); },
       "game (Track 3).flac: cannot be decoded as sound ("},
      {ImageForm::IsoAndSound, "a data track in a sound file",
       [&](auto b) { sheet(b, "TRACK 02 AUDIO", "TRACK 02 MODE1/2352"); },
       "line 5: track 2 is a data track, but \"game (Track 2).wav\" is a sound file"},
      {ImageForm::IsoAndSound, "an iso of nothing", [&](auto b) { cut(b + ".iso", 0); },
       "game.iso: 0 bytes, shorter than one sector of a disc"},
      {ImageForm::IsoAndSound, "a file type no one knows",
       [&](auto b) { sheet(b, ".flac\" WAVE", ".flac\" VIDEO"); },
       "game.cue: line 8: FILE \"game (Track 3).flac\" has the type VIDEO, not BINARY, MOTOROLA, "
       "WAVE, AIFF or MP3"},
      {ImageForm::CloneCd, "a missing .img", [](auto b) { fs::remove(b + ".img"); },
       "game.ccd: its sectors are in game.img beside it, which is missing"},
      {ImageForm::CloneCd, "an .img cut short", [&](auto b) { cut(b + ".img", 10 * 2352); },
       "game.img is 23520 bytes long, but sectors 0 to "},
      {ImageForm::Alcohol, "a missing .mdf", [](auto b) { fs::remove(b + ".mdf"); },
       "game.mds: its sectors are in game.mdf beside it, which is missing"},
      {ImageForm::Alcohol, "an .mdf cut short", [&](auto b) { cut(b + ".mdf", 3 * 2352); },
       "game.mdf is 7056 bytes long, but sectors 0 to "},
  };
  // Each case starts from an emptied folder holding only its form's game files, so one spoilt case
  // cannot affect the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(test::FormName(c.form) + ": " + c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const std::string& file : test::ImagesIn(c.form).gameFiles)
      fs::copy_file(file, folder + fs::path(file).filename().string());
    // The base is the folder plus "game", the stem every copied game file shares.
    c.spoil(folder + "game");
    std::string error;
    // The table is opened by its own file name in the copy. Only a substring of the message is
    // checked, so where the rest holds derived numbers a case gives just its start.
    EXPECT_FALSE(
        Disc::Open(folder + fs::path(test::ImagesIn(c.form).game).filename().string(), error));
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
  }
}

// A sheet names its files as they were where it was written; they are found beside it in any
// letter case, also under a path of that other place.
TEST_F(Work, FilesNamedInAnotherLetterCaseOrPlaceAreFoundBesideTheSheet) {
  const auto& form = test::ImagesIn(ImageForm::BinPerTrack);
  for (const std::string& file : form.gameFiles)
    fs::copy_file(file, folder + fs::path(file).filename().string());
  std::string sheet = test::ReadBytes(folder + "game.cue");
  // The 20 characters are the quoted "game (Track 1).bin". It becomes a Windows path in upper
  // case, and track 2's name changes only its letter case.
  sheet.replace(sheet.find("\"game (Track 1).bin\""), 20, "\"C:\\rips\\GAME (TRACK 1).BIN\"");
  sheet.replace(sheet.find("\"game (Track 2).bin\""), 20, "\"GAME (track 2).bin\"");
  test::WriteBytes(folder + "game.cue", sheet);
  std::string error;
  auto disc = Disc::Open(folder + "game.cue", error);
  ASSERT_TRUE(disc) << error << "\n" << sheet;
  // Files are named as they exist beside the sheet, not as the sheet spells them.
  EXPECT_EQ(disc->Files(), (std::vector<std::string>{
                               folder + "game.cue", folder + "game (Track 1).bin",
                               folder + "game (Track 2).bin", folder + "game (Track 3).bin"}));
}

TEST_F(Work, BadImagesAreRefusedNamingTheFileAndTheFault) {
  struct Case {
    std::string what;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    std::string open;                                        // the file named
    std::string said;                                        // the message holds this
  };
  // Four raw sectors of zeros, 4 * 2352 bytes, used as the content of each lone data file.
  const std::string audio(4 * 2352, '\0');
  const std::vector<Case> cases = {
      {"bin without cue",
       {{"lonely.bin", audio}},
       "lonely.bin",
       "lonely.bin: no cue sheet beside it (lonely.cue)"},
      {"img without its table",
       {{"lonely.img", audio}},
       "lonely.img",
       "lonely.img: no table of contents beside it (lonely.ccd or lonely.cue) tells its tracks"},
      {"mdf without its table",
       {{"lonely.mdf", audio}},
       "lonely.mdf",
       "lonely.mdf: no table of contents beside it (lonely.mds)"},
      {"iso of a few bytes",
       {{"tiny.iso", "CD001"}},
       "tiny.iso",
       "tiny.iso: 5 bytes, too small for an ISO 9660 file system"},
      {"toc naming a missing file",
       {{"disc.toc", "CD_DA\nTRACK AUDIO\nFILE \"gone.wav\" 0\n"}},
       "disc.toc",
       "disc.toc: the data file gone.wav it names is missing"},
      {"a drive that is a regular file",
       {{"sr0", "not a drive"}},
       "sr0",
       "sr0: a regular file, not a CD drive or a disc image"},
      {"no such drive", {}, "nothing-here", "nothing-here: no such drive or disc image"},
  };
  // Each case writes only its own files into an emptied folder; "no such drive" writes none.
  for (const Case& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : c.files) test::WriteBytes(folder + name, bytes);
    std::string error;
    EXPECT_FALSE(Disc::Open(folder + c.open, error)) << c.what;
    EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
  }
  // Neither a pipe nor a device that is no drive is waited on.
  ASSERT_EQ(mkfifo((folder + "pipe").c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(Disc::Open(folder + "pipe", error));
  EXPECT_NE(error.find("pipe: not a CD drive or a disc image"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(Disc::Open("/dev/null", error));
  // Only the start of this message is fixed: it must begin with the path and a colon.
  EXPECT_EQ(error.rfind("/dev/null: ", 0), 0u) << error;
}

TEST_F(Work, DamagedDirectoriesAndNameLoopsAreRefused) {
  const std::string& iso = test::Images().plainIso;
  uint32_t root = 0;
  // The root directory's sector, read from the little-endian half of its extent in the volume
  // descriptor, the same way WithExtent reads it.
  std::memcpy(&root, &iso[16 * 2048 + 156 + 2], 4);
  struct Case {
    std::string what;
    std::string bytes;
    std::string said;
  };
  // Sectors 0x7fffff and 0x7fff lie far beyond the small test ISO, and pointing PICS at the root
  // makes the folder contain itself.
  const std::vector<Case> cases = {
      {"the root past the end", WithExtent(iso, "", 0x7fffff), "cannot be read"},
      {"a folder past the end", WithExtent(iso, "PICS", 0x7fffff),
       "the directory /PICS/ is damaged"},
      {"a folder that is the root", WithExtent(iso, "PICS", root),
       "the directory /PICS/ contains itself (a name loop)"},
      {"a file past the end", WithExtent(iso, "OPEN.SCN;1", 0x7fff),
       "/OPEN.SCN lies past the end of the data track"},
  };
  for (const Case& c : cases) {
    test::WriteBytes(folder + "bad.iso", c.bytes);
    std::string error;
    auto disc = Disc::Open(folder + "bad.iso", error);
    // When the damage is not caught by the open, the copy that walks the tree must fail and set
    // the message instead.
    if (disc) {
      fs::remove_all(folder + "copy");
      EXPECT_FALSE(CopyFileSystem(*disc, folder + "copy", error)) << c.what;
    }
    EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
    // Every message must also name the image file.
    EXPECT_NE(error.find("bad.iso"), std::string::npos) << c.what << ": " << error;
  }
}

// A sound file written by libsndfile in `format`: 1 s of `hz` at 44.1 kHz stereo (or `rate`).
bool WriteSound(const std::string& path, int format, double hz, int rate = 44100) {
  // A zeroed SF_INFO whose rate, channel count and format tell libsndfile what to write.
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 2;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  // Written as floats: given shorts, libsndfile's MP3 encoder reads memory never written
  // (valgrind shows it), so the level of the file it makes varies from run to run.
  const std::vector<int16_t> tone = ToneSamples(hz, 1000);
  // The tone is interleaved stereo, so its frames are half its sample count. Dividing by 32768
  // scales int16 values into the [-1, 1) range libsndfile expects for floats.
  std::vector<float> samples(tone.begin(), tone.end());
  for (float& s : samples) s /= 32768;
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / 2));
  // Success requires the close to succeed as well, since the encoders may still write to the file
  // when it closes.
  return sf_close(file) == 0;
}

// Compressed sound files named in a sheet play as their tracks: their length in whole sectors,
// their tone at its level (they are not exact, so the level is measured, not each sample).
TEST_F(Work, OggVorbisAndMp3FilesPlayAsTheirTracks) {
  ASSERT_TRUE(WriteSound(folder + "two.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 440));
  ASSERT_TRUE(WriteSound(folder + "three.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 660));
  test::WriteBytes(folder + "disc.cue",
                   "FILE \"two.ogg\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                   "FILE \"three.mp3\" MP3\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n");
  std::string error;
  auto disc = Disc::Open(folder + "disc.cue", error);
  ASSERT_TRUE(disc) << error;
  ASSERT_EQ(disc->Tracks().size(), 2u);
  DiscMusic music(*disc);
  for (int track : {1, 2}) {
    SCOPED_TRACE("track " + std::to_string(track));
    // A compressed file's length is not a whole number of sectors, so the track may differ from
    // 1000 ms by up to 30 ms.
    EXPECT_NEAR(music.TrackLength(track), 1000, 30);
    auto stream = music.ReadTrack(track);
    ASSERT_TRUE(stream);
    // 60000 frames is more than the 44100 frames of a 1 s track, with room for the rounding up to
    // whole sectors.
    std::vector<int16_t> samples(2 * 60000);
    size_t read = 0;
    while (const size_t n = stream->Read(samples.data() + 2 * read, 4000)) read += n;
    EXPECT_EQ(read, stream->Frames());
    double sum = 0;
    // Sums the squares of the left channel from 0.1 s (frame 4410) to 0.9 s (frame 39690), away
    // from the start and end of the encoded file.
    for (size_t i = 4410; i < 39690; ++i) sum += double(samples[2 * i]) * samples[2 * i];
    // A sine with a peak of 8000 has an RMS of 8000 / √2, about 5657. The slack of 600 allows for
    // lossy encoding.
    EXPECT_NEAR(std::sqrt(sum / (39690 - 4410)), 8000 / std::sqrt(2.0), 600)
        << "the tone's level in the middle of the track";
  }
}

// Opus decodes at 48 kHz only: such a file is refused as not being CD audio.
TEST_F(Work, AnOpusFileIsRefusedForItsRate) {
  // Written at 48000 Hz, so the open is refused for its rate and not for any other fault.
  ASSERT_TRUE(WriteSound(folder + "two.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 440, 48000));
  test::WriteBytes(folder + "disc.cue",
                   "FILE \"two.opus\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
  std::string error;
  EXPECT_FALSE(Disc::Open(folder + "disc.cue", error));
  EXPECT_NE(error.find("two.opus: 48000 Hz, stereo; a CD track must be 44100 Hz stereo"),
            std::string::npos)
      << error;
}

// The disc named on the command line comes first, then the game folder's track files; without
// either (and with drives not looked into) there is no disc.
TEST_F(Work, TheDiscChosenInItsOrder) {
  const std::string music = test::Images().musicCue;
  const std::string withTracks = folder + "tracks/";
  const std::string empty = folder + "empty/";
  fs::create_directories(withTracks);
  fs::create_directories(empty);
  // A single track05.wav makes a disc of five tracks: the count follows the highest track number,
  // not the number of files.
  test::WriteBytes(withTracks + "track05.wav", test::WaveOfLength(100, 440));
  struct Case {
    std::string named, gameFolder;
    int tracks;  // 0: no disc
  };
  for (const Case& c : {Case{music, withTracks, 2}, Case{"", withTracks, 5}, Case{"", empty, 0},
                        Case{folder + "missing.cue", withTracks, 0}}) {
    // ChooseDisc returns a function that makes the choice when called, here at once. The game
    // folder is given through a function, and false keeps drives out of the choice.
    const auto disc = ChooseDisc(
        c.named, [&] { return c.gameFolder; }, false)();
    // No disc counts as 0 tracks. A named sheet that is missing gives no disc, even though the
    // track folder holds a track file.
    EXPECT_EQ(disc ? disc->TrackCount() : 0, c.tracks) << c.named << " " << c.gameFolder;
  }
  // The doctor names the same disc, in the same order.
  struct Told {
    std::string named, gameFolder, source, trackList;
  };
  for (const Told& c : {Told{music, withTracks, "image " + music, "\n  track 1: audio, "},
                        Told{"", withTracks, "track files", "\n  track 5: track05.wav (wav), "},
                        Told{"", empty, "none", ""}}) {
    // Each report must name the same source that ChooseDisc would pick. Its track list must start
    // with the given prefix, which is empty when there is no disc.
    const DiscReport report = DescribeDiscSource(c.named, c.gameFolder, false);
    EXPECT_EQ(report.source, c.source) << c.named << " " << c.gameFolder;
    EXPECT_EQ(report.trackList.rfind(c.trackList, 0), 0u) << report.trackList;
    EXPECT_EQ(report.problem, "");
  }
}

TEST(DiscImage, AFolderOfOneImageNamesIt) {
  const auto& images = test::Images();
  // The images folder holds game.cue with game.bin, music.cue and data.iso, more than one image,
  // so none is named.
  EXPECT_FALSE(ImageInFolder(images.folder)) << "a folder of three images names none";
  const std::string one = images.folder + "one/";
  fs::create_directories(one);
  fs::copy_file(images.gameCue, one + "game.cue");
  // The upper-case GAME.BIN is still paired with game.cue.
  fs::copy_file(images.gameBin, one + "GAME.BIN");
  EXPECT_EQ(ImageInFolder(one), one + "game.cue") << "a cue sheet and its bin are one image";
  fs::remove_all(one);
}

}  // namespace
}  // namespace zurik
