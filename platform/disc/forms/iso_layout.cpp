/*
 * Presents a plain ISO file as one data track covering the whole file, stored as a single Cooked
 * extent of 2048-byte sectors from sector 0, with the file as the image's only file.
 */
#include "platform/disc/forms/iso_layout.h"

#include <filesystem>
#include <limits>

namespace zurik {

namespace {

constexpr uint64_t kSectorBytes = 2048;
// The volume descriptors start at sector 16.
constexpr uint64_t kFirstVolumeSector = 16;

}  // namespace

std::optional<ImageLayout> ReadIsoLayout(const std::string& path, std::string& error) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  // At least 17 sectors, up to and including the first volume descriptor at sector 16, are needed:
  // 34816 bytes; when the size cannot be read, 0 is reported.
  if (ec || size < (kFirstVolumeSector + 1) * kSectorBytes) {
    error = path + ": " + std::to_string(ec ? 0 : size) +
            " bytes, too small for an ISO 9660 file system";
    return std::nullopt;
  }
  // A trailing part sector is dropped: 34817 bytes make 17 sectors.
  const uint64_t sectors = size / kSectorBytes;
  if (sectors > uint64_t{std::numeric_limits<int32_t>::max()}) {
    error = path + ": " + std::to_string(size) + " bytes, more than a disc can hold";
    return std::nullopt;
  }
  ImageLayout layout;
  layout.tracks.push_back({1, false, 0, static_cast<int32_t>(sectors)});
  ImageExtent e;
  e.sectors = static_cast<int32_t>(sectors);
  e.file = path;
  e.stride = kSectorBytes;
  e.format = SectorFormat::Cooked;
  layout.extents.push_back(e);
  layout.files.push_back(path);
  return layout;
}

}  // namespace zurik
