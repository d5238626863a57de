/*
 * Works out the CD a run names and whether that disc image is also the game. It takes --cd, then a
 * scenario path that is an image file, then the lone image in a --game folder without open.scn.
 * Only when the image is the game and a regular file does the disc module prepare it, giving the
 * game folder or an error.
 */
#include "app/disc_arguments.h"

#include <sys/stat.h>

#include <filesystem>

#include "base/text_util.h"
#include "platform/disc/disc_module.h"
#include "platform/files/user_folders.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

// True when any entry's name matches open.scn in any letter case; an unreadable folder gives no
// entries, so false.
bool HoldsStartScenario(const std::string& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (EqualsNoCase(entry.path().filename().string(), "open.scn")) return true;
  return false;
}

bool IsImageFile(const std::string& path) {
  std::error_code ec;
  return IsDiscImageName(path) && fs::is_regular_file(path, ec);
}

}  // namespace

DiscArguments ReadDiscArguments(Options& options, const ProgressShower& progress) {
  DiscArguments d;
  d.named = options.cd;
  if (IsImageFile(options.scenario)) {
    if (!d.named.empty()) {
      d.error = "a disc image is named twice: " + options.scenario + " and --cd " + d.named;
      return d;
    }
    d.named = options.scenario;
    // Cleared so the image path is not also read as a scenario later.
    options.scenario.clear();
  }
  // Without --game a named image is the game; with --game it stays only the CD unless found inside
  // that folder.
  bool imageIsTheGame = options.game.empty();
  if (d.named.empty() && !options.game.empty() && !HoldsStartScenario(options.game)) {
    if (const auto image = ImageInFolder(options.game)) {
      d.named = *image;
      imageIsTheGame = true;
    }
  }
  // An image beside a game folder is only its CD: what is wrong with it is told when the game
  // opens the CD, which then has no disc.
  struct stat st {};
  // A drive is a device node, not a regular file, so it returns here with no game folder and no
  // error.
  if (!imageIsTheGame || d.named.empty() || stat(d.named.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return d;
  DiscModule* discs = Discs();
  if (!discs) {
    d.error = d.named + ": disc images cannot be read without the disc module";
    return d;
  }
  const ImageGame game =
      discs->PrepareImageGame(d.named, XdgCacheHome(), progress ? progress(d.named) : nullptr);
  if (!game.error.empty()) {
    d.error = game.error;
    return d;
  }
  // The image is prepared without error but gives no folder, so there is nothing to play.
  if (game.folder.empty())
    d.error = d.named + ": holds music only, no game files; name the game folder with --game DIR";
  d.gameFolder = game.folder;
  return d;
}

}  // namespace zurik
