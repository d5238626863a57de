// The music as a player hears it: the desktop's real audio path writes its mix through SDL's
// disk driver into a file, which the test reads back. The driver is told to write faster than
// real time, so twenty seconds of music take a few.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "build_paths.h"
#include "game/game.h"
#include "kernel/engine.h"
#include "platform/sound/desktop_sound.h"
#include "platform/audio/soundfont.h"
#include "platform/headless/headless_platform.h"
#include "sound/mci.h"
#include "support/game_folder.h"

namespace zurik {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 44100;
constexpr size_t kMeasuredSamples = 20 * kRate * 2;  // twenty seconds, both channels
// Below this a sample is silence (about -70 dBFS).
constexpr int kSilence = 10;
constexpr int kFullScale = 32767;

const std::string kDemo = ZURIK_PROGRAM_DIR "/";

// The disk driver's output, read back as it grows.
class DiskAudio {
 public:
  explicit DiskAudio(const std::string& file) : file_(file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // Milliseconds between two buffers of 46 ms: about ten times faster than real time.
    setenv("SDL_DISKAUDIODELAY", "4", 1);
  }
  ~DiskAudio() {
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
  }

  // The samples from the first one that is not silence on, once there are `count` of them;
  // nothing when they do not come within a minute.
  std::optional<std::vector<int16_t>> SoundFromItsStart(size_t count) const {
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < limit) {
      const std::vector<int16_t> all = ReadAll();
      size_t first = 0;
      while (first < all.size() && std::abs(all[first]) < kSilence) ++first;
      if (all.size() - first >= count)
        return std::vector<int16_t>(all.begin() + static_cast<std::ptrdiff_t>(first),
                                    all.begin() + static_cast<std::ptrdiff_t>(first + count));
      std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
  }

 private:
  std::vector<int16_t> ReadAll() const {
    std::ifstream in(file_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                        static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    return samples;
  }

  std::string file_;
};

double Rms(const std::vector<int16_t>& samples) {
  double sum = 0;
  for (const int16_t s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size())) / kFullScale;
}

double ShareAbove(const std::vector<int16_t>& samples, double level) {
  const auto over = std::count_if(samples.begin(), samples.end(), [&](int16_t s) {
    return std::abs(static_cast<int>(s)) > level * kFullScale;
  });
  return static_cast<double>(over) / static_cast<double>(samples.size());
}

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (const int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// The demo's CD track 2 as it comes out of the speakers.
std::optional<std::vector<int16_t>> CdTrackHeard(const std::string& output) {
  DiskAudio disk(output);
  DesktopSound sound([] { return kDemo; }, "");
  Mci mci;
  for (const char* command :
       {"open cdaudio shareable", "seek cdaudio to 02:00:00:00", "play cdaudio"})
    if (mci.Send(sound, command).code != 0) return std::nullopt;
  return disk.SoundFromItsStart(kMeasuredSamples);
}

TEST(MusicLevel, TheTitleThemeIsAsLoudAsTheCdMusicAndTheWindowGoesOnWhileTheSoundfontLoads) {
  if (!FindSoundFont("")) GTEST_SKIP() << "no General MIDI soundfont on this machine";
  ASSERT_TRUE(std::filesystem::exists(kDemo + "title.mid")) << "the demo is built";
  test::GameFolder work;

  std::optional<std::vector<int16_t>> midi;
  {
    DiskAudio disk(work.Path() + "midi.raw");
    HeadlessPlatform platform;
    platform.programFolder = kDemo;
    platform.echoDiagnostics = false;
    DesktopSound sound([] { return kDemo; }, "");
    platform.sound = &sound;
    Game engine(platform);
    engine.Start("");
    // The title opens after the opening's waits, then plays its theme.
    const auto played = [&] {
      for (const std::string& c : platform.mciCommands)
        if (c == "play midifile") return true;
      return false;
    };
    for (int tick = 0; tick < 1000 && !played(); ++tick) {
      platform.now += engine.timerGranularity;
      engine.PumpTimers();
    }
    ASSERT_TRUE(played());
    ASSERT_FALSE(sound.Now().synthesizer) << "the MIDI command returned before the soundfont";
    // The window's clock goes on while the soundfont loads: the title's text types out and the
    // game's music timer hears that the piece plays.
    const int framesBefore = platform.framesPresented;
    Mci& mci = engine.Part<Mci>();
    EXPECT_EQ(mci.Send(sound, "status midifile mode").reply, "playing");
    int ticksWhileLoading = 0;
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (!sound.Now().synthesizer && std::chrono::steady_clock::now() < limit) {
      platform.now += engine.timerGranularity;
      engine.PumpTimers();
      ++ticksWhileLoading;
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(sound.Now().synthesizer) << "the soundfont loaded";
    EXPECT_GT(ticksWhileLoading, 0);
    EXPECT_GT(platform.framesPresented, framesBefore) << "frames were shown while it loaded";
    midi = disk.SoundFromItsStart(kMeasuredSamples);
    engine.CloseNow();
  }
  ASSERT_TRUE(midi) << "the title theme is heard";

  const std::optional<std::vector<int16_t>> cd = CdTrackHeard(work.Path() + "cd.raw");
  ASSERT_TRUE(cd) << "the CD track is heard";

  const double midiDb = 20 * std::log10(Rms(*midi));
  const double cdDb = 20 * std::log10(Rms(*cd));
  EXPECT_NEAR(midiDb, cdDb, 3.0) << "RMS of the title theme and of CD track 2, dBFS";
  // Nothing reaches full scale, and the soft clip above 0.8 of it bends only the odd peak: it
  // guards the mix, it does not set the music's level.
  EXPECT_LT(Peak(*midi), kFullScale) << "the MIDI music's loudest sample";
  EXPECT_LT(ShareAbove(*midi, 0.8), 0.001) << "share of the samples in the soft clip";
}

}  // namespace
}  // namespace zurik
