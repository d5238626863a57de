#pragma once
#include <memory>

#include "platform/disc/disc.h"
#include "platform/sound/cd_disc.h"

namespace zurik {

// A disc opened for its music: the track list for the CD drive, and each audio track's sound
// read sector by sector, ahead of the mixer on a thread of its own: through libcdio-paranoia for
// a drive (with its error correction) and an image libcdio reads (without), through the layout
// for the other images. A data track cannot be played.
class DiscMusic : public CdDisc {
 public:
  explicit DiscMusic(const Disc& disc) : source_(disc.Source()), tracks_(disc.Tracks()) {}
  int TrackCount() override { return tracks_.empty() ? 0 : tracks_.back().number; }
  uint32_t TrackLength(int track) override;
  // A disc's table of contents already counts the silence between tracks in the track before.
  uint32_t PregapMs() override { return 0; }
  // The track's stream, read ahead of the mixer, which it never keeps waiting.
  std::unique_ptr<PcmStream> OpenTrack(int track) override;
  // The track's samples read straight from the disc, each read waiting for the drive.
  std::unique_ptr<PcmStream> ReadTrack(int track);
  std::string TrackName(int track) override;

 private:
  const DiscTrack* Find(int track) const;

  DiscSource source_;
  std::vector<DiscTrack> tracks_;
};

}  // namespace zurik
