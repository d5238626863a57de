/*
 * Tests the sound devices that keep time without making sound: SilentCd plays through the track
 * files of a game folder, SilentMidi keeps a piece's place, and SilentWave tells whether a file
 * decodes. The CD and MIDI devices read time only from the clock lambda they are given, so a test
 * moves time by assigning the variable that lambda returns and then asks for position, playing and
 * sounding state. The Disc fixture writes tracks 2, 3 and 5 and opens the disc before each of its
 * tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound/silent_devices.h"
#include "support/game_folder.h"
#include "support/sound_files.h"

namespace zurik {
namespace {

// A disc of tracks 2 (1 s), 3 (0.5 s) and 5 (0.8 s); 1 and 4 are missing.
struct Disc : testing::Test {
  test::GameFolder folder;
  uint64_t now = 0;
  // Both lambdas read the fixture's own members at each call, so assigning now moves the drive's
  // clock without any real waiting.
  SilentCd cd{[this] { return now; }, [this] { return folder.Path(); }};
  void SetUp() override {
    folder.WriteRaw("track02.wav", test::WaveOfLength(1000));
    folder.WriteRaw("track03.wav", test::WaveOfLength(500));
    folder.WriteRaw("track05.wav", test::WaveOfLength(800));
    ASSERT_TRUE(cd.Open());
  }
};

TEST_F(Disc, PlaysOnFromTrackToTrackPassingMissingOnesAndStopsAtTheEnd) {
  // The count is the highest track number found, so the missing tracks 1 and 4 are counted too.
  EXPECT_EQ(cd.TrackCount(), 5);
  ASSERT_TRUE(cd.Seek({2, 0}));
  ASSERT_TRUE(cd.Play());
  // Track 2 sounds at once; tracks 3 and 5 each after their two seconds of silence, in which the
  // drive already reports them; track 4 is passed over.
  const struct {
    // t is the clock in ms, at the expected position, and next the expected TimeToNextChange, with
    // 0 for none. For example, track 2 lasts 1000 ms, so at 1000 the drive reports 3:0 in silence
    // until 3000; track 3 ends at 3500, and track 5's silence runs to 5500.
    uint64_t t;
    CdPosition at;
    bool playing, sounding;
    uint32_t next;
  } steps[] = {{400, {2, 400}, true, true, 600}, {1000, {3, 0}, true, false, 2000},
               {2999, {3, 0}, true, false, 1},   {3000, {3, 0}, true, true, 500},
               {3499, {3, 499}, true, true, 1},  {3500, {5, 0}, true, false, 2000},
               {5500, {5, 0}, true, true, 800},  {6299, {5, 799}, true, true, 1},
               {6300, {6, 0}, false, false, 0},  // past the last track: the track after it
               {9000, {6, 0}, false, false, 0}};
  for (const auto& s : steps) {
    now = s.t;
    EXPECT_EQ(cd.Position(), s.at) << s.t;
    EXPECT_EQ(cd.Playing(), s.playing) << s.t;
    EXPECT_EQ(cd.Sounding().has_value(), s.sounding) << s.t;
    // value_or(0) turns "no next change" into 0, which the steps past the end expect.
    EXPECT_EQ(cd.TimeToNextChange().value_or(0), s.next) << s.t;
  }
  // At 6:0 there is no track 6, so Play refuses.
  EXPECT_FALSE(cd.Play()) << "nothing left to play at the end of the disc";
}

TEST_F(Disc, StopsWhereItIsAndPlaysOnFromThere) {
  ASSERT_TRUE(cd.Seek({3, 100}));
  ASSERT_TRUE(cd.Play());
  now = 300;
  EXPECT_EQ(cd.Sounding(), (CdPosition{3, 400}));
  // At 300, 300 ms after the seek to 3:100, the drive is at 3:400; Stop keeps that place while the
  // clock runs on.
  cd.Stop();
  now = 5000;
  EXPECT_EQ(cd.Position(), (CdPosition{3, 400}));
  EXPECT_FALSE(cd.Sounding().has_value());
  // Playing again at 5000 leaves 100 ms of track 3, so by 5100 the drive is in the silence before
  // track 5.
  ASSERT_TRUE(cd.Play());
  now = 5100;
  EXPECT_EQ(cd.Position(), (CdPosition{5, 0}));
  cd.Stop();  // in the silence before track 5: stopped at its start
  ASSERT_TRUE(cd.Play());
  // After a stop in that silence, Play sounds track 5 at once, with no new two seconds of silence.
  EXPECT_EQ(cd.Sounding(), (CdPosition{5, 0}));
  EXPECT_TRUE(cd.Seek({2, 0})) << "a seek stops the music";
  now = 6000;
  EXPECT_EQ(cd.Position(), (CdPosition{2, 0}));
}

// A missing track has length zero: only ms 0 can be sought and it cannot be played. A position
// equal to a track's length (2:1000) is valid, one past it is not, and tracks 0 and 6 lie outside
// the disc.
TEST_F(Disc, AMissingTrackCanBeSoughtButNotPlayed) {
  const struct {
    CdPosition p;
    bool seek, play;
  } cases[] = {{{1, 0}, true, false},     {{4, 0}, true, false},  {{2, 1000}, true, true},
               {{2, 1001}, false, false}, {{6, 0}, false, false}, {{0, 0}, false, false},
               {{4, 1}, false, false}};
  for (const auto& c : cases) {
    // Each case starts from the same stopped seek, so what a previous case played does not carry
    // over.
    ASSERT_TRUE(cd.Seek({5, 0}));
    EXPECT_EQ(cd.Seek(c.p), c.seek) << c.p.track << ":" << c.p.ms;
    if (!c.seek) continue;
    EXPECT_EQ(cd.Play(), c.play) << c.p.track << ":" << c.p.ms;
    cd.Stop();
  }
}

TEST(SilentCd, AFolderWithoutTrackFilesHasNoDisc) {
  test::GameFolder folder;
  SilentCd cd{[] { return uint64_t{0}; }, [&] { return folder.Path(); }};
  EXPECT_FALSE(cd.Open());
  EXPECT_EQ(cd.TrackCount(), 0);
  // A track file in the cd folder, with an underscore and upper-case extension, still counts, and
  // its number 2 sets the count.
  folder.WriteRaw("cd/Track_2.WAV", "not audio");
  ASSERT_TRUE(cd.Open());
  EXPECT_EQ(cd.TrackCount(), 2);
  EXPECT_TRUE(cd.Seek({2, 0}));
  EXPECT_FALSE(cd.Play()) << "a file that cannot be decoded is a track of length zero";
  cd.Close();
  EXPECT_EQ(cd.TrackCount(), 0);
}

// With the clock at 100, Play then Stop at 500 leaves the piece at 400 ms; playing again at 2000
// runs the last 600 ms to 2600. Rewind then Play at 2600 ends at 3600, and a Rewind at 3599
// restarts it to end at 4599.
TEST(SilentMidi, KeepsThePiecesTimeOnTheClock) {
  test::GameFolder folder;
  folder.WriteRaw("a.mid", test::MidiOfLength(1000));
  folder.WriteRaw("text.mid", "no music");
  uint64_t now = 100;
  SilentMidi midi([&] { return now; });
  EXPECT_FALSE(midi.Open(folder.Path() + "text.mid"));
  EXPECT_FALSE(midi.Open(folder.Path() + "gone.mid"));
  midi.Play();
  EXPECT_FALSE(midi.Playing()) << "nothing is open";

  ASSERT_TRUE(midi.Open(folder.Path() + "a.mid"));
  EXPECT_EQ(midi.Length(), 1000u);
  EXPECT_FALSE(midi.Playing());
  midi.Play();
  now = 500;
  midi.Stop();  // at 400 ms of the piece
  now = 2000;
  EXPECT_FALSE(midi.Playing());
  midi.Play();  // plays its last 600 ms
  now = 2599;
  EXPECT_TRUE(midi.Playing());
  now = 2600;
  EXPECT_FALSE(midi.Playing());
  midi.Play();
  EXPECT_FALSE(midi.Playing()) << "at its end a piece has nothing left to play";
  midi.Rewind();
  midi.Play();
  now = 3599;
  EXPECT_TRUE(midi.Playing());
  midi.Rewind();  // while playing: from the start again
  now = 4598;
  EXPECT_TRUE(midi.Playing());
  midi.Close();
  EXPECT_FALSE(midi.Playing());
}

// Play reports only whether the file decodes: a bare "RIFF" header and an absent file both fail.
TEST(SilentWave, PlaysWhatCanBeDecoded) {
  test::GameFolder folder;
  folder.WriteRaw("chime.wav", test::WaveOfLength(200));
  folder.WriteRaw("bad.wav", "RIFF");
  SilentWave wave;
  EXPECT_TRUE(wave.Play(folder.Path() + "chime.wav"));
  EXPECT_FALSE(wave.Play(folder.Path() + "bad.wav"));
  EXPECT_FALSE(wave.Play(folder.Path() + "gone.wav"));
}

}  // namespace
}  // namespace zurik
