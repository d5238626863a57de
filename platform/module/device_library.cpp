#include "platform/module/device_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <mutex>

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

std::string ExecutableFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.parent_path().string();
}

DeviceModule* Load() {
  std::string folder = Folder().empty() ? ExecutableFolder() : Folder();
  const std::string path = (std::filesystem::path(folder) / kDeviceModuleFile).string();
  // Never closed: its devices and threads live until the program ends.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::cerr << "zurik: " << dlerror() << "; the game plays without sound and game pads\n";
    return nullptr;
  }
  const auto entry = reinterpret_cast<DeviceModuleEntry>(dlsym(handle, kDeviceModuleEntry));
  if (!entry) {
    std::cerr << "zurik: " << path
              << " belongs to another build of the program; the game plays without sound and "
                 "game pads\n";
    return nullptr;
  }
  return entry();
}

}  // namespace

void SetDeviceModuleFolder(const std::string& folder) {
  std::lock_guard lock(Lock());
  Folder() = folder;
}

DeviceModule* Devices() {
  std::lock_guard lock(Lock());
  static bool tried = false;
  static DeviceModule* module = nullptr;
  if (!tried) {
    tried = true;
    module = Load();
  }
  return module;
}

}  // namespace zurik
