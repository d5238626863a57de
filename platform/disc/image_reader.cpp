/*
 * Reads sectors of a disc image through its ImageLayout, either as 2048-byte user data or as 2352
 * bytes of 16-bit stereo audio. Each sector number is mapped to its extent by a binary search over
 * the extents, which must be sorted by start. Files are opened on first use and kept open by path,
 * and sound files are decoded through cached SoundFile objects. The reader therefore carries
 * state, and its descriptors are closed when it is destroyed.
 */
#include "platform/disc/image_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace zurik {

namespace {

constexpr uint32_t kRawBytes = 2352;

}  // namespace

ImageReader::ImageReader(std::shared_ptr<const ImageLayout> layout) : layout_(std::move(layout)) {}

ImageReader::~ImageReader() {
  for (const auto& [path, fd] : files_)
    if (fd >= 0) close(fd);
}

// With extents starting at 0 (150 sectors) and 150, upper_bound for sector 149 finds the second
// extent and steps back to the first; a sector in no extent's span gives nullptr.
const ImageExtent* ImageReader::Find(int32_t lsn) const {
  const auto& extents = layout_->extents;
  auto it = std::upper_bound(extents.begin(), extents.end(), lsn,
                             [](int32_t s, const ImageExtent& e) { return s < e.start; });
  if (it == extents.begin()) return nullptr;
  --it;
  if (int64_t{lsn} >= int64_t{it->start} + it->sectors) return nullptr;
  return &*it;
}

bool ImageReader::ReadFile(const std::string& path, uint64_t offset, size_t bytes, char* out) {
  auto it = files_.find(path);
  // A failed open is stored as -1, so later reads of the same path fail without retrying.
  if (it == files_.end()) it = files_.emplace(path, open(path.c_str(), O_RDONLY | O_CLOEXEC)).first;
  if (it->second < 0) return false;
  size_t done = 0;
  // pread may return fewer bytes than asked, so it loops, retrying on EINTR and failing at end of
  // file.
  while (done < bytes) {
    const ssize_t n =
        pread(it->second, out + done, bytes - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // the file is shorter than the layout says (cut since)
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ImageReader::DataSector(const ImageExtent& e, int64_t k, char* out) {
  const uint64_t at = e.offset + static_cast<uint64_t>(k) * e.stride;
  switch (e.format) {
    case SectorFormat::Silence:
      std::memset(out, 0, kDataBytes);
      return true;
    case SectorFormat::Cooked:
      return ReadFile(e.file, at, kDataBytes, out);
    case SectorFormat::Mode2Cooked:
      return ReadFile(e.file, at + 8, kDataBytes, out);
    case SectorFormat::Mode1:
    case SectorFormat::Mode2Form1: {
      // The sector's own header tells where its data starts; images label modes loosely.
      char raw[kRawBytes];
      if (!ReadFile(e.file, at, kRawBytes, raw)) return false;
      // Byte 15 of a raw sector is its header's mode byte.
      const int mode = raw[15];
      // Mode 2 puts the data at 24 and mode 1 at 16; any other value falls back to the extent's
      // own format.
      const bool mode2 = mode == 2 || (mode != 1 && e.format == SectorFormat::Mode2Form1);
      std::memcpy(out, raw + (mode2 ? 24 : 16), kDataBytes);
      return true;
    }
    default:
      return false;  // audio holds no file system
  }
}

bool ImageReader::AudioSector(const ImageExtent& e, int64_t k, int16_t* out) {
  const uint64_t at = e.offset + static_cast<uint64_t>(k) * e.stride;
  switch (e.format) {
    case SectorFormat::Audio:
    case SectorFormat::AudioSwapped: {
      unsigned char raw[kRawBytes];
      if (!ReadFile(e.file, at, kRawBytes, reinterpret_cast<char*>(raw))) return false;
      // low picks which byte of each pair is the low one: 0 for little-endian samples, 1 for
      // swapped.
      const int low = e.format == SectorFormat::Audio ? 0 : 1;
      for (uint32_t i = 0; i < kRawBytes / 2; ++i)
        out[i] = static_cast<int16_t>(raw[2 * i + low] | (raw[2 * i + 1 - low] << 8));
      return true;
    }
    case SectorFormat::EncodedAudio: {
      auto it = sounds_.find(e.file);
      if (it == sounds_.end()) {
        std::string error;
        auto sound = SoundFile::Open(e.file, error);
        if (!sound) return false;
        it = sounds_.emplace(e.file, std::move(*sound)).first;
      }
      // For decoded sound, offset is a PCM frame, and sector k of the extent begins k *
      // kFramesPerSector frames after it.
      return it->second.Read(static_cast<int64_t>(e.offset) + k * kFramesPerSector,
                             kFramesPerSector, out);
    }
    default:
      // Silence, and data sectors, which a player of music hears as nothing.
      std::memset(out, 0, kFramesPerSector * 4);
      return true;
  }
}

bool ImageReader::ReadData(int32_t lsn, uint32_t count, char* out) {
  for (uint32_t i = 0; i < count; ++i) {
    const int64_t sector = int64_t{lsn} + i;
    if (sector < 0 || sector > INT32_MAX) return false;
    const ImageExtent* e = Find(static_cast<int32_t>(sector));
    if (!e) return false;
    const int64_t k = sector - e->start;
    // A run of cooked sectors is read at once.
    if (e->format == SectorFormat::Cooked && e->stride == kDataBytes) {
      // The run stops at count or at the extent's end: with 10 sectors asked and 4 left in the
      // extent, 4 are read and i moves to the fifth.
      const uint32_t run = static_cast<uint32_t>(
          std::min<int64_t>(count - i, int64_t{e->start} + e->sectors - sector));
      if (!ReadFile(e->file, e->offset + static_cast<uint64_t>(k) * kDataBytes,
                    size_t{run} * kDataBytes, out + size_t{i} * kDataBytes))
        return false;
      i += run - 1;
      continue;
    }
    // Every other format is read one sector at a time.
    if (!DataSector(*e, k, out + size_t{i} * kDataBytes)) return false;
  }
  return true;
}

bool ImageReader::ReadAudio(int32_t lsn, uint32_t count, int16_t* out) {
  for (uint32_t i = 0; i < count; ++i) {
    const int64_t sector = int64_t{lsn} + i;
    if (sector < 0 || sector > INT32_MAX) return false;
    const ImageExtent* e = Find(static_cast<int32_t>(sector));
    // Each sector fills kFramesPerSector frames of two samples, so out advances by twice that many
    // samples.
    if (!e || !AudioSector(*e, sector - e->start, out + size_t{i} * kFramesPerSector * 2))
      return false;
  }
  return true;
}

}  // namespace zurik
