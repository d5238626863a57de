/*
 * Loads a shared library on demand. SetFolder and Entry share one mutex, and Entry runs Load only
 * on its first call and keeps the result. Later calls from any thread therefore get the same
 * pointer, or the same nullptr, and a failure is reported only once.
 */
#include "platform/module/program_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "base/std_streams.h"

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
  std::string folder = folder_;
  if (folder.empty()) {
    std::error_code error;
    // executable_ names a link to the running file, so reading it gives the program's path, and
    // its parent is the folder searched.
    folder = std::filesystem::read_symlink(executable_, error).parent_path().string();
    if (error || folder.empty()) {
      StdErr() << "zurik: the program's folder, where " << file_ << " lies, cannot be found ("
               << executable_ << ": " << (error ? error.message() : "no folder") << "); "
               << without_ << '\n';
      return nullptr;
    }
  }
  const std::string path = (std::filesystem::path(folder) / file_).string();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    StdErr() << "zurik: " << dlerror() << "; " << without_ << '\n';
    return nullptr;
  }
  void* function = dlsym(handle, entry_);
  if (!function) {
    StdErr() << "zurik: " << path
             << " is from another build of the program (its interface differs: it has no " << entry_
             << "); " << without_ << '\n';
    // The handle is closed only when the entry is missing; after a successful load it stays open
    // so the returned function stays valid.
    dlclose(handle);
  }
  return function;
}

}  // namespace zurik
