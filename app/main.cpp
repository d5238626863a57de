#include <unistd.h>

#include <QApplication>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>

#include "base/std_streams.h"
#include "app/install_layout.h"
#include "app/disc_arguments.h"
#include "app/options.h"
#include "platform/desktop/copy_progress_window.h"
#include "platform/desktop/desktop_main.h"
#include "platform/disc/cache/copy_progress.h"
#include "platform/disc/cache/disc_cache.h"
#include "platform/disc/disc_module.h"
#include "platform/files/graphics_library_loader.h"
#include "platform/files/user_folders.h"
#include "platform/module/device_library.h"
#include "platform/tools/tools_module.h"

namespace {

// The folder of the executable: the graphics library and, by default, the game lie there.
// The folder the program's libraries and modules are loaded from. Where the system cannot say
// (no /proc), the current folder must not stand in for it: whatever lies there would be loaded.
std::optional<std::string> ExecutableFolder() {
  char buf[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::nullopt;
  const std::string path(buf, static_cast<size_t>(n));
  return path.substr(0, path.find_last_of('/') + 1);
}

std::string AsFolder(std::string dir) {
  if (dir.empty()) return dir;
  if (dir[0] != '/') {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd)) dir = std::string(cwd) + "/" + dir;
  }
  if (dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  zurik::Options options;
  try {
    options = zurik::ParseOptions(argc, argv);
  } catch (const std::exception& err) {
    zurik::StdErr() << "zurik: " << err.what() << '\n' << zurik::kUsage;
    return 2;
  }
  if (options.help) {
    zurik::StdOut() << zurik::kUsage << '\n' << zurik::kHelp;
    return 0;
  }
  if (options.version) {
    zurik::StdOut() << zurik::kVersion;
    return 0;
  }
  if (options.clearCache) {
    const std::string discs = zurik::DiscCacheFolder(zurik::XdgCacheHome());
    const zurik::CacheClearing cleared = zurik::ClearDiscCache(discs);
    zurik::StdOut() << "zurik: removed " << cleared.removed << " cop"
                    << (cleared.removed == 1 ? "y" : "ies") << " of disc images ("
                    << (cleared.bytes + 500000) / 1000000 << " MB) from " << discs << '\n';
    if (cleared.kept > 0)
      zurik::StdOut() << "zurik: kept " << cleared.kept << " that a running game plays\n";
    return 0;
  }
  // The language named for this run, if any.
  const std::optional<std::string> language =
      options.language.empty() ? std::nullopt : std::optional(options.language);
  // A folder given where a scenario path may stand is the game to play: the desktop's file
  // manager starts the program so with a game folder.
  std::error_code ec;
  if (options.game.empty() && std::filesystem::is_directory(options.scenario, ec)) {
    options.game = options.scenario;
    options.scenario.clear();
  }
  const auto executableFolder = ExecutableFolder();
  if (!executableFolder) {
    zurik::StdErr() << "zurik: the program's own folder cannot be found (/proc/self/exe cannot be "
                       "read), so its libraries cannot be loaded\n";
    return 2;
  }
  const zurik::ProgramFolders folders =
      zurik::LocateProgramFolders(*executableFolder, zurik::kGraphicsLibraryFile);
  const std::string programFolder = folders.program;
  zurik::SetDeviceModuleFolder(programFolder);
  zurik::SetDiscModuleFolder(programFolder);
  // The window's application is made before the first copy of an image's files, so a long copy
  // shows its progress in a window; the other ways to run tell it on standard error.
  const bool desktop =
      !options.check && !options.doctor && !options.headless && !options.extractText;
  std::unique_ptr<QApplication> desktopApp;
  if (desktop) desktopApp = zurik::MakeDesktopApplication(argc, argv);
  const auto progress = [desktop](const std::string& image) {
    return desktop ? zurik::ProgressWindow(image) : zurik::ProgressLine(zurik::StdErr(), image);
  };
  // The game's CD, and the game folder a disc image brings.
  const zurik::DiscArguments disc = zurik::ReadDiscArguments(options, progress);
  if (!disc.error.empty()) {
    zurik::StdErr() << "zurik: " << disc.error << '\n';
    return 2;
  }
  if (!disc.gameFolder.empty()) options.game = disc.gameFolder;
  const std::string gameFolder = options.game.empty() ? folders.game : AsFolder(options.game);
  const std::string configFolder = AsFolder(options.config);

  if (!desktop) {
    zurik::ToolRun run;
    run.kind = options.check         ? zurik::ToolKind::Check
               : options.extractText ? zurik::ToolKind::ExtractText
               : options.doctor      ? zurik::ToolKind::Doctor
                                     : zurik::ToolKind::Runner;
    run.argc = argc;
    run.argv = argv;
    run.programFolder = programFolder;
    run.playedGameFolder = zurik::PlayedGameFolder(gameFolder, programFolder);
    run.discNamed = disc.named;
    run.language = language;
    run.json = options.json;
    run.output = options.output;
    run.merge = options.merge;
    run.doctor.programFolder = programFolder;
    run.doctor.gameFolder = run.playedGameFolder;
    run.doctor.configFolder = configFolder;
    run.doctor.soundFont = options.soundFont;
    run.doctor.cd = disc.named;
    zurik::RunnerOptions& r = run.runner;
    r.programFolder = programFolder;
    r.gameFolder = gameFolder;
    r.configFolder = configFolder;
    r.inputPath = options.input;
    r.logPath = options.log;
    r.seed = options.seed;
    r.timerMs = options.timerMs;
    r.checkFrames = options.checkFrames;
    r.everyTick = options.everyTick;
    r.scale = options.scale;
    r.language = language;
    r.scenario = options.scenario;
    r.timeLimitSeconds = options.timeLimitSeconds;
    r.picturesFolder = options.pictures;
    return zurik::RunTool(run);
  }
  zurik::DesktopOptions d;
  d.programFolder = programFolder;
  d.gameFolder = gameFolder;
  d.configFolder = configFolder;
  d.scenario = options.scenario;
  d.timerMs = options.timerMs;
  d.scale = options.scale;
  d.language = language;
  d.soundFont = options.soundFont;
  d.disc = zurik::ChooseDisc(
      disc.named, [f = zurik::PlayedGameFolder(gameFolder, programFolder)] { return f; }, true);
  return zurik::RunDesktop(argc, argv, d);
}
