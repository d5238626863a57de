#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/disc/disc.h"

namespace zurik {

// Bounds on what a file system is trusted with, so a damaged or hostile image cannot fill the
// disk or the memory, or run on for ever.
struct IsoCopyLimits {
  int depth = 32;
  uint32_t entries = 100000;
  uint64_t bytes = uint64_t{4} << 30;
};

// A folder or file of the file system, under the name it is copied as.
struct IsoItem {
  static constexpr uint32_t kRoot = UINT32_MAX;
  std::string name;
  uint32_t parent = kRoot;  // the index of its folder among the items, or the root
  bool folder = false;
  int32_t lsn = 0;
  uint64_t size = 0;
};

// What the data track's file system holds, folders before what they hold.
struct IsoListing {
  std::vector<IsoItem> items;
  uint32_t files = 0;
  uint32_t folders = 0;  // the root not counted
  uint64_t bytes = 0;    // of all the files

  // The item's path below the root, its parts joined by '/'. Each item keeps only its own name,
  // so a deep tree of long names costs no more than its names.
  std::string Path(size_t item) const;
};

// Walks the ISO 9660 file system of the disc's data track without copying anything: Joliet
// names where the image has them, else Rock Ridge names, else the 8.3 names without their ";1"
// version or a bare trailing dot. Only folders and plain files are listed (no links). False
// with `error` naming the image and what is wrong (a damaged directory, a folder that contains
// itself, a file past the data track's end, more than the limits allow).
bool ListFileSystem(Disc& disc, IsoListing& listing, std::string& error,
                    const IsoCopyLimits& limits = {});

// Copies the listed file system into `folder` (made when missing), telling `progress`
// the bytes copied after each piece. False with `error` naming the image or the folder and
// what is wrong.
bool CopyFileSystem(Disc& disc, const std::string& folder, std::string& error,
                    const IsoCopyLimits& limits = {}, const CopyProgress& progress = {});

}  // namespace zurik
