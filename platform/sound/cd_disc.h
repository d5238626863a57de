#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zurik {

// A track's sound as 16-bit stereo samples at 44.1 kHz, read on demand.
class PcmStream {
 public:
  virtual ~PcmStream() = default;
  virtual uint64_t Frames() = 0;
  // Moves to a frame; false when it lies past the end.
  virtual bool Seek(uint64_t frame) = 0;
  // Reads up to `frames` frames (two samples each) into `out`; gives how many it read, 0 at the
  // end or when the disc cannot be read any more.
  virtual size_t Read(int16_t* out, size_t frames) = 0;
};

// The disc the CD drive holds: ripped track files, a disc image or a disc in a drive.
class CdDisc {
 public:
  virtual ~CdDisc() = default;
  // The highest track number.
  virtual int TrackCount() = 0;
  // A track's playing time in milliseconds; 0 for a track that cannot be played (a data track,
  // a number the disc lacks, a file that cannot be decoded).
  virtual uint32_t TrackLength(int track) = 0;
  // The silence play passes through before each track it moves on to.
  virtual uint32_t PregapMs() = 0;
  // A track's file for a disc of track files; empty otherwise.
  virtual std::string TrackFile(int /*track*/) { return {}; }
  // A track's sound for a disc read sector by sector; nothing for track files. Each stream is
  // independent of the disc object and of other streams, so it may be read on another thread.
  virtual std::unique_ptr<PcmStream> OpenTrack(int /*track*/) { return nullptr; }
  // What a message names the track by: its file, or the image or drive and the number.
  virtual std::string TrackName(int track) = 0;
};

// Puts a disc into the drive when the game opens it; nothing when there is none.
using DiscInserter = std::function<std::unique_ptr<CdDisc>()>;

}  // namespace zurik
