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
  // `executable` is the link to the running program (tests name another).
  ProgramModule(const char* file, const char* entry, const char* without,
                const char* executable = "/proc/self/exe")
      : file_(file), entry_(entry), without_(without), executable_(executable) {}

  // Where to look for the module; set once at start. Unset, it is looked for beside the
  // executable; when the executable cannot be found the module is not loaded at all, rather than
  // looked for by its bare name on the library path, where another build's may lie.
  void SetFolder(const std::string& folder);
  // The entry function, loaded at the first call (from any thread); nullptr when the module or
  // its entry is missing (a module of another build has another entry), which is said once on
  // standard error.
  void* Entry();

 private:
  void* Load() const;

  const char* file_;
  const char* entry_;
  const char* without_;
  const char* executable_;
  std::mutex mutex_;
  std::string folder_;
  bool tried_ = false;
  void* function_ = nullptr;
};

}  // namespace zurik
