/*
 * Checks screenshots: how ScreenshotFileName and GameNameForFiles build a file name from the game
 * folder and the time, and that F12 in a TextGame writes the composed frame as a PNG into the
 * platform's pictures folder. It also checks that a folder that cannot be written leads to one
 * message box and a diagnostic while the story goes on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/keys.h"
#include "comforts/screenshot.h"
#include "platform/files/screenshot_file.h"
#include "support/image_match.h"
#include "support/pictures.h"
#include "text/text_game.h"

namespace zurik::test {
namespace {

namespace fs = std::filesystem;

TEST(Screenshot, FileNamesCarryTheGameAndTheTime) {
  const DateTime when{2026, 1, 31, 8, 5, 9};
  // The format is name_YYYY-MM-DD_HH-MM-SS.png, and a count given as the third argument goes
  // before .png as _2.
  EXPECT_EQ(ScreenshotFileName("夕凪", when), "夕凪_2026-01-31_08-05-09.png");
  EXPECT_EQ(ScreenshotFileName("夕凪", when, 2), "夕凪_2026-01-31_08-05-09_2.png");
  const std::vector<std::pair<std::string, std::string>> folders = {
      {"/games/Zu Rik/", "Zu Rik"},
      {"/games/夕凪の坂", "夕凪の坂"},
      {"/", "zurik"},
      {"/games/a:b*c?\"<>|\\d/", "a_b_c______d"},
      {"/games/.hidden/", "_hidden"},
      {"/games/tab\there/", "tab_here"},
  };
  for (const auto& [folder, name] : folders) EXPECT_EQ(GameNameForFiles(folder), name) << folder;
}

// F12 writes the frame as shown into the pictures folder, never over an earlier picture.
TEST(Screenshot, F12SavesTheFrameAsShown) {
  TextGame g;
  g.platform.picturesFolder = g.folder.Path() + "pictures/";
  g.PlayThrough({"写真を撮ります"});
  // The two seconds advanced show as 00-00-02 in the expected names below.
  g.Advance(2000);
  const Image shown = g.engine->ComposeFrame();
  g.engine->KeyDown(kKeyF12);
  // Both presses fall in the same second, so the second picture is only told apart by its _2
  // suffix.
  g.engine->KeyDown(kKeyF12);
  const std::string game = GameNameForFiles(g.engine->globals.gAppPath);
  const std::string first = g.platform.picturesFolder + game + "_2000-01-01_00-00-02.png";
  const std::string second = g.platform.picturesFolder + game + "_2000-01-01_00-00-02_2.png";
  ASSERT_TRUE(fs::exists(first));
  ASSERT_TRUE(fs::exists(second));
  EXPECT_SAME_IMAGE(LoadPng(first), shown);
  EXPECT_SAME_IMAGE(LoadPng(second), shown);
  // A successful save shows no message box.
  EXPECT_TRUE(g.platform.messages.empty());
  // The key is not the game's: the story still waits.
  EXPECT_EQ(g.engine->window.mTypePos, -1);
}

TEST(Screenshot, AFolderThatCannotBeWrittenIsToldAndTheGameGoesOn) {
  TextGame g;
  // A plain file sits where the folder should be, so writing the picture into it fails.
  g.platform.picturesFolder = g.folder.Path() + "not-a-folder";
  std::ofstream(g.platform.picturesFolder) << "a file in its place";
  g.PlayThrough({"写真を撮ります", "続き"});
  // The queued Ok answers the one message box that the failure raises.
  g.platform.answers.push_back(MsgAnswer::Ok);
  g.engine->KeyDown(kKeyF12);
  ASSERT_EQ(g.MessageTexts().size(), 1u);
  // Only the message's first line is compared, since the lines after it may carry details of the
  // failure.
  EXPECT_EQ(g.MessageTexts()[0].substr(0, g.MessageTexts()[0].find('\n')),
            "スクリーンショットを保存できませんでした。");
  ASSERT_FALSE(g.platform.diagnostics.empty());
  EXPECT_NE(g.platform.diagnostics.back().find("screenshot not saved"), std::string::npos);
  EXPECT_FALSE(g.engine->Ended());
  // GoOn after the failure adds exactly one shown line, proving the story was not halted.
  const size_t before = g.platform.lines.size();
  g.GoOn();
  EXPECT_EQ(g.platform.lines.size(), before + 1);
}

}  // namespace
}  // namespace zurik::test
