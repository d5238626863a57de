/*
 * Wraps two platform queries, adding a trailing '/' to the program folder and refusing empty
 * paths.
 */
#include "kernel/files.h"

#include "kernel/engine.h"

namespace zurik {

std::string AppFolder(Engine& e) {
  std::string folder = e.platform.ProgramFolder();
  // An empty folder becomes "/".
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

bool FileExists(Engine& e, const std::string& path) {
  return !path.empty() && e.platform.GetAttributes(path).has_value();
}

}  // namespace zurik
