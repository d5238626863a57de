/*
 * Plays one disc track as a stream of stereo frames. Frames counts the track's sectors at 588
 * frames each, and Seek moves the frame position within them. Read copies frames from a buffer of
 * up to 16 sectors, refilling it through the reader whenever the position leaves it. Once a read
 * fails the stream stays ended.
 */
#include "platform/disc/image_track.h"

#include <algorithm>
#include <cstring>

namespace zurik {

namespace {

constexpr uint64_t kFramesPerSector = ImageReader::kFramesPerSector;

}  // namespace

ImageTrackStream::ImageTrackStream(std::shared_ptr<const ImageLayout> layout,
                                   const DiscTrack& track)
    : reader_(std::move(layout)), track_(track) {}

uint64_t ImageTrackStream::Frames() {
  // A negative sector count becomes zero, so such a track has no frames; a track of 10 sectors has
  // 5880.
  return uint64_t{static_cast<uint32_t>(std::max(track_.sectors, 0))} * kFramesPerSector;
}

bool ImageTrackStream::Seek(uint64_t frame) {
  if (frame > Frames()) return false;
  frame_ = frame;
  return true;
}

size_t ImageTrackStream::Read(int16_t* out, size_t frames) {
  size_t done = 0;
  while (done < frames && frame_ < Frames() && !failed_) {
    const auto sector = static_cast<int64_t>(frame_ / kFramesPerSector);
    const int64_t held = static_cast<int64_t>(buffer_.size() / 2 / kFramesPerSector);
    // Refills when nothing is held or the position lies outside the held sectors. The count stops
    // at the track's end, so fewer than 16 sectors are read near its last sector.
    if (bufferSector_ < 0 || sector < bufferSector_ || sector >= bufferSector_ + held) {
      const auto count = static_cast<uint32_t>(
          std::min<int64_t>(kSectorsAtOnce, int64_t{track_.sectors} - sector));
      buffer_.resize(size_t{count} * kFramesPerSector * 2);
      if (!reader_.ReadAudio(track_.start + static_cast<int32_t>(sector), count, buffer_.data())) {
        // A file cut or taken away while it plays: the music ends here.
        failed_ = true;
        buffer_.clear();
        bufferSector_ = -1;
        break;
      }
      bufferSector_ = sector;
    }
    const uint64_t within = frame_ - static_cast<uint64_t>(bufferSector_) * kFramesPerSector;
    const size_t take =
        static_cast<size_t>(std::min<uint64_t>(buffer_.size() / 2 - within, frames - done));
    // A frame is two samples of two bytes, so `within` and `take` count frames and the copy moves
    // take * 4 bytes.
    std::memcpy(out + done * 2, buffer_.data() + within * 2, take * 4);
    done += take;
    frame_ += take;
  }
  return done;
}

}  // namespace zurik
