#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zurik::fuzz {

// Qt on its offscreen platform: pictures are decoded and text is drawn without a display.
void StartQt();
// A folder of this process's own under the temporary folder, ending in '/'; removed at exit.
const std::string& WorkFolder();
void WriteFile(const std::string& path, std::string_view bytes);
void RemoveFile(const std::string& path);

// Small valid data files for the fixtures: a picture, a MIDI piece, a wave sound.
std::string BmpFile(int width, int height, uint32_t rgb);
std::string MidiFile(uint32_t ms);
std::string WaveFile(uint32_t ms);
// A PCM WAVE file of `samples` (the data chunk's bytes) at `rate` with `channels` of `bits`.
std::string PcmWaveFile(uint32_t rate, uint16_t channels, uint16_t bits,
                        const std::string& samples);

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace zurik::fuzz
