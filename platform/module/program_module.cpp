#include "platform/module/program_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

namespace zurik {

void ProgramModule::SetFolder(const std::string& folder) {
  std::lock_guard lock(mutex_);
  folder_ = folder;
}

void* ProgramModule::Entry() {
  std::lock_guard lock(mutex_);
  if (!tried_) {
    tried_ = true;
    function_ = Load();
  }
  return function_;
}

void* ProgramModule::Load() const {
  std::error_code error;
  const std::string folder =
      folder_.empty()
          ? std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string()
          : folder_;
  const std::string path = (std::filesystem::path(folder) / file_).string();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::cerr << "zurik: " << dlerror() << "; " << without_ << '\n';
    return nullptr;
  }
  void* function = dlsym(handle, entry_);
  if (!function)
    std::cerr << "zurik: " << path << " belongs to another build of the program; " << without_
              << '\n';
  return function;
}

}  // namespace zurik
