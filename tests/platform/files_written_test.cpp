/*
 * Tests atomic file replacement, the choice of XDG and save folders, the system-folder check and
 * whether the headless runner writes a settings file, all against real temporary folders. Small
 * helpers read a file whole, read its permission bits and list a folder. With them each test can
 * check content, mode, and that no temporary file is left behind. Environment variables are set
 * for a block through ScopedEnv.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "build_paths.h"
#include "platform/files/atomic_file.h"
#include "platform/files/user_folders.h"
#include "platform/headless/runner.h"
#include "support/game_folder.h"
#include "support/scoped_env.h"
#include "support/unwritable_files.h"

namespace zurik {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

mode_t Mode(const std::string& path) {
  struct stat st;
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  // Keeps the permission, setuid, setgid and sticky bits, and drops the file-type bits.
  return st.st_mode & 07777;
}

// Only the named files: no temporary file may stay behind.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives no set order, so the list is sorted before it is compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplaceFile, ReplacesTheWholeFileKeepingItsPermissionBits) {
  test::GameFolder dir;
  const std::string path = dir.Path() + "zurik0.sav";
  dir.WriteRaw("zurik0.sav", "old content, longer than the new");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  std::string error;
  // The new content is shorter than the old, so any old tail left behind would show.
  ASSERT_TRUE(ReplaceFileAtomically(path, "new", error)) << error;
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(Mode(path), 0640u);
  // The listing must hold only the expected names, with no temporary file beside the target.
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"libvorel32.so", "zurik0.sav"}));

  // The parent folders don't exist yet and must be made on demand.
  const std::string fresh = dir.Path() + "made/on/demand/QIRSOFT.INI";
  ASSERT_TRUE(ReplaceFileAtomically(fresh, "[ZU_RIK]\r\n", error)) << error;
  EXPECT_EQ(Read(fresh), "[ZU_RIK]\r\n");
  // umask can only be read by setting it, so it is set to 0 and put straight back.
  const mode_t mask = umask(0);
  umask(mask);
  // A new file gets 0666 less the umask; for example, a umask of 022 gives 0644.
  EXPECT_EQ(Mode(fresh), 0666u & ~mask);
}

TEST(ReplaceFile, ALinkStaysALinkToTheReplacedFile) {
  test::GameFolder dir;
  dir.WriteRaw("saves/real.sav", "old");
  fs::create_symlink(dir.Path() + "saves/real.sav", dir.Path() + "zurik1.sav");
  std::string error;
  // Writing through the link must replace the target's content and leave the link itself in place.
  ASSERT_TRUE(ReplaceFileAtomically(dir.Path() + "zurik1.sav", "new", error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir.Path() + "zurik1.sav"));
  EXPECT_EQ(Read(dir.Path() + "saves/real.sav"), "new");
}

TEST(ReplaceFile, ReadOnlyFilesAndFoldersAreLeftAlone) {
  test::GameFolder dir;
  const test::UnwritableFiles files(dir, "locked.sav", "old", "folder.sav");
  for (const std::string& name : {files.readOnly, files.folder}) {
    std::string error;
    // Each failure must leave a message and leave the files untouched.
    EXPECT_FALSE(ReplaceFileAtomically(dir.Path() + name, "new", error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  EXPECT_TRUE(files.LeftAlone());
}

TEST(UserFolders, XdgFoldersFollowTheirVariablesWhenAbsolute) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    ScopedEnv data("XDG_DATA_HOME", "/data/");
    // An absolute value is used with a trailing slash added; a value already ending in a slash is
    // kept as it is.
    EXPECT_EQ(XdgConfigHome(), "/cfg/");
    EXPECT_EQ(XdgDataHome(), "/data/");
  }
  // Relative, empty and unset (nullptr) values all fall back to folders under HOME.
  for (const char* unusable : {"relative/cfg", "", static_cast<const char*>(nullptr)}) {
    ScopedEnv config("XDG_CONFIG_HOME", unusable);
    ScopedEnv data("XDG_DATA_HOME", unusable);
    EXPECT_EQ(XdgConfigHome(), "/home/player/.config/");
    EXPECT_EQ(XdgDataHome(), "/home/player/.local/share/");
  }
}

TEST(UserFolders, AnUnwritableGameKeepsItsSavesInAFolderOfItsOwn) {
  test::GameFolder root;
  const std::string data = root.Path() + "data/";
  const std::string game = root.Path() + "My Game/";
  const std::string other = root.Path() + "other/My Game/";
  // A writable game folder keeps its saves where they are.
  EXPECT_EQ(ChooseSaveFolder(game, true, data), game);

  root.WriteRaw("My Game/ZURIK0.SAV", "from the game");
  root.WriteRaw("My Game/zurik1.sav", "also from the game");
  root.WriteRaw("My Game/open.scn", "not a bookmark");
  const std::string saves = ChooseSaveFolder(game, false, data);
  // The save folder lives under data, named with the game folder's name as a prefix, its space
  // turned into an underscore.
  ASSERT_EQ(saves.rfind(data + "zurik/saves/My_Game-", 0), 0u) << saves;
  // Only the .sav files are copied, with lowercased names; open.scn stays behind.
  EXPECT_EQ(Names(saves), (std::vector<std::string>{"zurik0.sav", "zurik1.sav"}));
  EXPECT_EQ(Read(saves + "zurik0.sav"), "from the game");
  EXPECT_EQ(GameSaveFolder(game, data), saves) << "named alike before anything is made";

  // Saves made since are not overwritten by the game folder's old ones.
  root.WriteRaw(saves.substr(root.Path().size()) + "zurik1.sav", "saved since");
  // Choosing again must not copy old files over saves made since.
  EXPECT_EQ(ChooseSaveFolder(game, false, data), saves);
  EXPECT_EQ(Read(saves + "zurik1.sav"), "saved since");

  fs::create_directories(other);
  // Game folders that share a name but not a path get separate save folders.
  EXPECT_NE(ChooseSaveFolder(other, false, data), saves) << "one folder per game folder";

  root.WriteRaw("blocked", "");
  // `blocked` is a file, so no folder can be made under it.
  EXPECT_EQ(ChooseSaveFolder(game, false, root.Path() + "blocked/"), game)
      << "without a folder of its own the game folder is tried, and writes are reported";
}

TEST(UserFolders, AGameInTheSystemsFoldersIsNeverWrittenEvenWhereItCouldBe) {
  test::GameFolder root;
  fs::create_directory_symlink("/usr/share", root.Path() + "shared");
  fs::create_directory_symlink(root.Path(), root.Path() + "mine");
  const struct {
    std::string folder;
    bool system;
  } cases[] = {
      {"/usr/share/zurik/demo/", true},
      {"/usr/local/share/games/zurik/", true},
      {"/usr/lib/zurik", true},
      {"/usr/games/", true},
      {"/usr", true},
      {"/opt/zurik/demo/", true},
      {"/home/player/../../usr/share/zurik/demo/", true},
      {root.Path() + "shared/zurik/demo/", true},  // through a link into /usr
      {root.Path(), false},
      {root.Path() + "mine/", false},
      {"/home/player/usr/share/game/", false},
      {"/usr2/game/", false},
      {"/optional/game/", false},
      {"/var/games/zurik/", false},
      {"/", false},
  };
  // Paths under /usr and /opt count, after .. and links are resolved. Names that only start alike,
  // such as /usr2 and /optional, don't count, and neither does a link that leads back into the
  // test folder.
  for (const auto& c : cases) EXPECT_EQ(IsSystemFolder(c.folder), c.system) << c.folder;

  EXPECT_TRUE(MayWriteGameFolder(root.Path()));
  EXPECT_TRUE(MayWriteGameFolder(root.Path() + "mine/"));
  root.WriteRaw(kDiscCopyMarker, "game.cue\n");
  // A folder holding the disc-copy marker must not be written.
  EXPECT_FALSE(MayWriteGameFolder(root.Path())) << "a disc image's copy";
  // The machine's own data folder, which root may write, is still never the game's.
  EXPECT_FALSE(MayWriteGameFolder("/usr/share/"));
  // A folder that doesn't exist is not writable either.
  EXPECT_FALSE(MayWriteGameFolder("/nonexistent/zurik-game/"));
}

TEST(Runner, KeepsNoSettingsUnlessAFolderIsNamed) {
  test::GameFolder home;
  home.WriteScenario("game/open.scn", "あ\nEXIT:\n");
  ScopedEnv homeVar("HOME", home.Path().c_str());
  ScopedEnv config("XDG_CONFIG_HOME", (home.Path() + "xdg").c_str());
  RunnerOptions o;
  o.programFolder = ZURIK_PROGRAM_DIR "/";
  o.gameFolder = home.Path() + "game/";
  o.seed = 1;
  // With no configFolder set, QIRSOFT.INI must appear neither in the XDG folder nor in HOME's
  // .config.
  ASSERT_EQ(RunHeadless(o), 0);
  EXPECT_FALSE(fs::exists(home.Path() + "xdg/QIRSOFT.INI"));
  EXPECT_FALSE(fs::exists(home.Path() + ".config/QIRSOFT.INI"));

  o.configFolder = home.Path() + "named/";
  // Once a folder is named, the runner writes its settings there.
  ASSERT_EQ(RunHeadless(o), 0);
  EXPECT_TRUE(fs::exists(home.Path() + "named/QIRSOFT.INI"));
}

}  // namespace
}  // namespace zurik
