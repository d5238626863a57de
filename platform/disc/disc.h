#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/disc/disc_module.h"
#include "platform/disc/forms/image_layout.h"

typedef struct _CdIo CdIo_t;

namespace zurik {

class ImageReader;

// How to open the same disc again (a stream of a track reads through a handle of its own).
struct DiscSource {
  enum class Kind {
    Drive,   // a drive, through libcdio
    Image,   // an image libcdio reads: a cdrdao TOC file, an NRG file
    Layout,  // an image read through its layout of sectors: a cue sheet, a plain ISO file
  };
  Kind kind = Kind::Image;
  std::string name;  // what messages name: the device or the file the player gave
  std::string path;  // what is opened: the device, or the image's table (cue, TOC, NRG, ISO)
  std::shared_ptr<const ImageLayout> layout;  // for Kind::Layout
};

// A disc: a drive or an image libcdio reads, or an image read through its layout. Whatever its
// form, it gives its tracks as a drive reports them and the user data of its data track.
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
  // Every file the image is made of, its table first; none for a drive.
  const std::vector<std::string>& Files() const { return files_; }
  // The first data track, which holds the ISO 9660 file system, if any.
  const DiscTrack* DataTrack() const;

  // Reads `count` sectors of 2048 bytes of the data track's file system from `lsn` on.
  bool ReadDataSectors(int32_t lsn, uint32_t count, char* out);
  // The libcdio handle of a drive or of an image libcdio reads; nothing for the others.
  CdIo_t* Device() { return cdio_; }
  // Hands the libcdio handle over to the caller, who closes it.
  CdIo_t* TakeDevice() {
    CdIo_t* taken = cdio_;
    cdio_ = nullptr;
    return taken;
  }

 private:
  Disc();
  bool OpenLayout(std::string& error);
  bool OpenThroughCdio(std::string& error);

  DiscSource source_;
  CdIo_t* cdio_ = nullptr;
  std::unique_ptr<ImageReader> reader_;
  std::vector<DiscTrack> tracks_;
  std::vector<std::string> files_;
};

}  // namespace zurik
