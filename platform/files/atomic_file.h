#pragma once
#include <optional>
#include <string>

#include "port/platform.h"

namespace zurik {

// Replaces the file at `path` (the file a link names, when it is a link) by writing a temporary
// file beside it, flushing it to the disk and renaming it over the old one, so a crash or a full
// disk leaves either the old or the new content. The new file keeps the old one's permission
// bits; a new file gets the usual ones. A read-only file or anything but a plain file is left
// alone. Missing folders are created. False with the reason in `error`.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

// The file's last write in local time, to the second.
std::optional<DateTime> LocalWriteTime(const std::string& path);

}  // namespace zurik
