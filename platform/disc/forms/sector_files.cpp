/*
 * Checks, before any sector is read, that each file named by a layout's extents is long enough for
 * the sectors placed in it; each file is measured once and its size remembered for later extents.
 */
#include "platform/disc/forms/sector_files.h"

#include <filesystem>
#include <map>

namespace zurik {

namespace fs = std::filesystem;

bool CheckExtentFiles(const ImageLayout& layout, std::string& error) {
  std::map<std::string, uintmax_t> sizes;
  for (const ImageExtent& e : layout.extents) {
    // Silence and decoded sound have stride 0 and no byte layout to check.
    if (e.file.empty() || e.stride == 0) continue;
    auto size = sizes.find(e.file);
    if (size == sizes.end()) {
      std::error_code ec;
      const uintmax_t bytes = fs::file_size(e.file, ec);
      if (ec) {
        error = e.file + " cannot be read: " + ec.message();
        return false;
      }
      size = sizes.emplace(e.file, bytes).first;
    }
    // Offset 0 and 100 sectors of 2352 bytes end at byte 235200, so a file of 235199 bytes fails.
    const uint64_t end = e.offset + static_cast<uint64_t>(e.sectors) * e.stride;
    if (end > size->second) {
      error = e.file + " is " + std::to_string(size->second) + " bytes long, but sectors " +
              std::to_string(e.start) + " to " + std::to_string(e.start + e.sectors - 1) +
              " of the disc lie in it up to byte " + std::to_string(end) +
              ": the file is cut short";
      return false;
    }
  }
  return true;
}

}  // namespace zurik
