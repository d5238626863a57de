#pragma once
#include <mutex>
#include <string>

namespace zurik {

// A module of the program's own (a shared library with one exported entry function), loaded with
// `dlopen` at the first call of Entry from the program folder, and never closed: what it makes
// lives until the program ends.
class ProgramModule {
 public:
  // `without` says what the game does without the module ("the game plays silently").
  ProgramModule(const char* file, const char* entry, const char* without)
      : file_(file), entry_(entry), without_(without) {}

  // Where to look for the module; set once at start. Unset, it is looked for beside the
  // executable.
  void SetFolder(const std::string& folder);
  // The entry function, loaded at the first call (from any thread); nullptr when the module or
  // its entry is missing, which is said once on standard error.
  void* Entry();

 private:
  void* Load() const;

  const char* file_;
  const char* entry_;
  const char* without_;
  std::mutex mutex_;
  std::string folder_;
  bool tried_ = false;
  void* function_ = nullptr;
};

}  // namespace zurik
