/*
 * Holds three platform helpers to their rules. PathResolver::Find maps game file names onto files
 * regardless of letter case, backslashes or name encoding. The read-only attribute is read and set
 * through mode bits. ParseInputScript and KeyCodeOf turn script lines into actions.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/files/path_resolver.h"
#include "platform/headless/input_script.h"
#include "port/platform.h"
#include "support/game_folder.h"

namespace zurik {
namespace {

TEST(PathResolver, FindsScenarioNamesAsTheOriginalFileSystemDid) {
  test::GameFolder folder;
  folder.WriteRaw("Data/Rik_1.SCN", "");
  folder.WriteRaw("背景.bmp", "");              // named in UTF-8
  folder.WriteRaw("\x90\x6c\x95\xa8.bmp", "");  // 人物.bmp named in raw Shift_JIS
  folder.WriteRaw("exact.bmp", "");
  folder.WriteRaw("EXACT.BMP", "");
  struct Case {
    std::string name;
    std::optional<std::string> found;
  } cases[] = {
      {"data\\rik_1.scn", "Data/Rik_1.SCN"},
      {"DATA/RIK_1.scn", "Data/Rik_1.SCN"},
      {"背景.BMP", "背景.bmp"},
      {"人物.bmp", "\x90\x6c\x95\xa8.bmp"},
      {"EXACT.BMP", "EXACT.BMP"},  // an exact match wins over a case-insensitive one
      {"exact.bmp", "exact.bmp"},
      {"missing.bmp", std::nullopt},
      {"data\\missing.scn", std::nullopt},
      {"", std::nullopt},
  };
  PathResolver resolver;
  for (const Case& c : cases) {
    const auto found = resolver.Find(folder.Path(), c.name);
    // A found name comes back joined to the folder path in the file's own spelling; a name with no
    // match, the empty one included, gives nullopt.
    EXPECT_EQ(found, c.found ? std::optional(folder.Path() + *c.found) : std::nullopt) << c.name;
  }
}

// Mode 0444 takes the write bits away, which reads as kAttrReadOnly; setting attributes to 0 makes
// them read as 0 again, and a missing file has no attributes at all rather than 0.
TEST(PathResolver, ReadOnlyMeansTheOwnerCannotWrite) {
  test::GameFolder folder;
  folder.WriteRaw("a.sav", "x");
  const std::string path = folder.Path() + "a.sav";
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(FileAttributes(path), kAttrReadOnly);
  ASSERT_TRUE(SetFileAttributes(path, 0));
  EXPECT_EQ(FileAttributes(path), 0u);
  EXPECT_EQ(FileAttributes(folder.Path() + "none.sav"), std::nullopt);
}

TEST(InputScript, ReadsActionsAndRejectsWhatItDoesNotKnow) {
  std::istringstream good(
      "# a comment\n"
      "wait 250\n"
      "click 10 20   # trailing comment\n"
      "\n"
      "key Num1\n"
      "answer cancel\n"
      "shot out.png\n"
      "close\n");
  const auto actions = ParseInputScript(good);
  ASSERT_EQ(actions.size(), 6u);
  EXPECT_EQ(actions[0].verb, "wait");
  EXPECT_EQ(actions[0].x, 250);
  EXPECT_EQ(actions[1].x, 10);
  EXPECT_EQ(actions[1].y, 20);
  EXPECT_EQ(actions[2].text, "Num1");
  EXPECT_EQ(actions[3].text, "CANCEL");
  EXPECT_EQ(actions[5].line, 8);

  // One bad line makes the whole parse throw: an unknown verb, key, menu or answer, a missing or
  // extra argument, a negative wait, or Alt+ with no or an unknown key.
  for (const char* bad : {"jump 1 2", "click 1", "wait -5", "answer maybe", "close now",
                          "key Hyper", "key F13", "menu mnuNothing", "key Alt+", "key Alt+Hyper",
                          "desktop 0 480", "desktop 640", "full-screen maybe", "log-window now"}) {
    std::istringstream in(bad);
    EXPECT_THROW(ParseInputScript(in), std::runtime_error) << bad;
  }
}

// Alt+ is matched in lower case and leaves the key name as written, while the full-screen answer
// is upper-cased like dialog buttons.
TEST(InputScript, ReadsTheDesktopSetUpAndKeysWithAlt) {
  std::istringstream in(
      "desktop 1024 768\nfull-screen Refuse\nlog-window\nkey alt+Enter\nkey F11\n"
      "menu mnuScaleStretch\n");
  const auto a = ParseInputScript(in);
  ASSERT_EQ(a.size(), 6u);
  EXPECT_TRUE(IsDesktopSetup(a[0]) && IsDesktopSetup(a[1]) && IsDesktopSetup(a[2]));
  EXPECT_FALSE(IsDesktopSetup(a[3]));
  EXPECT_EQ(a[0].x, 1024);
  EXPECT_EQ(a[0].y, 768);
  EXPECT_EQ(a[1].text, "REFUSE");
  EXPECT_TRUE(a[3].alt);
  EXPECT_EQ(a[3].text, "Enter");
  EXPECT_FALSE(a[4].alt);
}

TEST(InputScript, DialogActionsNameTheDialogTheTextAndTheButton) {
  const struct {
    const char* line;
    const char* dialog;
    const char* text;
    const char* button;
  } cases[] = {
      {"dialog name 太郎 OK", "name", "太郎", "OK"},
      {"dialog name  山田 太郎  cancel", "name", "山田 太郎", "CANCEL"},
      {"dialog name \" \" OK", "name", " ", "OK"},
      {"dialog name \"\" OK", "name", "", "OK"},
      {"dialog font ＭＳ 明朝 Cancel", "font", "ＭＳ 明朝", "CANCEL"},
      {"dialog about OK", "about", "", "OK"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.line);
    const auto actions = ParseInputScript(in);
    ASSERT_EQ(actions.size(), 1u) << c.line;
    EXPECT_EQ(actions[0].verb, "dialog");
    EXPECT_EQ(actions[0].dialog, c.dialog) << c.line;
    EXPECT_EQ(actions[0].text, c.text) << c.line;
    EXPECT_EQ(actions[0].button, c.button) << c.line;
  }
  for (const char* bad : {"dialog", "dialog name OK", "dialog name 太郎", "dialog name 太郎 Yes",
                          "dialog colour red OK", "dialog about 1.01 OK", "dialog-shot"}) {
    std::istringstream in(bad);
    EXPECT_THROW(ParseInputScript(in), std::runtime_error) << bad;
  }
}

TEST(InputScript, NamesKeysByTheirCodes) {
  const std::pair<const char*, int> keys[] = {
      {"Enter", 13},    {"Space", 32}, {"Up", 38},   {"Down", 40},   {"1", 49},      {"3", 51},
      {"Num1", 97},     {"Num3", 99},  {"a", 65},    {"F1", 112},    {"Escape", 27}, {"esc", 27},
      {"PageDown", 34}, {"ctrl", 17},  {"F12", 123}, {"Return", 13}, {"Hyper", 0}};
  // Codes are Windows virtual-key codes: main-row digits differ from Num digits, a letter gives
  // its upper-case code, Escape and esc share one, and an unknown name gives 0.
  for (const auto& [name, code] : keys) EXPECT_EQ(KeyCodeOf(name), code) << name;
}

}  // namespace
}  // namespace zurik
