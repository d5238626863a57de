#pragma once
#include <optional>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/graphics_library_loader.h"
#include "platform/files/path_resolver.h"
#include "platform/files/user_folders.h"
#include "port/platform.h"

namespace zurik {

// The services both platforms take from the local disk: finding scenario names, reading files,
// attributes, writing the game's own files, and loading the graphics library.
class DiskPlatform : public Platform {
 public:
  const VorelApi* LoadGraphicsLibrary(const std::string& path) override {
    return library_.Load(path);
  }
  std::string GraphicsLibraryName() override { return kGraphicsLibraryFile; }

  std::optional<std::string> FindFile(const std::string& folder, const std::string& name) override {
    return files_.Find(folder, name);
  }
  std::optional<std::string> ReadFileBytes(const std::string& path) override {
    return ReadWholeFile(path);
  }
  std::optional<std::vector<std::string>> ListFolder(const std::string& folder) override {
    return FolderNames(folder);
  }
  std::optional<uint32_t> GetAttributes(const std::string& path) override {
    return FileAttributes(path);
  }
  bool SetAttributes(const std::string& path, uint32_t attributes) override {
    return SetFileAttributes(path, attributes);
  }
  std::optional<DateTime> FileWriteTime(const std::string& path) override {
    return LocalWriteTime(path);
  }
  bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) override {
    return ReplaceFileAtomically(path, bytes, error);
  }
  // Chosen at the first call, so the saves never move to another folder in the middle of a run.
  std::string SaveFolder() override {
    if (saveFolder_.empty())
      saveFolder_ = ChooseSaveFolder(GameFolder(), GameFolderWritable(), DataHome());
    return saveFolder_;
  }
  std::string PlayerDataFolder() override { return GameDataFolder(GameFolder(), DataHome()); }

 protected:
  virtual bool GameFolderWritable() { return MayWriteGameFolder(GameFolder()); }
  virtual std::string DataHome() { return XdgDataHome(); }

 private:
  PathResolver files_;
  GraphicsLibraryLoader library_;
  std::string saveFolder_;
};

}  // namespace zurik
