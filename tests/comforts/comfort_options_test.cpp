/*
 * Tests that the comfort switches in the menu reach the settings file only once the player picks
 * them, and that they last across a restart on the same folders. The Skip toggle is not kept, and
 * switching a comfort off writes its key as 0.
 */
#include <gtest/gtest.h>

#include "comfort_game.h"
#include "settings/settings.h"

namespace zurik {
namespace {

using test::ComfortGame;

// Reads the settings file in the game's config folder. A missing file gives an empty string, so
// searching it fails just as it does for an absent key.
std::string SettingsText(ComfortGame& g) {
  return g.platform.ReadFileBytes(g.platform.configFolder + kSettingsFileName).value_or("");
}

TEST(ComfortOptions, NothingIsWrittenForAPlayerWhoNeverChoseAny) {
  ComfortGame g;
  g.Play("一行目\nEXIT:\n");
  g.engine->KeyDown(kKeyCtrl);  // held skip is no choice to keep
  g.engine->KeyUp(kKeyCtrl);
  g.engine->CloseNow();
  const std::string settings = SettingsText(g);
  for (const char* key : {"SkipUnread", "AutoRead", "ReadAloud"})
    EXPECT_EQ(settings.find(key), std::string::npos) << key;
}

TEST(ComfortOptions, ChoicesAreKeptForTheNextStartButNotTheSkipToggle) {
  ComfortGame g;
  g.Play("一行目\nEXIT:\n");
  // mnuSkip is switched on here too, so the restart can show it coming back off while the other
  // two stay on.
  for (const char* item : {"mnuSkipUnread", "mnuReadAloud", "mnuSkip"}) g.engine->MenuCommand(item);
  g.Restart();
  EXPECT_TRUE(g.Checked("mnuSkipUnread"));
  EXPECT_TRUE(g.Checked("mnuReadAloud"));
  EXPECT_FALSE(g.Checked("mnuSkip"));
  // Auto-read was never chosen, so it starts off like any untouched switch.
  EXPECT_FALSE(g.Checked("mnuAutoRead"));
  // Switched off again, the keys say so.
  for (const char* item : {"mnuSkipUnread", "mnuReadAloud"}) g.engine->MenuCommand(item);
  g.Restart();
  EXPECT_FALSE(g.Checked("mnuSkipUnread"));
  EXPECT_FALSE(g.Checked("mnuReadAloud"));
  // Switching a comfort off writes its key with 0 rather than dropping it, so the file still
  // records the player's choice.
  EXPECT_NE(SettingsText(g).find("SkipUnread=0"), std::string::npos);
}

}  // namespace
}  // namespace zurik
