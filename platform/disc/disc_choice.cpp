/*
 * Chooses where the game's CD comes from and describes that choice for the doctor, loading the
 * disc module only when a named disc or a drive scan needs it. Module() holds the one
 * ProgramModule of the process, and Discs() gets the module's DiscModule through its exported
 * entry. ChooseDisc returns an inserter that is called at each opening of the CD device and checks
 * the named disc, then the track files, then the drives. DescribeDiscSource walks the same order
 * to build its report.
 */
#include <filesystem>
#include <memory>

#include "base/std_streams.h"
#include "platform/disc/disc_module.h"
#include "platform/disc/drive_presence.h"
#include "platform/module/program_module.h"
#include "platform/sound/track_files.h"
#include "platform/sound/track_files_disc.h"

namespace zurik {

namespace {

// The function-local static is built on first use, so nothing about the module is touched until
// something asks for it.
ProgramModule& Module() {
  static ProgramModule module(kDiscModuleFile, kDiscModuleEntry,
                              "the game cannot read CDs or disc images");
  return module;
}

}  // namespace

void SetDiscModuleFolder(const std::string& folder) {
  Module().SetFolder(folder);
}

DiscModule* Discs() {
  void* entry = Module().Entry();
  // A null entry means the module could not be loaded. Otherwise the entry is cast to the exported
  // function's type and called.
  return entry ? reinterpret_cast<DiscModuleEntry>(entry)() : nullptr;
}

DiscInserter ChooseDisc(std::string named, std::function<std::string()> gameFolder,
                        bool scanDrives) {
  // This flag is shared by every copy of the inserter, so a named disc that fails is reported only
  // once, however often the CD is opened.
  auto told = std::make_shared<bool>(false);
  return [named = std::move(named), gameFolder = std::move(gameFolder), scanDrives,
          told]() -> std::unique_ptr<CdDisc> {
    if (!named.empty()) {
      DiscModule* discs = Discs();
      if (!discs) return nullptr;
      std::string error;
      auto disc = discs->OpenDisc(named, error);
      if (!disc && !*told) StdErr() << error << "; the game has no CD\n";
      *told = true;
      return disc;
    }
    // gameFolder is called at each opening, so the current game folder is the one searched.
    if (auto files = InsertTrackFiles(gameFolder())) return files;
    // Only a game without track files looks into the drives, and loads the module for it
    // where there may be one.
    if (!scanDrives || !OpticalDriveMayBePresent()) return nullptr;
    DiscModule* discs = Discs();
    const std::string drive = discs ? discs->FirstAudioDrive() : std::string();
    // An empty drive also covers a module that could not be loaded; in that case discs is never
    // dereferenced.
    if (drive.empty()) return nullptr;
    std::string error;
    return discs->OpenDisc(drive, error);
  };
}

std::optional<DiscReport> DescribeTrackFiles(const std::string& gameFolder) {
  const auto files = FindTrackFiles(gameFolder);
  if (files.empty()) return std::nullopt;
  DiscReport report;
  report.source = "track files";
  // This counts the files found, not the highest track number.
  report.tracks = static_cast<int>(files.size());
  TrackFilesDisc tracks(files);
  for (const auto& [number, path] : files) {
    const std::string ext = std::filesystem::path(path).extension().string();
    report.trackList += "\n  track " + std::to_string(number) + ": " +
                        std::filesystem::path(path).filename().string() + " (" +
                        (ext.empty() ? ext : ext.substr(1)) + "), " +
                        Minutes(tracks.TrackLength(number));
  }
  return report;
}

DiscReport DescribeDiscSource(const std::string& named, const std::string& gameFolder,
                              bool scanDrives) {
  if (named.empty()) {
    if (auto files = DescribeTrackFiles(gameFolder)) return *files;
    // With no name, no track files and no scan, the report keeps its defaults: source "none" and
    // no tracks.
    if (!scanDrives) return {};
  }
  DiscModule* discs = Discs();
  if (!discs) {
    DiscReport report;
    report.problem = std::string("the disc module ") + kDiscModuleFile + " cannot be loaded";
    return report;
  }
  // named may be empty here; the module then looks into the drives.
  return discs->DescribeDisc(named, scanDrives);
}

}  // namespace zurik
