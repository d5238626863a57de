/*
 * Checks that the volume levels stored in QIRSOFT.INI reach the sound devices and the two volume
 * menus at start. It also checks that a menu choice reaches the devices at once and is written
 * back on close, and that a level the player never changed leaves no key behind. VolumeDevices
 * wraps the headless devices, forwards the three device accessors and records each SetVolumes
 * pair. VolumeRun installs it as the platform's sound and points the config folder into the game
 * folder before the game starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kernel/menu.h"
#include "sound/volumes.h"
#include "support/harness.h"

namespace zurik {
namespace {

using test::Harness;

// The headless devices, noting every volume they are given.
struct VolumeDevices : SoundDevices {
  explicit VolumeDevices(SoundDevices& inner) : inner(inner) {}
  MidiSequencer& Midi() override { return inner.Midi(); }
  CdDrive& Cd() override { return inner.Cd(); }
  WavePlayer& Wave() override { return inner.Wave(); }
  // Each call is recorded instead of forwarded, so the silent devices never receive a volume.
  void SetVolumes(int music, int effects) override { given.emplace_back(music, effects); }
  SoundDevices& inner;
  std::vector<std::pair<int, int>> given;
};

struct VolumeRun : Harness {
  // Built from the base's platform before the constructor body runs, so its address can be
  // installed there.
  VolumeDevices devices{platform.silentSound};
  std::string config;
  explicit VolumeRun(const std::string& stored) {
    // This must be set before Start so that the start-up volumes reach the recorder.
    platform.sound = &devices;
    config = folder.Path() + "config/";
    platform.configFolder = config;
    // WriteRaw creates the config subfolder along with the file.
    folder.WriteRaw("config/QIRSOFT.INI", stored);
    folder.WriteScenario("open.scn", "あ\n");
  }
  std::string Stored() const {
    std::ifstream in(config + "QIRSOFT.INI", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The checked level of one volume menu, or -1 when none is checked.
  int CheckedLevel(const std::string& menu) {
    int checked = -1;
    for (const MenuItem& item : FindMenuItem(engine->menus, menu)->items)
      if (item.checked) {
        EXPECT_EQ(checked, -1) << menu << ": one level at a time";
        // The level is the number after the menu's name: mnuMusicVolume25 gives 25.
        checked = std::stoi(item.name.substr(menu.size()));
      }
    return checked;
  }
};

// An empty file or a missing key gives 100. So do out-of-range values (150, -1) and text that is
// not a whole number ("abc", "30x").
TEST(Volumes, TheStoredLevelsReachTheDevicesAndTheMenuAndUnusableOnesAreFullVolume) {
  struct Case {
    const char* stored;
    int music, effects;
  } cases[] = {
      {"", 100, 100},
      {"[zurik]\nMusicVolume=50\nEffectsVolume=0\n", 50, 0},
      {"[zurik]\nMusicVolume=25\n", 25, 100},
      {"[zurik]\nMusicVolume=150\nEffectsVolume=-1\n", 100, 100},
      {"[zurik]\nMusicVolume=abc\nEffectsVolume=30x\n", 100, 100},
  };
  for (const Case& c : cases) {
    VolumeRun run(c.stored);
    run.Start();
    ASSERT_FALSE(run.devices.given.empty()) << c.stored;
    // Only the last pair given is compared, since start-up may set the volumes more than once.
    EXPECT_EQ(run.devices.given.back(), std::make_pair(c.music, c.effects)) << c.stored;
    EXPECT_EQ(run.CheckedLevel("mnuMusicVolume"), c.music) << c.stored;
    EXPECT_EQ(run.CheckedLevel("mnuEffectsVolume"), c.effects) << c.stored;
    run.engine->CloseNow();
  }
}

TEST(Volumes, AChoiceSoundsAtOnceAndIsKeptForTheNextStart) {
  std::string stored;
  {
    VolumeRun run("[ZU_RIK]\nName=x\n");
    run.Start();
    run.engine->MenuCommand("mnuMusicVolume25");
    EXPECT_EQ(run.devices.given.back(), std::make_pair(25, 100));
    run.engine->MenuCommand("mnuEffectsVolume0");
    EXPECT_EQ(run.devices.given.back(), std::make_pair(25, 0));
    EXPECT_EQ(run.CheckedLevel("mnuMusicVolume"), 25);
    EXPECT_EQ(run.CheckedLevel("mnuEffectsVolume"), 0);
    run.engine->CloseNow();
    // The file is read only after CloseNow, because that is when the choice is written.
    stored = run.Stored();
  }
  VolumeRun next(stored);
  next.Start();
  EXPECT_EQ(next.devices.given.back(), std::make_pair(25, 0));
}

TEST(Volumes, APlayerWhoNeverTurnedThemDownFindsNoKeyOfOurs) {
  VolumeRun untouched("[ZU_RIK]\nName=x\n");
  untouched.Start();
  untouched.engine->MenuCommand("mnuMusicVolume100");
  untouched.engine->CloseNow();
  // Choosing 100 when no level was ever stored writes no Volume key at all.
  EXPECT_EQ(untouched.Stored().find("Volume"), std::string::npos) << untouched.Stored();

  // Back to full volume after a choice: the key stays and says so.
  VolumeRun changedBack("[zurik]\nEffectsVolume=50\n");
  changedBack.Start();
  changedBack.engine->MenuCommand("mnuEffectsVolume100");
  changedBack.engine->CloseNow();
  EXPECT_NE(changedBack.Stored().find("EffectsVolume=100"), std::string::npos)
      << changedBack.Stored();
  // Only the key that was changed is written; the untouched music level still gets no key.
  EXPECT_EQ(changedBack.Stored().find("MusicVolume"), std::string::npos) << changedBack.Stored();
}

}  // namespace
}  // namespace zurik
