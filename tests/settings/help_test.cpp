/*
 * Tests the help menu items. The local page and the home page are passed to the platform's shell
 * opener as "open" commands. The home page address is read from the player's own settings section,
 * with blanks trimmed. A page that cannot be opened produces only a diagnostic, with no message
 * box, and the game goes on.
 */
#include <gtest/gtest.h>

#include "kernel/engine.h"
#include "support/harness.h"

namespace zurik {
namespace {

using test::Harness;

struct HelpGame : Harness {
  // With no settings text, no config folder is set, so the built-in home page is used.
  explicit HelpGame(const std::string& settings = "") {
    if (!settings.empty()) {
      platform.configFolder = folder.Path() + "config/";
      folder.WriteRaw("config/QIRSOFT.INI", settings);
    }
    Play("あ\nEXIT:\n");
  }
};

TEST(Help, TheLocalPageAndTheHomePageGoToTheDesktopsOpener) {
  HelpGame g;
  g.engine->MenuCommand("mnukaihatu");
  g.engine->MenuCommand("mnuWeb");
  EXPECT_EQ(g.platform.shellOpened,
            (std::vector<std::string>{"open index.htm", "open https://zurik.example.org/"}));
  EXPECT_TRUE(g.platform.messages.empty());
}

// The value in the game's section is ignored. The value in the player's section is used with its
// surrounding blanks removed.
TEST(Help, TheHomePageIsTakenFromThePlayersOwnSection) {
  HelpGame g(
      "[ZU_RIK]\r\nHomePage=https://wrong.example/\r\n"
      "[zurik]\r\nHomePage= https://games.example/zurik/ \r\n");
  g.engine->MenuCommand("mnuWeb");
  EXPECT_EQ(g.platform.shellOpened, std::vector<std::string>{"open https://games.example/zurik/"});
}

// When the shell fails, exactly the last diagnostic names the page, the player sees no box, and
// the game keeps running.
TEST(Help, APageThatCannotBeOpenedIsOnlyWrittenDown) {
  HelpGame g;
  g.platform.shellFails = true;
  g.engine->MenuCommand("mnukaihatu");
  EXPECT_TRUE(g.platform.messages.empty());
  ASSERT_FALSE(g.platform.diagnostics.empty());
  EXPECT_EQ(g.platform.diagnostics.back(), "help: cannot open index.htm");
  EXPECT_FALSE(g.engine->Ended());
}

}  // namespace
}  // namespace zurik
