/*
 * Lays a disc out as consecutive raw tracks. An optional data track comes first, then the audio
 * tracks. One running `sector` counter gives each track its start, and the 2-second gaps are added
 * to it as the tracks are built.
 */
#include "raw_tracks.h"

#include <algorithm>

#include "raw_sector.h"

namespace zurik {

namespace {

constexpr size_t kPregapSectors = 2 * kSectorsPerSecond;

}  // namespace

std::vector<RawTrack> LayOutTracks(const std::string& iso,
                                   const std::vector<std::vector<int16_t>>& tracks) {
  std::vector<RawTrack> disc;
  size_t sector = 0;
  if (!iso.empty()) {
    RawTrack data;
    data.number = 1;
    data.start = sector;
    std::string user = iso;
    // Rounds the image up to whole 2048-byte sectors with zeros: 5000 bytes become 6144, which is
    // three sectors.
    user.resize((user.size() + kDataSectorBytes - 1) / kDataSectorBytes * kDataSectorBytes, '\0');
    for (size_t at = 0; at < user.size(); at += kDataSectorBytes)
      data.bytes += RawDataSector(sector++, &user[at]);
    data.sectors = sector - data.start;
    disc.push_back(std::move(data));
  }
  for (const auto& samples : tracks) {
    // The 2 s pregap before every track but the disc's first, counted in the track before it.
    if (!disc.empty()) {
      // The gap is appended to the previous track, so its `sectors` runs up to this track's start.
      disc.back().bytes.append(kPregapSectors * kRawSectorBytes, '\0');
      disc.back().sectors += kPregapSectors;
      sector += kPregapSectors;
    }
    RawTrack audio;
    // Numbers continue after the data track when there is one.
    audio.number = static_cast<int>(disc.size()) + 1;
    audio.audio = true;
    audio.start = sector;
    const size_t frames = samples.size() / 2;
    // A sector holds 588 stereo frames, so 1000 frames need 2 sectors, and an empty track still
    // gets 1 silent sector.
    audio.sectors =
        std::max<size_t>((frames + kAudioFramesPerSector - 1) / kAudioFramesPerSector, 1);
    audio.bytes.assign(audio.sectors * kRawSectorBytes, '\0');
    // CD audio is little-endian whatever the machine.
    for (size_t i = 0; i < samples.size(); ++i) {
      // The sample is reinterpreted as unsigned so its two bytes can be split off without sign
      // extension.
      const auto v = static_cast<uint16_t>(samples[i]);
      audio.bytes[2 * i] = static_cast<char>(v & 0xff);
      audio.bytes[2 * i + 1] = static_cast<char>(v >> 8);
    }
    sector += audio.sectors;
    disc.push_back(std::move(audio));
  }
  return disc;
}

}  // namespace zurik
