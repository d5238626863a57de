#pragma once
#include <cstdint>
#include <string>

#include "platform/disc/disc.h"

namespace zurik {

// Bounds on what a file system is trusted with, so a damaged or hostile image cannot fill the
// disk or run on for ever.
struct IsoCopyLimits {
  int depth = 32;
  uint32_t entries = 100000;
  uint64_t bytes = uint64_t{4} << 30;
};

// Copies the ISO 9660 file system of the disc's data track into `folder` (which must not exist
// yet): Joliet or Rock Ridge names where the image has them, else the 8.3 names without their
// ";1" version. Only folders and plain files are copied. False with `error` naming the image and
// what is wrong (a damaged directory, a folder that contains itself, a file past the data
// track's end).
bool CopyFileSystem(Disc& disc, const std::string& folder, std::string& error,
                    const IsoCopyLimits& limits = {});

}  // namespace zurik
