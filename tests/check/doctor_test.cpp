// The doctor on a game folder that lacks things: each missing thing comes with its fix.
#include <gtest/gtest.h>

#include <sstream>

#include "base/std_streams.h"
#include "build_paths.h"
#include "platform/doctor/doctor.h"
#include "support/game_folder.h"
#include "support/scoped_env.h"

namespace zurik {
namespace {

// Points StdOut's buffer at a string stream while RunDoctor runs, then restores the saved buffer
// so later output reaches the real stream again. The doctor's exit status comes back through
// `status`, and its printed report is the return value.
std::string DoctorSays(const DoctorOptions& options, int& status) {
  std::ostringstream out;
  std::streambuf* saved = StdOut().rdbuf(out.rdbuf());
  status = RunDoctor(options);
  StdOut().rdbuf(saved);
  return out.str();
}

TEST(Doctor, NamesTheFixForWhatIsMissing) {
  test::GameFolder game;
  game.WriteScenario("a.scn", "GRP:BG\nEXIT:\n");
  game.WritePicture("bg.bmp", Image(4, 4));
  DoctorOptions options;
  // With no such folder, the graphics library cannot be found there, which yields the library
  // finding and its fix.
  options.programFolder = "/nonexistent/zurik-doctor/";
  options.gameFolder = game.Path();
  // The config folder is the game folder, which the test can write to, so the settings line
  // reports QIRSOFT.INI as writable.
  options.configFolder = game.Path();
  int status = 0;
  const std::string said = DoctorSays(options, status);
  EXPECT_EQ(status, 1);
  for (const char* expected : {
           "start scenario: open.scn is not in ",
           "  fix: name the game's folder with --game DIR\n",
           "names matched only by letter case: 1\n  BG.bmp -> bg.bmp\n  fix: rename the files",
           "graphics library: /nonexistent/zurik-doctor/libvorel32.so is missing or cannot be "
           "loaded\n  fix: build the program again",
           "settings: ",
           "QIRSOFT.INI (writable)\n",
       })
    EXPECT_NE(said.find(expected), std::string::npos) << expected << "\nin:\n" << said;
}

// A game installed in the system's data folders (as the packaged demo is) keeps its bookmarks
// in the player's folder, even for root, who could write there.
TEST(Doctor, PutsTheBookmarksOfAGameInTheSystemsFoldersInThePlayersFolder) {
  test::GameFolder data;
  // XDG_DATA_HOME points into the test's folder, so the player's bookmark folder lands where the
  // test can name it.
  test::ScopedEnv home("XDG_DATA_HOME", data.Path().c_str());
  DoctorOptions options;
  options.programFolder = "/nonexistent/zurik-doctor/";
  // A system data folder as the game folder. Only the prefix "share-" of the bookmark folder's
  // name is checked below, not the rest.
  options.gameFolder = "/usr/share/";
  options.configFolder = data.Path();
  int status = 0;
  const std::string said = DoctorSays(options, status);
  const std::string expected = "bookmarks: " + data.Path() + "zurik/saves/share-";
  EXPECT_NE(said.find(expected), std::string::npos) << expected << "\nin:\n" << said;
  // The bookmarks must not be placed under the system folder, even though a privileged run could
  // write there.
  EXPECT_EQ(said.find("bookmarks: /usr/"), std::string::npos) << said;
}

// With all the demo needs at hand (SDL's silent driver stands for the audio device) nothing is
// missing.
TEST(Doctor, ReportsTheDemoAndItsDiscTracks) {
  test::ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  DoctorOptions options;
  // Every folder is the built program's folder, so the graphics library is found at its real path.
  options.programFolder = ZURIK_PROGRAM_DIR "/";
  options.gameFolder = ZURIK_PROGRAM_DIR "/";
  options.configFolder = ZURIK_PROGRAM_DIR "/";
  int status = 0;
  const std::string said = DoctorSays(options, status);
  for (const char* expected :
       {"start scenario: ", "names matched only by letter case: none\n",
        "font ＭＳ ゴシック: ", "CD tracks: 2\n  track 2: track02.", "audio device: dummy, ",
        "graphics library: " ZURIK_PROGRAM_DIR "/libvorel32.so\n"})
    EXPECT_NE(said.find(expected), std::string::npos) << expected << "\nin:\n" << said;
  // Status 0 and no fix line together mean the doctor found nothing missing.
  EXPECT_EQ(status, 0) << said;
  EXPECT_EQ(said.find("fix:"), std::string::npos) << said;
}

}  // namespace
}  // namespace zurik

namespace zurik {
namespace {

// The en file has two entries, one translated and one marked fuzzy, giving "1 of 2 entries
// translated, 1 fuzzy". The de file cannot be parsed, so the doctor names it and points to
// --check.
TEST(Doctor, ListsTheTranslationsFoundWithTheirEntriesAndProblems) {
  test::GameFolder game;
  game.WriteScenario("open.scn", "一行目\n二行目\nEXIT:\n");
  // The empty msgid entry that opens each file, carrying the UTF-8 charset.
  const std::string header =
      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
  game.WriteRaw("translations/en/game.po",
                header + "msgctxt \"open.scn:1\"\nmsgid \"一行目\"\nmsgstr \"The first\"\n\n" +
                    "#, fuzzy\nmsgctxt \"open.scn:2\"\nmsgid \"二行目\"\nmsgstr \"Second\"\n");
  // The msgid's quote never closes, which makes this file unreadable.
  game.WriteRaw("translations/de/kaputt.po", header + "msgctxt \"open.scn:1\"\nmsgid \"一行目\n");
  DoctorOptions options;
  options.programFolder = "/nonexistent/zurik-doctor/";
  options.gameFolder = game.Path();
  options.configFolder = game.Path();
  int status = 0;
  const std::string said = DoctorSays(options, status);
  for (const std::string& expected : {
           "translation en: English, " + game.Path() +
               "translations/en/: 1 of 2 entries translated, 1 fuzzy\n",
           "translation de: Deutsch, " + game.Path() + "translations/de/",
           game.Path() + "translations/de/kaputt.po:",
           std::string("  fix: mend the files named; zurik --check --language de tells more"),
       })
    EXPECT_NE(said.find(expected), std::string::npos) << expected << "\nin:\n" << said;

  test::GameFolder untranslated;
  untranslated.WriteScenario("open.scn", "一行目\nEXIT:\n");
  // Same options, but the game folder has no translations folder; the status left over from the
  // first run is not checked again.
  options.gameFolder = untranslated.Path();
  EXPECT_NE(DoctorSays(options, status).find("translations: none (the original text only)\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zurik
