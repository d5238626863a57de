/*
 * Builds raw 2352-byte mode 1 data sectors and prints sector positions as minutes, seconds and
 * frames at 75 sectors a second.
 */
#include "raw_sector.h"

#include <algorithm>

namespace zurik {

namespace {

// Packs the last two decimal digits of v into one byte, tens in the high nibble: 37 gives 0x37,
// and 137 also gives 0x37.
char Bcd(size_t v) {
  return static_cast<char>(((v / 10 % 10) << 4) | (v % 10));
}

}  // namespace

std::string RawDataSector(size_t sector, const char* data) {
  std::string raw(kRawSectorBytes, '\0');
  // Bytes 1 to 10 become 0xff while bytes 0 and 11 stay zero, which makes the 12-byte sync
  // pattern.
  std::fill(raw.begin() + 1, raw.begin() + 11, static_cast<char>(0xff));
  // Shifts by 150 sectors, so disc sector 0 is written as 00:02:00.
  const size_t address = sector + 2 * kSectorsPerSecond;
  raw[12] = Bcd(address / (60 * kSectorsPerSecond));
  raw[13] = Bcd(address / kSectorsPerSecond % 60);
  raw[14] = Bcd(address % kSectorsPerSecond);
  raw[15] = 1;
  // Copies exactly 2048 bytes, so `data` must hold that many.
  std::copy(data, data + kDataSectorBytes, raw.begin() + 16);
  return raw;
}

std::string Msf(size_t sector) {
  const auto two = [](size_t v) {
    return std::string(1, char('0' + v / 10 % 10)) + char('0' + v % 10);
  };
  // Unlike the sector header, no 2-second offset is added here: 4500 gives "01:00:00".
  return two(sector / (60 * kSectorsPerSecond)) + ":" + two(sector / kSectorsPerSecond % 60) + ":" +
         two(sector % kSectorsPerSecond);
}

}  // namespace zurik
