#include "disc_image_writer.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "raw_sector.h"

namespace zurik {

bool WriteDiscImage(const std::string& base, const std::string& iso,
                    const std::vector<std::vector<int16_t>>& tracks, std::string& error) {
  std::ofstream bin(base + ".bin", std::ios::binary | std::ios::trunc);
  std::string cue = "FILE \"" + base.substr(base.find_last_of('/') + 1) + ".bin\" BINARY\n";
  size_t sector = 0;
  int number = 1;
  if (!iso.empty()) {
    cue += "  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n";
    std::string data = iso;
    data.resize((data.size() + kDataSectorBytes - 1) / kDataSectorBytes * kDataSectorBytes, '\0');
    for (size_t at = 0; at < data.size(); at += kDataSectorBytes)
      bin << RawDataSector(sector++, &data[at]);
    ++number;
  }
  for (const auto& samples : tracks) {
    char line[64];
    std::snprintf(line, sizeof line, "  TRACK %02d AUDIO\n    INDEX 01 %s\n", number++,
                  Msf(sector).c_str());
    cue += line;
    std::vector<int16_t> padded = samples;
    const size_t frames = (padded.size() / 2 + kAudioFramesPerSector - 1) / kAudioFramesPerSector *
                          kAudioFramesPerSector;
    padded.resize(std::max<size_t>(frames, kAudioFramesPerSector) * 2, 0);
    // CD audio is little-endian, as this machine's samples are.
    bin.write(reinterpret_cast<const char*>(padded.data()),
              static_cast<std::streamsize>(padded.size() * 2));
    sector += padded.size() / 2 / kAudioFramesPerSector;
  }
  std::ofstream sheet(base + ".cue", std::ios::binary | std::ios::trunc);
  sheet << cue;
  if (!bin.flush() || !sheet.flush()) {
    error = base + ".bin or .cue cannot be written";
    return false;
  }
  return true;
}

std::vector<int16_t> ToneSamples(double hz, uint32_t ms) {
  const size_t frames = static_cast<size_t>(ms) * 44100 / 1000;
  std::vector<int16_t> samples(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    const auto v =
        static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * static_cast<double>(i) / 44100));
    samples[2 * i] = samples[2 * i + 1] = v;
  }
  return samples;
}

}  // namespace zurik
