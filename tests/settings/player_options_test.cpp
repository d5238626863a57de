/*
 * Tests the player's display options: scaling mode, filter and window scale. They are read from
 * and written to the player's own "zurik" section, never the game's section, and are reflected in
 * the platform's scaling and the menu checks. ReadScaling and WriteScaling work on an in-memory
 * ProfileFile. OptionsRun writes a stored settings file and a scenario; after Start and CloseNow,
 * Stored and SectionStored read the file back to see what was saved.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "display/player_options.h"
#include "settings/profile_file.h"
#include "settings/settings.h"
#include "kernel/menu.h"
#include "support/harness.h"
#include "display/display.h"

namespace zurik {
namespace {

using test::Harness;

// Section, key and value names match regardless of letter case. An unknown value or a window scale
// that is 0, 9 or not a number falls back to the default, and the default Scaling{} is Fit, sharp,
// scale 1. Scale 8 is still accepted.
TEST(PlayerOptions, ReadsOurSectionWithDefaultsForWhatIsMissingOrUnknown) {
  struct Case {
    const char* file;
    Scaling expected;
  } cases[] = {
      {"", {}},
      {"[zurik]\nScaling=stretch\nFilter=smooth\nWindowScale=3\n", {ScaleMode::Stretch, true, 3}},
      {"[ZURIK]\nscaling = WHOLE\nfilter=Sharp\n", {ScaleMode::WholeMultiples, false, 1}},
      {"[zurik]\nScaling=huge\nFilter=blurry\nWindowScale=9\n", {}},
      {"[zurik]\nWindowScale=0\n", {}},
      {"[zurik]\nWindowScale=abc\n", {}},
      {"[zurik]\nWindowScale=8\n", {ScaleMode::Fit, false, 8}},
      // The game's own section never holds ours.
      {"[ZU_RIK]\nScaling=stretch\nWindowScale=2\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadScaling(ProfileFile(c.file)), c.expected) << c.file;
}

// Every combination of mode, filter and scale from 1 to 8 reads back unchanged. The written keys
// never land in the game's own section.
TEST(PlayerOptions, WrittenChoicesReadBackTheSame) {
  for (ScaleMode mode : {ScaleMode::Fit, ScaleMode::WholeMultiples, ScaleMode::Stretch})
    for (bool smooth : {false, true})
      for (int scale : {1, 4, 8}) {
        const Scaling s{mode, smooth, scale};
        ProfileFile file("[ZU_RIK]\r\nName=x\r\n");
        WriteScaling(file, s);
        // Parses the written bytes afresh, as the next run would, instead of reading the edited
        // object.
        EXPECT_EQ(ReadScaling(ProfileFile(file.Bytes())), s);
        EXPECT_EQ(file.Read("ZU_RIK", "Scaling"), std::nullopt);
      }
}

struct OptionsRun : Harness {
  std::string config;
  explicit OptionsRun(const std::string& stored) {
    config = folder.Path() + "config/";
    platform.configFolder = config;
    folder.WriteRaw("config/QIRSOFT.INI", stored);
    folder.WriteScenario("open.scn", "あ\n");
  }
  // Reads the file in binary so that line ends arrive exactly as written.
  Scaling Stored() const {
    std::ifstream in(config + "QIRSOFT.INI", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return ReadScaling(ProfileFile(s.str()));
  }
  bool SectionStored() const {
    std::ifstream in(config + "QIRSOFT.INI", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str().find("[zurik]") != std::string::npos;
  }
  // The menu item is dereferenced without a check, so a wrong item name fails the test by
  // crashing.
  bool Checked(const char* item) { return FindMenuItem(engine->menus, item)->checked; }
};

// The stored choices set the platform scaling and check one item in each group. Menu changes show
// at once and are what CloseNow stores.
TEST(PlayerOptions, TheStoredChoicesReachTheWindowAndTheMenu) {
  OptionsRun run("[zurik]\nScaling=whole\nFilter=smooth\nWindowScale=2\n");
  run.Start();
  const Scaling expected{ScaleMode::WholeMultiples, true, 2};
  EXPECT_EQ(run.platform.scaling, expected);
  for (const char* on : {"mnuScaleWhole", "mnuFilterSmooth", "mnuWindowScale2"})
    EXPECT_TRUE(run.Checked(on)) << on;
  for (const char* off : {"mnuScaleFit", "mnuScaleStretch", "mnuFilterSharp", "mnuWindowScale1"})
    EXPECT_FALSE(run.Checked(off)) << off;

  run.engine->MenuCommand("mnuScaleStretch");
  run.engine->MenuCommand("mnuFilterSharp");
  EXPECT_EQ(run.platform.scaling, (Scaling{ScaleMode::Stretch, false, 2})) << "shown at once";
  EXPECT_TRUE(run.Checked("mnuScaleStretch"));
  EXPECT_FALSE(run.Checked("mnuScaleWhole"));
  run.engine->CloseNow();
  EXPECT_EQ(run.Stored(), (Scaling{ScaleMode::Stretch, false, 2}));
}

// A window scale given on the command line overrides the stored 3 and is itself stored. Without
// one, the stored value is used.
TEST(PlayerOptions, AWindowScaleFromTheCommandLineIsUsedAndStored) {
  struct Case {
    std::optional<int> argument;
    int used;
  } cases[] = {{std::nullopt, 3}, {1, 1}, {5, 5}};
  for (const Case& c : cases) {
    OptionsRun run("[zurik]\nWindowScale=3\n");
    run.engine->Part<DisplayState>().windowScaleArgument = c.argument;
    run.Start();
    EXPECT_EQ(run.platform.scaling.windowScale, c.used);
    run.engine->CloseNow();
    EXPECT_EQ(run.Stored().windowScale, c.used);
  }
}

// A file with only the game's section gets no player section at exit. Once a player section
// exists, it is written again even when every choice is back to the default.
TEST(PlayerOptions, APlayerWhoNeverChoseFindsNoSectionOfOurs) {
  OptionsRun untouched("[ZU_RIK]\nName=x\n");
  untouched.Start();
  untouched.engine->CloseNow();
  EXPECT_FALSE(untouched.SectionStored());

  // Back to the defaults after a choice: the section stays and says so.
  OptionsRun changedBack("[zurik]\nScaling=stretch\n");
  changedBack.Start();
  changedBack.engine->MenuCommand("mnuScaleFit");
  changedBack.engine->CloseNow();
  EXPECT_TRUE(changedBack.SectionStored());
  EXPECT_EQ(changedBack.Stored(), Scaling{});
}

}  // namespace
}  // namespace zurik
