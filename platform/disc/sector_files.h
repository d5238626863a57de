#pragma once
#include <string>

#include "platform/disc/image_layout.h"

namespace zurik {

// The file `name` in `folder` (which ends in '/'): the exact name, else the one name there that
// differs from it only in letter case (tables written on Windows name "GAME.IMG" for game.img).
// Empty when there is none.
std::string FindFileBeside(const std::string& folder, const std::string& name);

// The whole of a table file (a .ccd or .mds) of at most `maxBytes`; false with `error` naming the
// file when it cannot be read or is larger (no table of contents comes near that size).
bool ReadTableFile(const std::string& path, size_t maxBytes, std::string& bytes,
                   std::string& error);

// The folder of `path` with its '/' ("" for a bare name), and its name without the extension.
std::string FolderOf(const std::string& path);
std::string StemOf(const std::string& path);

// True when every file the extents name holds all the sectors placed in it; else `error` names
// the first file that is missing or too short, with the sectors it lacks.
bool CheckExtentFiles(const ImageLayout& layout, std::string& error);

}  // namespace zurik
