#pragma once
#include <string>

namespace zurik {

class Engine;

// The folder of the executable, ending in the folder separator.
std::string AppFolder(Engine& e);
// True when a file or folder `path` exists (normal and hidden entries both count); an empty
// path never exists.
bool FileExists(Engine& e, const std::string& path);

}  // namespace zurik
