#pragma once
#include <string>

#include "port/vorel32.h"

namespace zurik {

// The graphics library's file, beside the executable (or in the installation's library folder).
inline constexpr const char* kGraphicsLibraryFile = "libvorel32.so";

// The graphics library loaded at run time from its file, as the program finds it beside the
// executable. The routines stay valid while this object lives.
class GraphicsLibraryLoader {
 public:
  GraphicsLibraryLoader() = default;
  ~GraphicsLibraryLoader();
  GraphicsLibraryLoader(const GraphicsLibraryLoader&) = delete;
  GraphicsLibraryLoader& operator=(const GraphicsLibraryLoader&) = delete;

  // The library's routines, or nothing when the file cannot be loaded or lacks one of them.
  // A second call gives what the first one loaded.
  const VorelApi* Load(const std::string& path);

 private:
  void* handle_ = nullptr;
  VorelApi api_{};
  bool loaded_ = false;
};

}  // namespace zurik
