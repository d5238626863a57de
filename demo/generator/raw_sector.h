#pragma once
#include <cstddef>
#include <string>

namespace zurik {

constexpr size_t kRawSectorBytes = 2352;
constexpr size_t kDataSectorBytes = 2048;
constexpr size_t kAudioFramesPerSector = kRawSectorBytes / 4;
constexpr int kSectorsPerSecond = 75;

// A mode 1 sector as a drive reads it raw: sync, address (disc sector `sector`, counted from
// 00:02:00), mode, 2048 bytes of user data; the error-correction bytes stay zero (a reader of
// images does not check them).
std::string RawDataSector(size_t sector, const char* data);

// A position in sectors as "mm:ss:ff".
std::string Msf(size_t sector);

}  // namespace zurik
