/*
 * Reads an Alcohol 120% .mds table into an ImageLayout: its tracks with their starts and lengths,
 * and the extents that map those sectors onto data files beside the table. ParseAlcohol follows
 * the header to the session blocks and then to each session's track blocks, checking every offset
 * through Fields before reading it. ReadTrack decodes one track block. ReadAlcoholLayout reads the
 * file, parses it, resolves each named data file beside the table and checks the files. On any
 * failure, the layout is left empty and error names the file and the fault.
 */
#include "platform/disc/forms/alcohol.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "base/text_util.h"
#include "platform/disc/forms/beside.h"
#include "platform/disc/forms/sector_files.h"

namespace zurik {

namespace {

// The table's first 16 bytes must match this text.
constexpr std::string_view kSignature = "MEDIA DESCRIPTOR";
constexpr uint64_t kHeaderBytes = 88;
constexpr uint64_t kSessionBytes = 24;
constexpr uint64_t kBlockBytes = 80;
constexpr uint64_t kFooterBytes = 16;
// No disc has more sectors (this keeps every sum of starts and lengths inside 32 bits).
constexpr int64_t kMaxSector = int64_t{1} << 30;

// Little-endian fields, read byte by byte from offsets checked with Has() first.
class Fields {
 public:
  explicit Fields(std::string_view bytes) : bytes_(bytes) {}
  // The check is written as n <= size - at once at <= size holds, so no sum at + n can wrap. For
  // example, with 20 bytes, at 10 and n 2^64-1 give false.
  bool Has(uint64_t at, uint64_t n) const { return at <= bytes_.size() && n <= bytes_.size() - at; }
  uint64_t Size() const { return bytes_.size(); }
  uint32_t U8(uint64_t at) const { return static_cast<uint8_t>(bytes_[at]); }
  // Bytes 0x34 0x12 read as 0x1234.
  uint32_t U16(uint64_t at) const { return U8(at) | U8(at + 1) << 8; }
  uint32_t U32(uint64_t at) const { return U16(at) | U16(at + 2) << 16; }
  // The high word is widened to 64 bits before the shift, so its bits are kept.
  uint64_t U64(uint64_t at) const { return U32(at) | uint64_t{U32(at + 4)} << 32; }
  std::string_view Text(uint64_t at, uint64_t n) const { return bytes_.substr(at, n); }

 private:
  std::string_view bytes_;
};

// 255 gives "0xff". The do-while makes 0 give "0x0" rather than a bare "0x".
std::string Hex(uint64_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  do {
    s.insert(s.begin(), digits[n % 16]);
    n /= 16;
  } while (n);
  return "0x" + s;
}

// The NUL-ended name at `at`, one byte a character or UTF-16LE; nullopt when it runs past the
// end.
std::optional<std::string> NameAt(const Fields& f, uint64_t at, bool wide) {
  // One-byte names are copied as they are, with no conversion.
  if (!wide) {
    for (uint64_t i = at; f.Has(i, 1); ++i)
      if (f.U8(i) == 0) return std::string(f.Text(at, i - at));
    return std::nullopt;
  }
  std::u32string name;
  for (uint64_t i = at; f.Has(i, 2); i += 2) {
    char32_t c = f.U16(i);
    if (c == 0) return ToUtf8(name);
    // A high surrogate followed by a low one is joined into one code point: 0xd83d 0xde00 gives
    // 0x10000 + (0x3d << 10) + 0x200 = 0x1f600.
    if (c >= 0xd800 && c < 0xdc00 && f.Has(i + 2, 2) && f.U16(i + 2) >= 0xdc00 &&
        f.U16(i + 2) < 0xe000) {
      c = 0x10000 + ((c - 0xd800) << 10) + (f.U16(i + 2) - 0xdc00);
      i += 2;
    } else if (c >= 0xd800 && c < 0xe000) {
      c = 0xfffd;
    }
    name.push_back(c);
  }
  // No NUL was found before the end of the bytes.
  return std::nullopt;
}

struct MdsTrack {
  DiscTrack track;
  SectorFormat format = SectorFormat::Audio;
  // stride is the number of bytes per sector in the data file. offset is where the track's first
  // sector lies in that file.
  uint32_t stride = 0;
  uint64_t offset = 0;
  int64_t stored = 0;  // sectors the data file holds from the start; 0: up to the next track
  std::string file;
};

// The sector format of a track from its mode byte (the low three bits tell the mode, whatever
// the high ones) and sector size; nullopt when the pair makes no track.
std::optional<SectorFormat> FormatOf(uint32_t mode, bool audio, uint32_t size) {
  // 2352 is a raw sector; 2448 is a raw sector followed by its subchannel bytes.
  const bool raw = size == 2352 || size == 2448;
  switch (mode & 7) {
    case 0:
      if (audio && raw) return SectorFormat::Audio;
      return std::nullopt;
    case 1:
      if (raw) return SectorFormat::Audio;
      return std::nullopt;
    case 2:
      if (raw) return SectorFormat::Mode1;
      if (size == 2048) return SectorFormat::Cooked;
      return std::nullopt;
    case 3:
    case 4:
    case 5:
      if (raw) return SectorFormat::Mode2Form1;
      if (size == 2336) return SectorFormat::Mode2Cooked;
      if (size == 2048) return SectorFormat::Cooked;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// One track block at `at` (checked to lie in the bytes).
bool ReadTrack(const Fields& f, uint64_t at, MdsTrack& t, std::string& error) {
  const std::string where =
      "the block of track " + std::to_string(t.track.number) + " at " + Hex(at);
  const uint32_t mode = f.U8(at);
  // The low four bits are the subchannel Q control field. Bit 4 marks a data track.
  const uint32_t control = f.U8(at + 2) & 0x0f;
  const uint32_t size = f.U16(at + 16);
  // The start is read unsigned into 64 bits, so it is never negative here; only its upper bound
  // needs a check.
  const int64_t start = f.U32(at + 36);
  // extra and footer are offsets from the start of the whole table, not from this block. Each is
  // checked with Has before it is read.
  const uint32_t extra = f.U32(at + 12);
  const uint32_t files = f.U32(at + 48);
  const uint32_t footer = f.U32(at + 52);
  if (start > kMaxSector) {
    error = where + " puts it at sector " + std::to_string(start) + ", outside any disc";
    return false;
  }
  t.track.start = static_cast<int32_t>(start);
  // A track is audio when its mode is 1, or when its mode is 0 and the control field's data bit is
  // clear.
  t.track.audio = (mode & 7) == 1 || ((mode & 7) == 0 && (control & 4) == 0);
  const auto format = FormatOf(mode, t.track.audio, size);
  if (!format) {
    error = where + " gives mode " + Hex(mode) + " with sectors of " + std::to_string(size) +
            " bytes, which makes no track";
    return false;
  }
  t.format = *format;
  t.stride = size;
  t.offset = f.U64(at + 40);
  // An extra offset of zero means there is no length record, and stored stays 0: the data file
  // then holds the track up to the next one.
  if (extra != 0) {
    if (!f.Has(extra, 8)) {
      error = where + " gives its pregap and length at " + Hex(extra) + ", past the end";
      return false;
    }
    // Of the two words at extra, only the second, the stored length, is used.
    t.stored = f.U32(extra + 4);
    if (t.stored > kMaxSector) {
      error = where + " gives a length of " + std::to_string(t.stored) + " sectors";
      return false;
    }
  }
  if (files != 1) {
    error = where + (files == 0 ? " names no data file"
                                : " names " + std::to_string(files) +
                                      " data files: an image split over several files is not "
                                      "read");
    return false;
  }
  if (!f.Has(footer, kFooterBytes)) {
    error = where + " gives its file name's record at " + Hex(footer) + ", past the end";
    return false;
  }
  const uint32_t nameAt = f.U32(footer);
  // A nonzero second word in the footer marks the name as UTF-16LE.
  const auto name = NameAt(f, nameAt, f.U32(footer + 4) != 0);
  if (!name) {
    error = where + " gives its file name at " + Hex(nameAt) + ", which runs past the end";
    return false;
  }
  if (name->empty()) {
    error = where + " gives an empty file name";
    return false;
  }
  t.file = *name;
  return true;
}

}  // namespace

bool ParseAlcohol(std::string_view bytes, ImageLayout& layout, std::string& error) {
  layout = {};
  error.clear();
  const Fields f(bytes);
  if (!f.Has(0, kHeaderBytes) || f.Text(0, kSignature.size()) != kSignature) {
    error = "no \"MEDIA DESCRIPTOR\" header: not an Alcohol 120% table of contents";
    return false;
  }
  const uint32_t sessions = f.U16(20);
  const uint64_t sessionsAt = f.U32(80);
  if (sessions == 0) {
    error = "the header lists no session";
    return false;
  }
  // sessions fits in 16 bits, so its product with 24 cannot overflow the 64-bit size passed to
  // Has.
  if (!f.Has(sessionsAt, sessions * kSessionBytes)) {
    error = "the header puts " + std::to_string(sessions) + " session blocks at " +
            Hex(sessionsAt) + ", past the end (" + std::to_string(f.Size()) + " bytes)";
    return false;
  }
  std::vector<MdsTrack> tracks;
  std::optional<int64_t> leadOut;
  int64_t sessionEnd = 0;
  for (uint32_t s = 0; s < sessions; ++s) {
    const uint64_t at = sessionsAt + s * kSessionBytes;
    const std::string session = "session " + std::to_string(s + 1);
    // This is overwritten for each session, so the last session's end is kept. The cast through
    // int32_t reads a stored negative end as negative.
    sessionEnd = static_cast<int32_t>(f.U32(at + 4));
    const uint32_t blocks = f.U8(at + 10);
    const uint32_t first = f.U16(at + 12);
    const uint64_t blocksAt = f.U32(at + 20);
    if (first < 1 || first > 99) {
      error = session + " gives " + std::to_string(first) +
              " as its first track: tracks are numbered from 1 to 99";
      return false;
    }
    if (!f.Has(blocksAt, blocks * kBlockBytes)) {
      error = session + " puts " + std::to_string(blocks) + " track blocks at " + Hex(blocksAt) +
              ", past the end (" + std::to_string(f.Size()) + " bytes)";
      return false;
    }
    for (uint32_t b = 0; b < blocks; ++b) {
      const uint64_t block = blocksAt + b * kBlockBytes;
      const uint32_t point = f.U8(block + 4);
      // Point A0 carries the first track's number in its minutes byte, which must also lie in 1 to
      // 99.
      if (point == 0xa0 && (f.U8(block + 9) < 1 || f.U8(block + 9) > 99)) {
        error = "the block at " + Hex(block) + " gives " + std::to_string(f.U8(block + 9)) +
                " as the first track: tracks are numbered from 1 to 99";
        return false;
      }
      if (point == 0xa2) {
        // The lead-out is given as minutes, seconds and frames at 75 frames a second, less the
        // 150-sector offset of sector 0. For example, 60:00:00 gives 60*60*75 - 150 = 269850. The
        // largest value over all sessions is kept.
        const int64_t sector =
            (int64_t{f.U8(block + 9)} * 60 + f.U8(block + 10)) * 75 + f.U8(block + 11) - 150;
        if (!leadOut || sector > *leadOut) leadOut = sector;
      }
      // The other points (A0, A1, and B0, C0 of discs with several sessions) tell nothing of
      // where the tracks lie.
      if (point < 1 || point > 99) continue;
      MdsTrack t;
      t.track.number = static_cast<int>(point);
      if (!ReadTrack(f, block, t, error)) return false;
      // Track numbers and starts must rise strictly across the whole table, sessions included.
      if (!tracks.empty() && t.track.number <= tracks.back().track.number) {
        error = "the block at " + Hex(block) + ": track " + std::to_string(t.track.number) +
                " comes after track " + std::to_string(tracks.back().track.number) +
                ": the tracks are out of order";
        return false;
      }
      if (!tracks.empty() && t.track.start <= tracks.back().track.start) {
        error = "the block at " + Hex(block) + ": track " + std::to_string(t.track.number) +
                " starts at sector " + std::to_string(t.track.start) + ", not after track " +
                std::to_string(tracks.back().track.number) + " at sector " +
                std::to_string(tracks.back().track.start) + ": the tracks are out of order";
        return false;
      }
      tracks.push_back(t);
    }
  }
  if (tracks.empty()) {
    error = "no block gives a track (point 1 to 99)";
    return false;
  }
  // The lead-out as the table of contents gives it (point A2), else where the last session ends.
  const int64_t end = leadOut ? *leadOut : sessionEnd;
  // Capping end at kMaxSector, with every start also capped, keeps each difference below inside 32
  // bits.
  if (end <= tracks.back().track.start || end > kMaxSector) {
    error = "the lead-out at sector " + std::to_string(end) + " does not come after track " +
            std::to_string(tracks.back().track.number) + " at sector " +
            std::to_string(tracks.back().track.start);
    return false;
  }
  for (size_t i = 0; i < tracks.size(); ++i) {
    MdsTrack& t = tracks[i];
    // Each track runs to the next one's start, and the last runs to the lead-out. Starts 0 and
    // 20000 with an end of 30000 give lengths of 20000 and 10000.
    const int64_t next = i + 1 < tracks.size() ? tracks[i + 1].track.start : end;
    t.track.sectors = static_cast<int32_t>(next - t.track.start);
    layout.tracks.push_back(t.track);
    ImageExtent stored;
    stored.start = t.track.start;
    // The stored length is used only when it is positive and shorter than the track. Otherwise the
    // data file is taken to hold the whole track.
    stored.sectors = static_cast<int32_t>(
        t.stored > 0 && t.stored < t.track.sectors ? t.stored : t.track.sectors);
    stored.file = t.file;
    stored.offset = t.offset;
    stored.stride = t.stride;
    stored.format = t.format;
    layout.extents.push_back(stored);
    // The next track's pregap (or the gap to the next session) is not in the data file.
    if (stored.sectors < t.track.sectors) {
      // A gap extent has no file. For example, a 20000-sector track with 19850 stored gets a gap
      // of 150 sectors starting at sector 19850.
      ImageExtent gap;
      gap.start = stored.start + stored.sectors;
      gap.sectors = t.track.sectors - stored.sectors;
      layout.extents.push_back(gap);
    }
  }
  return true;
}

bool ReadAlcoholLayout(const std::string& mdsPath, ImageLayout& layout, std::string& error) {
  layout = {};
  // The path is made absolute and normal, so the folder and stem taken from it, and the error
  // messages, name the table fully.
  const std::string path = std::filesystem::absolute(mdsPath).lexically_normal().string();
  const auto read = ReadTableFile(path, error, 16 << 20);
  if (!read) return false;
  const std::string& bytes = *read;
  if (!ParseAlcohol(bytes, layout, error)) {
    error = path + ": " + error;
    // The layout is cleared because ParseAlcohol may have filled part of it before failing.
    layout = {};
    return false;
  }
  layout.files = {path};
  // Each name is resolved once, so tracks sharing one data file add that file to layout.files only
  // once.
  std::map<std::string, std::string> found;  // the name in the table -> the file
  for (ImageExtent& e : layout.extents) {
    // Gap extents carry no file and need none.
    if (e.file.empty()) continue;
    auto it = found.find(e.file);
    if (it == found.end()) {
      // "*" stands for the table's own name; a name is a file beside the table, never a path.
      std::string name = e.file;
      // name is never empty here, because ReadTrack refuses an empty file name.
      if (name[0] == '*') name = StemOf(path) + name.substr(1);
      // Refusing separators, "." and ".." keeps every lookup inside the table's own folder.
      if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
        error = path + ": the data file \"" + e.file + "\" is not a file name beside the table";
        layout = {};
        return false;
      }
      const std::string file = FindFileBeside(FolderOf(path), name);
      if (file.empty()) {
        error = path + ": its sectors are in " + name + " beside it, which is missing";
        layout = {};
        return false;
      }
      it = found.emplace(e.file, file).first;
      layout.files.push_back(file);
    }
    e.file = it->second;
  }
  // On failure, the layout is emptied so that callers never see a half-checked one.
  if (CheckExtentFiles(layout, error)) return true;
  layout = {};
  return false;
}

}  // namespace zurik
