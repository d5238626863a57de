/*
 * Writes a CD image as a descriptor (.mds) and a sector file (.mdf) from the tracks laid out by
 * LayOutTracks. The descriptor's sections are placed back to back at offsets computed in sequence:
 * header, session, point blocks, per-track extras, footer, file name. Every field goes into a
 * zero-filled buffer through Put, so any field not set stays zero. The .mdf is written first, then
 * the .mds, and one flush check covers both.
 */
#include "alcohol_writer.h"

#include <fstream>

#include "raw_sector.h"
#include "raw_tracks.h"

namespace zurik {

namespace {

// Fixed record sizes of the descriptor; every offset below is built by summing these.
constexpr size_t kHeaderBytes = 88;
constexpr size_t kSessionBytes = 24;
constexpr size_t kBlockBytes = 80;
constexpr size_t kExtraBytes = 8;
constexpr size_t kFooterBytes = 16;
constexpr uint8_t kModeAudio = 0xa9, kModeMode1 = 0xaa;

// Little-endian fields written byte by byte into a buffer laid out beforehand.
void Put(std::string& b, size_t at, uint64_t v, size_t bytes) {
  // Lowest byte first, and only `bytes` bytes are kept: Put(b, at, 0x1234, 1) writes just 0x34.
  for (size_t i = 0; i < bytes; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xff);
}

// A point's position as minutes, seconds and frames from 00:00:00.
void PutMsf(std::string& b, size_t at, size_t sector) {
  // Positions count from two seconds before sector 0, so sector 0 becomes minute 0, second 2,
  // frame 0.
  const size_t msf = sector + 2 * kSectorsPerSecond;
  Put(b, at, msf / (60 * kSectorsPerSecond), 1);
  Put(b, at + 1, msf / kSectorsPerSecond % 60, 1);
  Put(b, at + 2, msf % kSectorsPerSecond, 1);
}

}  // namespace

bool WriteAlcoholImage(const std::string& base, const std::string& iso,
                       const std::vector<std::vector<int16_t>>& tracks, std::string& error,
                       bool subchannel) {
  const std::vector<RawTrack> disc = LayOutTracks(iso, tracks);
  // With no track there is no last track to take the lead-out from.
  if (disc.empty()) {
    error = base + ".mds: a disc needs a track";
    return false;
  }
  const size_t stride = subchannel ? kRawSectorBytes + 96 : kRawSectorBytes;
  const RawTrack& last = disc.back();
  // The first sector after the last track.
  const size_t leadOut = last.start + last.sectors;
  // Three blocks for the points A0, A1 and A2 come before one block per track.
  const size_t blocks = 3 + disc.size();
  const size_t sessionAt = kHeaderBytes;
  const size_t blocksAt = sessionAt + kSessionBytes;
  const size_t extrasAt = blocksAt + blocks * kBlockBytes;
  const size_t footerAt = extrasAt + disc.size() * kExtraBytes;
  const size_t nameAt = footerAt + kFooterBytes;
  const std::string name = "*.mdf";
  // The extra byte leaves a zero after the name.
  std::string mds(nameAt + name.size() + 1, '\0');

  mds.replace(0, 16, "MEDIA DESCRIPTOR");
  Put(mds, 16, 1, 1);  // version 1.3
  Put(mds, 17, 3, 1);
  Put(mds, 18, 0, 2);  // a CD-ROM
  Put(mds, 20, 1, 2);  // one session
  Put(mds, 80, sessionAt, 4);

  // Stored as the 4-byte two's complement of -150.
  Put(mds, sessionAt, static_cast<uint32_t>(-150), 4);  // the session starts at its pregap
  Put(mds, sessionAt + 4, leadOut, 4);
  Put(mds, sessionAt + 8, 1, 2);
  Put(mds, sessionAt + 10, blocks, 1);
  Put(mds, sessionAt + 11, 3, 1);  // the blocks before the tracks: A0, A1, A2
  Put(mds, sessionAt + 12, disc.front().number, 2);
  Put(mds, sessionAt + 14, last.number, 2);
  Put(mds, sessionAt + 20, blocksAt, 4);

  // 0x10 marks an audio track and 0x14 a data track.
  const auto adrControl = [](const RawTrack& t) { return t.audio ? 0x10 : 0x14; };
  // Fills the fields every block shares and returns the block's offset, so callers add the rest
  // relative to it.
  const auto point = [&](size_t index, int p, const RawTrack& of) {
    const size_t at = blocksAt + index * kBlockBytes;
    Put(mds, at + 2, adrControl(of), 1);
    Put(mds, at + 4, p, 1);
    return at;
  };
  // A0 holds the first track's number, A1 the last's, and A2 the lead-out as minutes, seconds and
  // frames.
  Put(mds, point(0, 0xa0, disc.front()) + 9, disc.front().number, 1);
  Put(mds, point(1, 0xa1, last) + 9, last.number, 1);
  PutMsf(mds, point(2, 0xa2, last) + 9, leadOut);
  for (size_t i = 0; i < disc.size(); ++i) {
    const RawTrack& t = disc[i];
    const size_t at = point(3 + i, t.number, t);
    Put(mds, at, t.audio ? kModeAudio : kModeMode1, 1);
    Put(mds, at + 1, subchannel ? 0x08 : 0x00, 1);
    PutMsf(mds, at + 9, t.start);
    const size_t extra = extrasAt + i * kExtraBytes;
    Put(mds, at + 12, extra, 4);
    Put(mds, at + 16, stride, 2);
    Put(mds, at + 36, t.start, 4);
    // Byte offset of the track in the .mdf, its start sector times the stride.
    Put(mds, at + 40, t.start * stride, 8);
    Put(mds, at + 48, 1, 4);
    Put(mds, at + 52, footerAt, 4);
    // The first track's pregap of two seconds lies before sector 0 and is not stored.
    Put(mds, extra, i == 0 ? 2 * kSectorsPerSecond : 0, 4);
    Put(mds, extra + 4, t.sectors, 4);
  }
  Put(mds, footerAt, nameAt, 4);
  mds.replace(nameAt, name.size(), name);

  std::ofstream mdf(base + ".mdf", std::ios::binary | std::ios::trunc);
  // 96 zero bytes with subchannel, empty without it.
  const std::string noSubchannel(stride - kRawSectorBytes, '\0');
  for (const RawTrack& t : disc) {
    if (!subchannel) {
      mdf << t.bytes;
      continue;
    }
    // Each 2352-byte sector is followed by its 96 zero bytes.
    for (size_t s = 0; s < t.sectors; ++s)
      mdf << std::string_view(t.bytes).substr(s * kRawSectorBytes, kRawSectorBytes) << noSubchannel;
  }
  std::ofstream table(base + ".mds", std::ios::binary | std::ios::trunc);
  table << mds;
  // The .mds is written even when the .mdf failed, and either failure gives the same error.
  if (!mdf.flush() || !table.flush()) {
    error = base + ".mds or .mdf cannot be written";
    return false;
  }
  return true;
}

}  // namespace zurik
