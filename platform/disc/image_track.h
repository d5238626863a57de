#pragma once
#include <memory>
#include <vector>

#include "platform/disc/forms/image_layout.h"
#include "platform/disc/image_reader.h"
#include "platform/sound/cd_disc.h"

namespace zurik {

// One audio track of a disc image, from its INDEX 01 to the next track's, read through the
// image's layout on a reader of its own: raw samples, swapped samples, decoded sound files and
// silence alike.
class ImageTrackStream : public PcmStream {
 public:
  ImageTrackStream(std::shared_ptr<const ImageLayout> layout, const DiscTrack& track);

  uint64_t Frames() override;
  bool Seek(uint64_t frame) override;
  size_t Read(int16_t* out, size_t frames) override;

 private:
  static constexpr uint32_t kSectorsAtOnce = 16;

  ImageReader reader_;
  DiscTrack track_;
  uint64_t frame_ = 0;
  std::vector<int16_t> buffer_;  // the samples of sectors from bufferSector_ on
  int64_t bufferSector_ = -1;
  bool failed_ = false;
};

}  // namespace zurik
