// The desktop's real audio path under SDL's dummy driver, which plays in real time into nothing:
// an image's audio tracks read sector by sector and played by SDL2_mixer as the CD.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "disc/disc_images.h"
#include "platform/audio/audio_output.h"
#include "platform/sound/desktop_sound.h"
#include "platform/audio/pcm_rwops.h"
#include "platform/disc/disc.h"
#include "platform/disc/disc_audio.h"
#include "platform/disc/disc_game.h"
#include "sound/mci.h"
#include "support/sound_watch.h"

namespace zurik {
namespace {

using namespace std::chrono_literals;

using test::WaitFor;

// Runs before each test body, so the AudioOutput and DesktopSound built there open SDL's dummy
// driver; the 1 overwrites any driver the environment already names.
struct DummyAudio : testing::Test {
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// The same tests run once per image form that test::ImageForms() lists, and each instance is named
// by FormName.
struct DummyAudioOfEachForm : DummyAudio, testing::WithParamInterface<ImageForm> {};

INSTANTIATE_TEST_SUITE_P(Forms, DummyAudioOfEachForm, testing::ValuesIn(test::ImageForms()),
                         [](const auto& info) { return test::FormName(info.param); });

// Track 2 holds the 2 s pregap of track 3 after its own second.
TEST_P(DummyAudioOfEachForm, TheMixerSeesEachTrackWithItsLength) {
  AudioOutput output;
  ASSERT_TRUE(output.Ready());
  std::string error;
  auto disc = Disc::Open(test::ImagesIn(GetParam()).game, error);
  ASSERT_TRUE(disc) << error;
  DiscMusic music(*disc);
  // Track 2's 3.0 s is its 1 s tone plus the 2 s pregap of track 3; track 3 ends the disc, so its
  // length is its 0.6 s alone.
  for (const auto& [track, seconds] : {std::pair{2, 3.0}, std::pair{3, 0.6}}) {
    // The track's samples are wrapped as a WAV stream for SDL2_mixer, and the final 1 lets the
    // mixer free that stream along with the music.
    Mix_Music* piece = Mix_LoadMUSType_RW(PcmAsWavFile(music.OpenTrack(track)), MUS_WAV, 1);
    ASSERT_TRUE(piece) << Mix_GetError();
    // 0.001 s is well under one sector (1/75 s), so a sector too many or too few fails.
    EXPECT_NEAR(Mix_MusicDuration(piece), seconds, 0.001) << "track " << track;
    Mix_FreeMusic(piece);
  }
}

TEST_F(DummyAudio, TheImagesTracksPlayOneAfterTheOtherToTheDiscsEnd) {
  const std::string cue = test::Images().gameCue;
  DesktopSound sound([] { return std::string("/nonexistent/"); }, "");
  sound.SetDiscInserter(ChooseDisc(
      cue, [] { return std::string("/nonexistent/"); }, false));
  Mci mci;
  ASSERT_EQ(mci.Send(sound, "open cdaudio shareable").code, 0);
  EXPECT_EQ(mci.Send(sound, "status cdaudio number of tracks").reply, "3");
  // The position names track 2 at its start, so playing begins after the data track.
  ASSERT_EQ(mci.Send(sound, "seek cdaudio to 02:00:00:00").code, 0);
  ASSERT_EQ(mci.Send(sound, "play cdaudio").code, 0);
  // The CD is followed until the reported track is "4", one past the disc's three.
  const test::CdHeard heard = test::FollowCd(sound, mci, "4");
  ASSERT_TRUE(heard.reached);
  EXPECT_TRUE(WaitFor([&] { return sound.Now().cdFile.empty(); })) << "silent at the disc's end";
  EXPECT_EQ(heard.files, (std::vector<std::string>{cue + " track 2", cue + " track 3"}));
  EXPECT_EQ(heard.tracks, (std::vector<std::string>{"2", "3", "4"}));
  EXPECT_TRUE(sound.Now().device);
  ASSERT_EQ(mci.Send(sound, "seek cdaudio to 01:00:00:00").code, 0);
  EXPECT_NE(mci.Send(sound, "play cdaudio").code, 0) << "the data track cannot be played";
}

}  // namespace
}  // namespace zurik
