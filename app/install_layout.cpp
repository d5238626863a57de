/*
 * Picks the build-tree layout, with the library beside the executable, or the installed layout
 * reached through the relative paths ZURIK_LIBRARY_FROM_BIN and ZURIK_DEMO_FROM_BIN.
 */
#include "app/install_layout.h"

#include <filesystem>

namespace zurik {

namespace fs = std::filesystem;

namespace {

std::string AsFolder(const fs::path& p) {
  std::string s = p.lexically_normal().string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

}  // namespace

ProgramFolders LocateProgramFolders(const std::string& executableFolder,
                                    const std::string& libraryName) {
  const fs::path here(executableFolder);
  const fs::path library = here / ZURIK_LIBRARY_FROM_BIN;
  std::error_code ec;
  // When the library is in neither place, the executable's folder still stands for both.
  if (fs::exists(here / libraryName, ec) || !fs::exists(library / libraryName, ec))
    return {AsFolder(here), AsFolder(here)};
  const fs::path demo = here / ZURIK_DEMO_FROM_BIN;
  // A missing demo folder falls back to the library folder.
  return {AsFolder(library), AsFolder(fs::exists(demo, ec) ? demo : library)};
}

}  // namespace zurik
