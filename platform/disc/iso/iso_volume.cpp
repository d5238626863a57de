/*
 * Parses an ISO 9660 file system from sectors that the SectorReader callback supplies. Open scans
 * the volume descriptors for the primary root and a Joliet root, then looks in the primary root's
 * "." record for the Rock Ridge SP marker and its skip. ReadDirectory walks a directory's records
 * one sector at a time, decoding Joliet names as UTF-16. In the primary tree it parses Rock Ridge
 * entries through ReadSystemUse, which follows CE continuation areas. Open must run first, because
 * rockRidge_ and skip_ shape how every primary record is read.
 */
#include "platform/disc/iso/iso_volume.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zurik {

namespace {

constexpr size_t kSector = 2048;
constexpr int32_t kFirstDescriptor = 16;
// Descriptors looked at before the terminator must have come.
constexpr int kMostDescriptors = 32;
// The largest record is 255 bytes and records never cross a sector's end.
constexpr uint64_t kFewestRecordsPerSector = kSector / 255;
// Continuation areas followed for one record, and the sectors one may cover.
constexpr int kMostContinuations = 16;
constexpr uint32_t kMostContinuationSectors = 4;
constexpr size_t kLongestName = 255;

// The little-endian copy of a both-endian field.
uint32_t Le32(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

bool Signature(const unsigned char* p, const char* two) {
  return p[0] == static_cast<unsigned char>(two[0]) && p[1] == static_cast<unsigned char>(two[1]);
}

// The record of a volume's root directory, at byte 156 of its descriptor.
IsoEntry RootRecord(const unsigned char* descriptor, bool joliet) {
  const unsigned char* r = descriptor + 156;
  IsoEntry root;
  root.name = "/";
  root.folder = true;
  root.joliet = joliet;
  // The extent location (bytes 2 to 5) plus the extended attribute record length (byte 1), so the
  // data starts after any extended attribute sectors; the data length is at bytes 10 to 13.
  root.lsn = static_cast<int32_t>(Le32(r + 2) + r[1]);
  root.size = Le32(r + 10);
  return root;
}

// Writes one code point as 1 to 4 bytes, for example 0xE9 as C3 A9. Utf8FromUtf16Be never passes
// more than 0x10FFFF.
void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3f));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

}  // namespace

std::string Utf8FromUtf16Be(const unsigned char* bytes, size_t length) {
  std::string out;
  // Reads two bytes at a time, so an odd trailing byte is dropped.
  for (size_t i = 0; i + 1 < length; i += 2) {
    uint32_t c = uint32_t{bytes[i]} << 8 | bytes[i + 1];
    // A high surrogate followed by a low one joins into one code point. For example, D83D DE00
    // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600 and uses four bytes.
    if (c >= 0xd800 && c < 0xdc00 && i + 3 < length) {
      const uint32_t low = uint32_t{bytes[i + 2]} << 8 | bytes[i + 3];
      if (low >= 0xdc00 && low < 0xe000) {
        c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00);
        i += 2;
      }
    }
    if (c >= 0xd800 && c < 0xe000) c = 0xfffd;  // a half of a pair alone
    AppendUtf8(out, c);
  }
  return out;
}

bool IsoVolume::Open(int32_t first) {
  std::array<unsigned char, kSector> sector{};
  bool primary = false;
  // Stops at the first sector that cannot be read, the first one without CD001, the terminator
  // (type 255), or after 32 descriptors. Only the first primary and the first Joliet descriptor
  // are kept.
  for (int i = 0; i < kMostDescriptors; ++i) {
    if (!read_(first + kFirstDescriptor + i, 1, reinterpret_cast<char*>(sector.data()))) break;
    if (std::memcmp(sector.data() + 1, "CD001", 5) != 0) break;
    const unsigned char type = sector[0];
    if (type == 255) break;
    if (type == 1 && !primary) {
      primary = true;
      primaryRoot_ = RootRecord(sector.data(), false);
    }
    // A supplementary descriptor is Joliet when it names UCS-2 level 1, 2 or 3 as its set.
    const unsigned char* escape = sector.data() + 88;
    if (type == 2 && !joliet_ && escape[0] == '%' && escape[1] == '/' &&
        (escape[2] == '@' || escape[2] == 'C' || escape[2] == 'E')) {
      joliet_ = true;
      jolietRoot_ = RootRecord(sector.data(), true);
    }
  }
  // Without a primary descriptor there is no file system, even when a Joliet one was found.
  if (!primary) return false;
  // Rock Ridge announces itself by an SP entry in the system use of the root's "." record,
  // after the 14 bytes of an XA record on some discs.
  if (!read_(primaryRoot_.lsn, 1, reinterpret_cast<char*>(sector.data()))) return true;
  const unsigned char* dot = sector.data();
  const size_t length = dot[0];
  // The "." record must be whole and carry a one-byte name, so its system use starts at byte 34.
  // Every early return here still opens the volume, only without Rock Ridge.
  if (length < 34 || dot[32] != 1 || 33 + size_t{dot[32]} > length) return true;
  const size_t use = 34;
  for (const size_t at : {use, use + 14}) {
    if (at + 7 > length) break;
    const unsigned char* sp = dot + at;
    // An SP entry needs a length of at least 7 and check bytes BE EF, and it carries LEN_SKP at
    // byte 6. skip_ is LEN_SKP alone, or 14 more when the SP followed an XA record.
    if (Signature(sp, "SP") && sp[2] >= 7 && sp[4] == 0xbe && sp[5] == 0xef) {
      rockRidge_ = true;
      skip_ = at - use + sp[6];
      break;
    }
  }
  return true;
}

// Gathers one record's system use into `use`, stepping by each entry's length byte. It stops at
// ST, at an entry shorter than 4 bytes, or at one running past the area. A CE entry names a
// continuation that is read and walked next. Returns false only when a continuation cannot be
// read.
bool IsoVolume::ReadSystemUse(const unsigned char* area, size_t length, SystemUse& use) {
  std::vector<char> continuation;
  for (int hops = 0;; ++hops) {
    int64_t next = -1;
    uint32_t offset = 0;
    uint32_t size = 0;
    for (size_t at = 0; at + 4 <= length;) {
      const unsigned char* e = area + at;
      const size_t len = e[2];
      if (len < 4 || at + len > length || Signature(e, "ST")) break;
      if (Signature(e, "NM") && len >= 5) {
        // Flags 2 and 4 name "." and ".."; such a name is no file's.
        // A name longer than any file name may be is kept one byte too long, not whole.
        if ((e[4] & 6) == 0) {
          // NM pieces accumulate across entries and areas. With 250 bytes kept and a 10-byte
          // piece, 6 more are taken, leaving 256, one past kLongestName.
          use.name.append(
              reinterpret_cast<const char*>(e + 5),
              std::min(len - 5, kLongestName + 1 - std::min(use.name.size(), kLongestName + 1)));
          use.named = true;
        }
      } else if (Signature(e, "PX") && len >= 8) {
        // The POSIX file-type bits: 0120000 under the 0170000 mask is a symbolic link.
        if ((Le32(e + 4) & 0170000) == 0120000) use.link = true;
      } else if (Signature(e, "SL")) {
        use.link = true;
      } else if (Signature(e, "RE")) {
        use.relocated = true;
      } else if (Signature(e, "CL") && len >= 12) {
        // The top bit is masked so a location is never negative, keeping -1 as the mark of no CL.
        use.child = static_cast<int32_t>(Le32(e + 4) & 0x7fffffff);
      } else if (Signature(e, "CE") && len >= 28) {
        next = Le32(e + 4);
        offset = Le32(e + 12);
        size = Le32(e + 20);
      }
      at += len;
    }
    // next, offset and size start afresh in each area, so only a CE met in the area just walked
    // leads on. Returns after 16 hops, or when the offset lies outside a sector.
    if (next < 0 || hops >= kMostContinuations || offset >= kSector) return true;
    const uint64_t end = uint64_t{offset} + size;
    const uint32_t sectors = static_cast<uint32_t>(
        std::min<uint64_t>(kMostContinuationSectors, (end + kSector - 1) / kSector));
    continuation.assign(sectors * kSector, 0);
    // A location past INT32_MAX is clamped rather than wrapped to a negative sector.
    if (!read_(static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX)), sectors,
               continuation.data()))
      return false;
    area = reinterpret_cast<const unsigned char*>(continuation.data()) + offset;
    // The length is trimmed to what the read sectors hold after the offset.
    length = static_cast<size_t>(std::min<uint64_t>(size, sectors * kSector - offset));
  }
}

IsoVolume::ReadResult IsoVolume::ReadDirectory(const IsoEntry& folder, uint32_t most,
                                               std::vector<IsoEntry>& entries) {
  std::array<unsigned char, kSector> sector{};
  char* const buffer = reinterpret_cast<char*>(sector.data());
  uint64_t size = folder.size;
  if (size == 0 && !folder.joliet) {
    // A directory moved by Rock Ridge: its size is in its own "." record.
    if (!read_(folder.lsn, 1, buffer)) return ReadResult::Unreadable;
    if (sector[0] < 34) return ReadResult::Unreadable;
    size = Le32(sector.data() + 10);
  }
  const uint64_t sectors = (size + kSector - 1) / kSector;
  // Refused before any sector is read: `most` records plus "." and "..", at 8 a sector, rounded
  // up. With `most` at 100000 that allows 12501 sectors.
  if (sectors > (uint64_t{most} + 2 + kFewestRecordsPerSector - 1) / kFewestRecordsPerSector)
    return ReadResult::TooLarge;
  for (uint64_t s = 0; s < sectors; ++s) {
    if (!read_(static_cast<int32_t>(folder.lsn + s), 1, buffer)) return ReadResult::Unreadable;
    // A zero length byte ends a sector's records; the rest is padding and the next sector
    // continues the directory.
    for (size_t at = 0; at < kSector && sector[at] != 0;) {
      const unsigned char* r = sector.data() + at;
      const size_t length = r[0];
      const size_t nameLength = r[32];
      if (length < 34 || at + length > kSector || 33 + nameLength > length)
        return ReadResult::Unreadable;
      at += length;
      // Names 0x00 and 0x01 are the directory's own record and its parent's.
      if (nameLength == 1 && (r[33] == 0 || r[33] == 1)) continue;  // "." and ".."
      IsoEntry entry;
      entry.joliet = folder.joliet;
      entry.folder = (r[25] & 2) != 0;
      entry.lsn = static_cast<int32_t>((Le32(r + 2) + r[1]) & 0x7fffffff);
      entry.size = Le32(r + 10);
      const char* name = reinterpret_cast<const char*>(r + 33);
      if (folder.joliet) {
        entry.name = Utf8FromUtf16Be(r + 33, nameLength);
      } else {
        entry.name.assign(name, nameLength);
        // The system use follows the name, after a padding byte when the name's length is even,
        // and then skip_ bytes.
        const size_t use = 33 + nameLength + (nameLength % 2 == 0 ? 1 : 0) + skip_;
        SystemUse su;
        if (rockRidge_ && use < length && !ReadSystemUse(r + use, length - use, su))
          return ReadResult::Unreadable;
        if (su.relocated) continue;  // shown where its CL record stands
        // A CL entry stands for a directory placed elsewhere. Size 0 makes its own ReadDirectory
        // take the size from that directory's "." record.
        if (su.child >= 0) {
          entry.folder = true;
          entry.lsn = su.child;
          entry.size = 0;
        }
        // An NM that gave no text keeps the 8.3 name.
        if (su.named && !su.name.empty()) entry.name = su.name;
        entry.link = su.link;
      }
      // Checked before each push, so exactly `most` records fit and one more gives TooMany.
      if (entries.size() >= most) return ReadResult::TooMany;
      entries.push_back(std::move(entry));
    }
  }
  return ReadResult::Read;
}

}  // namespace zurik
