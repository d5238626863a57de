#include <dlfcn.h>

#include <cstdio>

#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>

#include "platform/disc/disc_module.h"
#include "platform/sound/track_files.h"
#include "platform/sound/track_files_disc.h"

namespace zurik {

namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::string& Folder() {
  static std::string folder;
  return folder;
}

DiscModule* Load() {
  std::error_code error;
  const std::string folder =
      Folder().empty()
          ? std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string()
          : Folder();
  const std::string path = (std::filesystem::path(folder) / kDiscModuleFile).string();
  // Never closed: the discs it makes live until the program ends.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::cerr << "zurik: " << dlerror() << "; the game cannot read CDs or disc images\n";
    return nullptr;
  }
  const auto entry = reinterpret_cast<DiscModuleEntry>(dlsym(handle, kDiscModuleEntry));
  if (!entry) {
    std::cerr << "zurik: " << path << " belongs to another build of the program\n";
    return nullptr;
  }
  return entry();
}

}  // namespace

void SetDiscModuleFolder(const std::string& folder) {
  std::lock_guard lock(Lock());
  Folder() = folder;
}

DiscModule* Discs() {
  std::lock_guard lock(Lock());
  static bool tried = false;
  static DiscModule* module = nullptr;
  if (!tried) {
    tried = true;
    module = Load();
  }
  return module;
}

DiscInserter ChooseDisc(std::string named, std::function<std::string()> gameFolder,
                        bool scanDrives) {
  auto told = std::make_shared<bool>(false);
  return [named = std::move(named), gameFolder = std::move(gameFolder), scanDrives,
          told]() -> std::unique_ptr<CdDisc> {
    if (!named.empty()) {
      DiscModule* discs = Discs();
      if (!discs) return nullptr;
      std::string error;
      auto disc = discs->OpenDisc(named, error);
      if (!disc && !*told) std::cerr << error << "; the game has no CD\n";
      *told = true;
      return disc;
    }
    if (auto files = InsertTrackFiles(gameFolder())) return files;
    if (!scanDrives) return nullptr;
    // Only a game without track files looks into the drives, and loads the module for it.
    DiscModule* discs = Discs();
    const std::string drive = discs ? discs->FirstAudioDrive() : std::string();
    if (drive.empty()) return nullptr;
    std::string error;
    return discs->OpenDisc(drive, error);
  };
}

std::string Minutes(uint32_t ms) {
  const uint32_t s = ms / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%u:%02u.%03u", s / 60, s % 60, ms % 1000);
  return text;
}

std::optional<DiscReport> DescribeTrackFiles(const std::string& gameFolder) {
  const auto files = FindTrackFiles(gameFolder);
  if (files.empty()) return std::nullopt;
  DiscReport report;
  report.source = "track files";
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
    if (!scanDrives) return {};
  }
  DiscModule* discs = Discs();
  if (!discs) {
    DiscReport report;
    report.problem = std::string("the disc module ") + kDiscModuleFile + " cannot be loaded";
    return report;
  }
  return discs->DescribeDisc(named, gameFolder, scanDrives);
}

}  // namespace zurik
