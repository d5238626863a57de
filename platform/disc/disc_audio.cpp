#include "platform/disc/disc_audio.h"

#include <cdio/cdio.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <algorithm>
#include <cstring>

#include "base/std_streams.h"
#include "platform/disc/cdio_messages.h"
#include "platform/disc/image_track.h"
#include "platform/disc/read_ahead.h"

namespace zurik {

namespace {

constexpr uint64_t kFramesPerSector = CDIO_CD_FRAMESIZE_RAW / 4;
// A sector that cannot be read is tried this often before the music ends.
constexpr int kRetries = 3;

// One audio track read through paranoia on a handle of its own.
class TrackStream : public PcmStream {
 public:
  TrackStream(cdrom_drive_t* drive, cdrom_paranoia_t* paranoia, const DiscTrack& track)
      : drive_(drive), paranoia_(paranoia), track_(track) {}
  ~TrackStream() override {
    cdio_paranoia_free(paranoia_);
    cdio_cddap_close(drive_);  // closes the libcdio handle too
  }
  TrackStream(const TrackStream&) = delete;
  TrackStream& operator=(const TrackStream&) = delete;

  uint64_t Frames() override {
    return uint64_t{static_cast<uint32_t>(track_.sectors)} * kFramesPerSector;
  }

  bool Seek(uint64_t frame) override {
    if (frame > Frames()) return false;
    frame_ = frame;
    sought_ = true;
    return true;
  }

  size_t Read(int16_t* out, size_t frames) override {
    size_t done = 0;
    while (done < frames && frame_ < Frames() && !failed_) {
      const uint64_t sector = frame_ / kFramesPerSector;
      const uint64_t within = frame_ % kFramesPerSector;
      if (sought_) {
        cdio_paranoia_seek(paranoia_, track_.start + static_cast<int32_t>(sector), SEEK_SET);
        sought_ = false;
      }
      const int16_t* samples = cdio_paranoia_read_limited(paranoia_, nullptr, kRetries);
      if (!samples) {
        // The disc was taken out, or the sector cannot be read: the music ends here.
        failed_ = true;
        break;
      }
      const size_t take =
          static_cast<size_t>(std::min<uint64_t>(kFramesPerSector - within, frames - done));
      std::memcpy(out + done * 2, samples + within * 2, take * 4);
      done += take;
      frame_ += take;
      // A read that ends inside a sector reads that sector again next time.
      if (within + take < kFramesPerSector) sought_ = true;
    }
    return done;
  }

 private:
  cdrom_drive_t* drive_;
  cdrom_paranoia_t* paranoia_;
  DiscTrack track_;
  uint64_t frame_ = 0;
  bool sought_ = true;
  bool failed_ = false;
};

}  // namespace

const DiscTrack* DiscMusic::Find(int track) const {
  for (const DiscTrack& t : tracks_)
    if (t.number == track) return &t;
  return nullptr;
}

uint32_t DiscMusic::TrackLength(int track) {
  const DiscTrack* t = Find(track);
  if (!t || !t->audio) return 0;
  return static_cast<uint32_t>(int64_t{t->sectors} * 1000 / CDIO_CD_FRAMES_PER_SEC);
}

std::string DiscMusic::TrackName(int track) {
  return source_.name + " track " + std::to_string(track);
}

std::unique_ptr<PcmStream> DiscMusic::OpenTrack(int track) {
  auto stream = ReadTrack(track);
  if (!stream) return nullptr;
  return std::make_unique<ReadAhead>(std::move(stream));
}

std::unique_ptr<PcmStream> DiscMusic::ReadTrack(int track) {
  const DiscTrack* t = Find(track);
  if (!t || !t->audio) return nullptr;
  // An image read through its layout reads the same every time: no correction is needed.
  if (source_.layout) return std::make_unique<ImageTrackStream>(source_.layout, *t);
  std::string error;
  auto disc = Disc::Open(source_, error);
  CdIo_t* cdio = disc ? disc->TakeDevice() : nullptr;
  if (!cdio) {
    StdErr() << (error.empty() ? TrackName(track) + ": cannot be read" : error) << '\n';
    return nullptr;
  }
  cdrom_drive_t* drive = cdio_cddap_identify_cdio(cdio, CDDA_MESSAGE_FORGETIT, nullptr);
  if (!drive || cdio_cddap_open(drive) != 0) {
    StdErr() << TrackName(track) << ": cannot be read as audio\n";
    if (drive)
      cdio_cddap_close(drive);
    else
      cdio_destroy(cdio);
    return nullptr;
  }
  cdrom_paranoia_t* paranoia = cdio_paranoia_init(drive);
  cdio_paranoia_modeset(paranoia, source_.kind == DiscSource::Kind::Drive
                                      ? PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP
                                      : PARANOIA_MODE_DISABLE);
  TakeCdioMessages();
  return std::make_unique<TrackStream>(drive, paranoia, *t);
}

}  // namespace zurik
