// The desktop's real sound devices under SDL's dummy audio driver, which plays in real time into
// nothing: each test waits, with a generous limit, for what it expects to sound.
#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/desktop_sound.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/soft_clip.h"
#include "platform/audio/soundfont.h"
#include "platform/headless/headless_platform.h"
#include "game/game.h"
#include "kernel/engine.h"
#include "sound/mci.h"
#include "sound/sound.h"
#include "support/game_folder.h"
#include "support/sound_files.h"
#include "support/sound_watch.h"

namespace zurik {
namespace {

using namespace std::chrono_literals;

using test::WaitFor;

// Every test starts on SDL's dummy driver; setenv overwrites, so tests that switch to a missing
// driver do not leak that setting into the next test.
struct DummyAudio : testing::Test {
  test::GameFolder folder;
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(DummyAudio, AShortMidiPlaysEndsAndLoopsThroughTheTimer) {
  HeadlessPlatform platform;
  platform.programFolder = folder.Path();
  platform.echoDiagnostics = false;
  DesktopSound sound([&] { return folder.Path(); }, "");
  platform.sound = &sound;
  folder.WriteRaw("short.mid", test::MidiOfLength(400, 72));
  folder.WriteScenario("open.scn", "MIDI:short.mid\nあ\n");
  // The game folder holds a MIDI file: the soundfont loads before the first MIDI command.
  sound.PreloadMidi();
  // Without a soundfont on the machine the test still checks the timer's commands, but skips
  // waiting for the synthesizer and the loudness check.
  const bool soundfont = FindSoundFont("").has_value();
  if (soundfont) {
    ASSERT_TRUE(WaitFor([&] { return sound.Now().synthesizer; }));
  }
  Game engine(platform);
  engine.Start("");
  // Moving the platform clock on by one timer step and pumping the timers lets the scenario reach
  // its MIDI line, shown by the last MCI command sent.
  platform.now += engine.timerGranularity;
  engine.PumpTimers();
  ASSERT_EQ(platform.mciCommands.back(), "play midifile");
  float loudest = 0;
  std::vector<std::string> modes;  // what the timer saw and did, each change once
  // The music timer by hand, as the window's clock would run it.
  const auto tick = [&] {
    loudest = std::max(loudest, sound.Now().midiPeak);
    const size_t before = platform.mciCommands.size();
    tmrMidiChk_Timer(engine);
    for (size_t i = before; i < platform.mciCommands.size(); ++i) {
      const std::string& command = platform.mciCommands[i];
      const std::string seen =
          command == "status midifile mode" ? platform.mciResults[i].reply : command;
      if (modes.empty() || modes.back() != seen) modes.push_back(seen);
    }
    return modes.size() >= 4;
  };
  ASSERT_TRUE(WaitFor(tick));
  // The piece plays, ends, is restarted from the start by the timer, and plays again: one full
  // loop.
  EXPECT_EQ(modes,
            (std::vector<std::string>{"playing", "stopped", "play midifile from 0", "playing"}));
  if (soundfont) {
    EXPECT_GT(loudest, 0.001f) << "FluidSynth renders the note into the mix";
  }
  engine.CloseNow();
}

TEST_F(DummyAudio, TheMusicVolumeTurnsTheMidiDownAndUp) {
  if (!FindSoundFont("")) GTEST_SKIP() << "no General MIDI soundfont on this machine";
  folder.WriteRaw("long.mid", test::MidiOfLength(20000, 72));
  DesktopSound sound([&] { return folder.Path(); }, "");
  // Music volume 0 with the second volume at 100; the synthesizer still runs, as the wait below
  // requires.
  sound.SetVolumes(0, 100);
  ASSERT_TRUE(sound.Midi().Open(folder.Path() + "long.mid"));
  sound.Midi().Play();
  ASSERT_TRUE(WaitFor([&] { return sound.Now().synthesizer; }));
  std::this_thread::sleep_for(300ms);
  sound.Now();  // forgets what came before the wait
  // This second window holds only what was rendered after the reset, all of it at volume 0.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(sound.Now().midiPeak, 0.0f) << "silent at volume 0";
  sound.SetVolumes(100, 100);
  EXPECT_TRUE(WaitFor([&] { return sound.Now().midiPeak > 0.001f; })) << "heard at full volume";
}

TEST_F(DummyAudio, TheDiscPlaysItsTracksOneAfterTheOther) {
  for (int n = 1; n <= 2; ++n)
    folder.WriteRaw("track0" + std::to_string(n) + ".wav", test::WaveOfLength(200, 200.0f * n));
  DesktopSound sound([&] { return folder.Path(); }, "");
  Mci mci;
  // The disc is opened, positioned on track 1 and played through MCI commands, as a game would
  // send them.
  ASSERT_EQ(mci.Send(sound, "open cdaudio shareable").code, 0);
  ASSERT_EQ(mci.Send(sound, "seek cdaudio to 01:00:00:00").code, 0);
  ASSERT_EQ(mci.Send(sound, "play cdaudio").code, 0);
  // Follows the drive until it reports track "3"; only two track files exist, so the disc runs out
  // there, after playing both files in order.
  const test::CdHeard heard = test::FollowCd(sound, mci, "3");
  ASSERT_TRUE(heard.reached);
  // The stream is quiet between two files: for the two seconds of silence before a track.
  EXPECT_TRUE(WaitFor([&] { return sound.Now().cdFile.empty(); })) << "silent at the disc's end";
  EXPECT_EQ(heard.files, (std::vector<std::string>{folder.Path() + "track01.wav",
                                                   folder.Path() + "track02.wav"}));
  EXPECT_EQ(heard.tracks, (std::vector<std::string>{"1", "2", "3"}));
  // The device is still open right at the disc's end; closing comes only after a longer silence.
  EXPECT_TRUE(sound.Now().device);
}

// An open device wakes the program for every buffer, so it closes after a silence and opens
// again for the next sound of any kind, which then sounds as before. The rest comes some seconds
// after the silence begins, later on a busy machine.
constexpr auto kRestWait = 30s;

TEST_F(DummyAudio, TheDeviceClosesAfterASilenceAndOpensForTheNextSound) {
  folder.WriteRaw("chime.wav", test::WaveOfLength(100, 880));
  folder.WriteRaw("track02.wav", test::WaveOfLength(3000, 220));
  DesktopSound sound([&] { return folder.Path(); }, "");
  ASSERT_TRUE(sound.Wave().Play(folder.Path() + "chime.wav"));
  EXPECT_TRUE(sound.Now().device);
  ASSERT_TRUE(WaitFor([&] { return !sound.Now().device; }, kRestWait))
      << "still open after the silence";

  // A second wave after the rest reopens the device at once and is the one reported as playing.
  ASSERT_TRUE(sound.Wave().Play(folder.Path() + "chime.wav"));
  EXPECT_TRUE(sound.Now().device);
  EXPECT_EQ(sound.Now().waveFile, folder.Path() + "chime.wav");
  ASSERT_TRUE(WaitFor([&] { return !sound.Now().device; }, kRestWait));

  Mci mci;
  ASSERT_EQ(mci.Send(sound, "open cdaudio shareable").code, 0);
  // The same reopening holds for the drive: seeking to track 2 plays track02.wav, and stopping it
  // lets the device rest again.
  ASSERT_EQ(mci.Send(sound, "seek cdaudio to 02:00:00:00").code, 0);
  ASSERT_EQ(mci.Send(sound, "play cdaudio").code, 0);
  EXPECT_TRUE(sound.Now().device);
  EXPECT_TRUE(WaitFor([&] { return sound.Now().cdFile == folder.Path() + "track02.wav"; }));
  ASSERT_EQ(mci.Send(sound, "stop cdaudio").code, 0);
  ASSERT_TRUE(WaitFor([&] { return !sound.Now().device; }, kRestWait));
}

TEST_F(DummyAudio, TheDeviceClosesAfterTheMusicAndOpensWhenItPlaysOn) {
  if (!FindSoundFont("")) GTEST_SKIP() << "no General MIDI soundfont on this machine";
  folder.WriteRaw("short.mid", test::MidiOfLength(3000, 72));
  DesktopSound sound([&] { return folder.Path(); }, "");
  ASSERT_TRUE(sound.Midi().Open(folder.Path() + "short.mid"));
  sound.Midi().Play();
  EXPECT_TRUE(sound.Now().device);
  EXPECT_TRUE(WaitFor([&] { return sound.Now().midiPeak > 0.001f; })) << "the MIDI piece is heard";
  sound.Midi().Stop();
  ASSERT_TRUE(WaitFor([&] { return !sound.Now().device; }, kRestWait));
  sound.Midi().Play();
  EXPECT_TRUE(sound.Now().device) << "playing on opens the device again";
  // Clears the peak, so the wait below counts only sound made after the device reopened.
  sound.Now();
  EXPECT_TRUE(WaitFor([&] { return sound.Now().midiPeak > 0.001f; })) << "and is heard again";
}

TEST_F(DummyAudio, ANewWaveReplacesTheOneThatPlays) {
  folder.WriteRaw("chime.wav", test::WaveOfLength(2000, 880));
  folder.WriteRaw("door.wav", test::WaveOfLength(2000, 110));
  // A file holding only "RIFF" cannot be played, so Play returns false and the door sound keeps
  // playing.
  folder.WriteRaw("bad.wav", "RIFF");
  DesktopSound sound([&] { return folder.Path(); }, "");
  ASSERT_TRUE(sound.Wave().Play(folder.Path() + "chime.wav"));
  EXPECT_EQ(sound.Now().waveFile, folder.Path() + "chime.wav");
  ASSERT_TRUE(sound.Wave().Play(folder.Path() + "door.wav"));
  EXPECT_EQ(sound.Now().waveFile, folder.Path() + "door.wav");
  EXPECT_FALSE(sound.Wave().Play(folder.Path() + "bad.wav"));
  EXPECT_EQ(sound.Now().waveFile, folder.Path() + "door.wav") << "a bad file changes nothing";
  sound.Wave().Stop();
  // After Stop no wave is reported at all.
  EXPECT_EQ(sound.Now().waveFile, "");
}

TEST_F(DummyAudio, TheGameStillEndsWhenTheSystemTellsItTo) {
  folder.WriteRaw("chime.wav", test::WaveOfLength(200));
  DesktopSound sound([&] { return folder.Path(); }, "");
  ASSERT_TRUE(sound.Wave().Play(folder.Path() + "chime.wav"));
  ASSERT_TRUE(sound.Now().device);
  for (int signal : {SIGINT, SIGTERM}) {
    // Passing nullptr as the new action only reads the current one: with the device open, SIGINT
    // and SIGTERM must still have their default disposition, so the process ends on them.
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
  }
}

TEST_F(DummyAudio, WithoutAnAudioDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
  // An unknown driver name makes opening the device fail for this whole test.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  folder.WriteRaw("chime.wav", test::WaveOfLength(200));
  folder.WriteRaw("a.mid", test::MidiOfLength(100));
  DesktopSound sound([&] { return folder.Path(); }, "");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(sound.Wave().Play(folder.Path() + "chime.wav"));
  EXPECT_TRUE(sound.Wave().Play(folder.Path() + "chime.wav"));
  ASSERT_TRUE(sound.Midi().Open(folder.Path() + "a.mid"));
  sound.Midi().Play();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(sound.Now().device);
  // find and rfind agree only when the message appears exactly once; the next line checks that it
  // appears at all.
  EXPECT_EQ(said.find("plays silently"), said.rfind("plays silently")) << said;
  EXPECT_NE(said.find("plays silently"), std::string::npos) << said;
  EXPECT_TRUE(sound.Midi().Playing()) << "the piece keeps its time all the same";
  // The piece ends on its own clock even though nothing is heard.
  EXPECT_TRUE(WaitFor([&] { return !sound.Midi().Playing(); }));
}

// A device that cannot be opened (another program holds it, the sound server is starting
// again) leaves the sound silent only until it can: each sound tries again, and the failure is
// told once for each run of failures, whether at the first sound or on waking from a rest.
TEST_F(DummyAudio, ADeviceThatCannotBeOpenedIsTriedAgainAtTheNextSound) {
  AudioOutput output;
  // AudioOutput is driven directly here, with a callback that always answers true.
  output.StartResting([] { return true; });
  testing::internal::CaptureStderr();
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Two failures in a row form one run of failures, so they should produce one message between
  // them.
  EXPECT_FALSE(output.Ready());
  EXPECT_FALSE(output.Ready());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(output.Ready()) << "the next sound finds the device";
  const int rate = output.Frequency();
  EXPECT_GT(rate, 0);
  // The result is only asserted after stderr is read back, so an early return cannot leave stderr
  // captured.
  const bool rested = WaitFor([&] { return !output.IsOpen(); }, 30s);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(output.Ready()) << "waking fails";
  EXPECT_FALSE(output.Ready());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(output.Ready()) << "and the next sound opens it again";
  // Reopening after the rest yields the same output rate as the first opening.
  EXPECT_EQ(output.Frequency(), rate);
  output.StopResting();
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(rested) << "still open after the silence";
  size_t told = 0;
  // Counts the occurrences, starting each search one past the last match so the same match is not
  // found twice.
  for (size_t at = said.find("plays silently"); at != std::string::npos;
       at = said.find("plays silently", at + 1))
    ++told;
  // Two: one for the failures before the first opening and one for those on waking.
  EXPECT_EQ(told, 2u) << said;
}

// The drive plays on in silence without a device, and its next track tries the device again.
TEST_F(DummyAudio, ACdPlayedWhileThereIsNoDeviceIsHeardFromTheNextTrackOnceThereIsOne) {
  folder.WriteRaw("track01.wav", test::WaveOfLength(300));
  folder.WriteRaw("track02.wav", test::WaveOfLength(3000));
  // The device is missing from the start, so the short first track plays silently and the longer
  // second one has time to be heard.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  DesktopSound sound([&] { return folder.Path(); }, "");
  Mci mci;
  testing::internal::CaptureStderr();
  ASSERT_EQ(mci.Send(sound, "open cdaudio shareable").code, 0);
  ASSERT_EQ(mci.Send(sound, "seek cdaudio to 01:00:00:00").code, 0);
  ASSERT_EQ(mci.Send(sound, "play cdaudio").code, 0);
  EXPECT_FALSE(sound.Now().device);
  // The first track has been tried by then (were it not, it would be heard: no harm).
  std::this_thread::sleep_for(100ms);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The driver is back by the time track02 begins, so that track finds the device.
  EXPECT_TRUE(WaitFor([&] { return sound.Now().cdFile == folder.Path() + "track02.wav"; }));
  // Ends the capture that was begun above; its text is not checked.
  testing::internal::GetCapturedStderr();
}

// The synthesizer renders at the device's rate, so without a device it waits for one.
TEST_F(DummyAudio, MidiOpenedWhileThereIsNoDeviceIsHeardOnceThereIsOne) {
  if (!FindSoundFont("")) GTEST_SKIP() << "no General MIDI soundfont on this machine";
  folder.WriteRaw("long.mid", test::MidiOfLength(20000, 72));
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  DesktopSound sound([&] { return folder.Path(); }, "");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(sound.Midi().Open(folder.Path() + "long.mid"));
  sound.Midi().Play();
  EXPECT_FALSE(sound.Now().device);
  testing::internal::GetCapturedStderr();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Opening and playing again after the driver is back is what opens the device; the earlier Play
  // found none.
  ASSERT_TRUE(sound.Midi().Open(folder.Path() + "long.mid"));
  sound.Midi().Play();
  EXPECT_TRUE(sound.Now().device);
  EXPECT_TRUE(WaitFor([&] { return sound.Now().midiPeak > 0.001f; })) << "the piece is heard";
}

TEST_F(DummyAudio, ASoundfontThatCannotBeLoadedLeavesTheMusicSilentAndSaysSoOnce) {
  folder.WriteRaw("broken.sf2", "RIFF not really a soundfont");
  folder.WriteRaw("a.mid", test::MidiOfLength(100));
  folder.WriteRaw("b.mid", test::MidiOfLength(100));
  // The second constructor argument names the soundfont; this file has a RIFF header but nothing a
  // synthesizer can load.
  DesktopSound sound([&] { return folder.Path(); }, folder.Path() + "broken.sf2");
  testing::internal::CaptureStderr();
  for (const char* piece : {"a.mid", "b.mid"}) {
    ASSERT_TRUE(sound.Midi().Open(folder.Path() + piece)) << piece;
    sound.Midi().Play();
    EXPECT_TRUE(sound.Midi().Playing()) << piece << ": the piece keeps its time all the same";
    EXPECT_TRUE(WaitFor([&] { return !sound.Midi().Playing(); })) << piece;
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(sound.Now().synthesizer);
  EXPECT_NE(said.find("broken.sf2 cannot be loaded"), std::string::npos) << said;
  // Both pieces tried the same soundfont, yet the failure is reported only once, and by its file
  // name.
  EXPECT_EQ(said.find("cannot be loaded"), said.rfind("cannot be loaded")) << said;
}

TEST(SoundFont, TheNamedOneComesFirstThenTheVariableThenTheSystems) {
  test::GameFolder folder;
  folder.WriteRaw("option.sf2", "x");
  folder.WriteRaw("variable.sf2", "x");
  const std::string option = folder.Path() + "option.sf2";
  const std::string variable = folder.Path() + "variable.sf2";
  setenv(kSoundFontVariable, variable.c_str(), 1);
  // An existing named file wins over the variable.
  EXPECT_EQ(FindSoundFont(option), option);
  testing::internal::CaptureStderr();
  // A named file that does not exist falls back to the variable and is reported on stderr by name.
  EXPECT_EQ(FindSoundFont(folder.Path() + "gone.sf2"), variable);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("gone.sf2"), std::string::npos);
  EXPECT_EQ(FindSoundFont(""), variable);
  unsetenv(kSoundFontVariable);
  // With the variable unset, whatever the system offers, if anything, must not be the variable's
  // file.
  const auto found = FindSoundFont("");
  if (found) {
    EXPECT_NE(*found, variable);
  }
}

TEST(SoftClip, BendsLoudSamplesBelowFullScaleAndLeavesTheRest) {
  float last = -2;
  // The curve must stay strictly inside (-1, 1), never decrease, and leave every |x| ≤ 0.8
  // unchanged.
  for (float x = -4; x <= 4; x += 0.01f) {
    const float y = SoftClip(x);
    EXPECT_LT(std::fabs(y), 1.0f) << x;
    EXPECT_GE(y, last) << x;
    if (std::fabs(x) <= 0.8f) {
      EXPECT_EQ(y, x);
    }
    last = y;
  }
  // Just past the knee the output still rises by about the input's step, so the slope stays near 1
  // there.
  EXPECT_NEAR(SoftClip(0.801f) - 0.8f, 0.001f, 2e-5) << "no kink at the knee";
  // -1.0 comes out near -0.9 of full scale (-29490 / 32768), since it is bent first; 0.5 lies
  // below the knee and scales plainly to 0.5 × 32768 = 16384.
  EXPECT_EQ(ToSample16(-1.0f), -29490) << "full scale is bent, not cut";
  EXPECT_EQ(ToSample16(0.5f), 16384);
}

}  // namespace
}  // namespace zurik
