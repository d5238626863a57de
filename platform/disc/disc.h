#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/disc/disc_module.h"
#include "platform/disc/image_layout.h"

typedef struct _CdIo CdIo_t;
typedef struct _iso9660_s iso9660_t;

namespace zurik {

// How to open the same disc again (a stream of a track reads through a handle of its own).
struct DiscSource {
  enum class Kind { Drive, Image, IsoFile };
  Kind kind = Kind::Image;
  std::string name;  // what messages name: the device or the file the player gave
  std::string path;  // what the library opens: the device, cue sheet, TOC, NRG or ISO file
  std::shared_ptr<void> keep;  // a folder of links the path lies in, removed with the last user
};

// A disc opened through libcdio: a drive, or an image (cue sheet and bin, cdrdao TOC, NRG), or a
// plain ISO 9660 file (a data track alone). Drives and images take the same path through the
// library; only the way of opening differs.
class Disc {
 public:
  Disc(const Disc&) = delete;
  Disc& operator=(const Disc&) = delete;
  ~Disc();

  // Opens and checks a disc: a drive (a block device) or an image file. On failure, `error`
  // names the file and what is wrong.
  static std::unique_ptr<Disc> Open(const std::string& path, std::string& error);
  static std::unique_ptr<Disc> Open(const DiscSource& source, std::string& error);

  const DiscSource& Source() const { return source_; }
  const std::vector<DiscTrack>& Tracks() const { return tracks_; }
  // The first data track, which holds the ISO 9660 file system, if any.
  const DiscTrack* DataTrack() const;

  // Reads `count` sectors of 2048 bytes of the data track's file system from `lsn` on.
  bool ReadDataSectors(int32_t lsn, uint32_t count, char* out);
  CdIo_t* Device() { return cdio_; }
  // Hands the libcdio handle over to the caller, who closes it; nothing for a plain ISO file.
  CdIo_t* TakeDevice() {
    CdIo_t* taken = cdio_;
    cdio_ = nullptr;
    return taken;
  }
  iso9660_t* IsoFile() { return iso_; }

 private:
  Disc() = default;

  DiscSource source_;
  CdIo_t* cdio_ = nullptr;
  iso9660_t* iso_ = nullptr;
  std::vector<DiscTrack> tracks_;
};

}  // namespace zurik
