/*
 * Builds a whole PCM WAVE file in memory: a 44-byte header whose sizes and rates Little writes low
 * byte first, followed by two bytes for each already interleaved sample.
 */
#include "wave_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zurik::demo {

namespace {

void Little(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string WriteWave(const std::vector<float>& samples, int rate, int channels) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  Little(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Little(out, 16, 4);
  Little(out, 1, 2);  // PCM
  Little(out, static_cast<uint32_t>(channels), 2);
  Little(out, static_cast<uint32_t>(rate), 4);
  Little(out, static_cast<uint32_t>(rate * channels * 2), 4);
  Little(out, static_cast<uint32_t>(channels * 2), 2);
  Little(out, 16, 2);
  out += "data";
  Little(out, dataBytes, 4);
  for (float s : samples) {
    // Clamping before scaling keeps the value within int16_t, and rounding maps 1 to 32767 and -1
    // to -32767, so -32768 is never written.
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Little(out, static_cast<uint16_t>(v), 2);
  }
  return out;
}

}  // namespace zurik::demo
