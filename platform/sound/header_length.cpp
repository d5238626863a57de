/*
 * Reads audio lengths from file headers alone. AudioLengthFromHeaders picks the format by its
 * magic bytes and hands a Source, a binary file together with its size, to one reader per format.
 * Each reader takes bytes through Source::Read and decodes fields with the bounded Byte helpers,
 * so a short or damaged file yields zeros or no answer rather than a read past the end. Each
 * reader reaches a frame or sample count and a rate, and Millis turns them into milliseconds.
 */
#include "platform/sound/header_length.h"

#include <array>
#include <fstream>

namespace zurik {

namespace {

class Source {
 public:
  // The size comes from seeking to the end; a file that does not open keeps size 0, so every Read
  // gives nothing.
  explicit Source(const std::string& path) : in_(path, std::ios::binary) {
    if (in_) {
      in_.seekg(0, std::ios::end);
      size_ = static_cast<uint64_t>(in_.tellg());
    }
  }
  bool Good() const { return static_cast<bool>(in_); }
  uint64_t Size() const { return size_; }
  // Up to `n` bytes from `offset`; fewer at the end of the file.
  std::string Read(uint64_t offset, uint64_t n) {
    if (offset >= size_) return {};
    n = std::min(n, size_ - offset);
    std::string bytes(n, '\0');
    // clear() lifts the end-of-file or fail state left by an earlier short read, which would
    // otherwise make this seek and read do nothing.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<size_t>(in_.gcount()));
    return bytes;
  }

 private:
  std::ifstream in_;
  uint64_t size_ = 0;
};

// Past the end of the bytes read every helper sees 0, so a truncated field reads as zero.
uint32_t Byte(const std::string& s, size_t i) {
  return i < s.size() ? static_cast<uint8_t>(s[i]) : 0;
}
uint32_t Le16(const std::string& s, size_t i) {
  return Byte(s, i) | Byte(s, i + 1) << 8;
}
uint32_t Le32(const std::string& s, size_t i) {
  return Le16(s, i) | Le16(s, i + 2) << 16;
}
uint64_t Le64(const std::string& s, size_t i) {
  return Le32(s, i) | static_cast<uint64_t>(Le32(s, i + 4)) << 32;
}
uint32_t Be32(const std::string& s, size_t i) {
  return Byte(s, i) << 24 | Byte(s, i + 1) << 16 | Byte(s, i + 2) << 8 | Byte(s, i + 3);
}
bool At(const std::string& s, size_t i, std::string_view text) {
  return s.size() >= i + text.size() && s.compare(i, text.size(), text) == 0;
}

std::optional<uint32_t> Millis(uint64_t frames, uint64_t rate) {
  if (rate == 0) return std::nullopt;
  // Example: 44100 frames at 44100 Hz give 1000 ms; a zero rate, or a result that does not fit 32
  // bits, gives nothing.
  const uint64_t ms = frames * 1000 / rate;
  if (ms > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(ms);
}

// Where the audio starts after any ID3v2 tags.
uint64_t SkipId3(Source& file) {
  uint64_t at = 0;
  // Tags may follow one another, so the loop skips as many as it finds.
  for (;;) {
    const std::string head = file.Read(at, 10);
    if (!At(head, 0, "ID3") || head.size() < 10) return at;
    // Each of the four size bytes carries 7 bits, 28 in all; the size leaves out the 10-byte
    // header, which is added below.
    const uint64_t size = (Byte(head, 6) & 0x7F) << 21 | (Byte(head, 7) & 0x7F) << 14 |
                          (Byte(head, 8) & 0x7F) << 7 | (Byte(head, 9) & 0x7F);
    at += 10 + size + ((Byte(head, 5) & 0x10) ? 10 : 0);  // a footer follows when flagged
  }
}

std::optional<uint32_t> WaveLength(Source& file) {
  constexpr uint32_t kPcm = 1, kFloat = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE;
  uint32_t format = 0, rate = 0, blockAlign = 0;
  bool haveFormat = false;
  // Chunks start past the 12-byte RIFF header; each begins with an id and a little-endian size.
  uint64_t at = 12;
  while (at + 8 <= file.Size()) {
    const std::string chunk = file.Read(at, 8);
    const uint64_t size = Le32(chunk, 4);
    if (At(chunk, 0, "fmt ")) {
      const std::string fmt = file.Read(at + 8, std::min<uint64_t>(size, 40));
      format = Le16(fmt, 0);
      // WAVE_FORMAT_EXTENSIBLE keeps the real format code in the first two bytes of its subformat,
      // 24 bytes in.
      if (format == kExtensible && fmt.size() >= 26) format = Le16(fmt, 24);
      rate = Le32(fmt, 4);
      blockAlign = Le16(fmt, 12);
      haveFormat = fmt.size() >= 16;
    } else if (At(chunk, 0, "data")) {
      // A data chunk that comes before any usable fmt chunk, or a zero block size, gives nothing.
      if (!haveFormat || blockAlign == 0) return std::nullopt;
      if (format != kPcm && format != kFloat && format != kALaw && format != kMuLaw)
        return std::nullopt;
      // A data chunk longer than the file holds what the file has.
      const uint64_t bytes = std::min(size, file.Size() - (at + 8));
      // Example: 176400 bytes with blockAlign 4 at 44100 Hz make 44100 frames, 1000 ms.
      return Millis(bytes / blockAlign, rate);
    }
    // Chunks are padded to an even length.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<uint32_t> FlacLength(Source& file, uint64_t start) {
  // Reads the marker, the first block's 4-byte header and the 18 bytes of STREAMINFO that hold the
  // rate and the sample count.
  const std::string head = file.Read(start, 4 + 4 + 18);
  // STREAMINFO is always the first metadata block.
  if (!At(head, 0, "fLaC") || (Byte(head, 4) & 0x7F) != 0 || head.size() < 26) return std::nullopt;
  const size_t s = 8 + 10;  // past the block and frame size limits
  // The rate is 20 bits and the sample count 36 bits, both packed across byte boundaries.
  const uint32_t rate = Byte(head, s) << 12 | Byte(head, s + 1) << 4 | Byte(head, s + 2) >> 4;
  const uint64_t samples =
      static_cast<uint64_t>(Byte(head, s + 3) & 0x0F) << 32 | Be32(head, s + 4);
  if (samples == 0) return std::nullopt;  // not known to the encoder
  return Millis(samples, rate);
}

// The granule position of the last page of the logical stream `serial`.
std::optional<uint64_t> LastGranule(Source& file, uint32_t serial) {
  // The largest page: a 27-byte header, 255 segment-table bytes and 255 segments of 255 bytes.
  constexpr uint64_t kMaxPage = 27 + 255 + 255 * 255;
  // The tail searched grows fourfold until a page of the stream turns up or the whole file has
  // been read.
  for (uint64_t tail = 2 * kMaxPage;; tail *= 4) {
    const uint64_t from = file.Size() > tail ? file.Size() - tail : 0;
    const std::string bytes = file.Read(from, tail);
    std::optional<uint64_t> last;
    for (size_t i = bytes.find("OggS"); i != std::string::npos; i = bytes.find("OggS", i + 1)) {
      const uint64_t granule = Le64(bytes, i + 6);
      // Pages of other logical streams, pages cut off at the window's end, and granule -1 (no
      // packet ends on that page) are passed over; the last match in the window wins.
      if (i + 27 <= bytes.size() && Le32(bytes, i + 14) == serial && granule != UINT64_MAX)
        last = granule;
    }
    if (last || from == 0) return last;
  }
}

std::optional<uint32_t> OggLength(Source& file) {
  const std::string page = file.Read(0, 27 + 255 + 64);
  if (!At(page, 0, "OggS") || page.size() < 28) return std::nullopt;
  const uint32_t serial = Le32(page, 14);
  // The first packet starts past the 27-byte header and the segment table, whose length is byte
  // 26.
  const size_t packet = 27 + Byte(page, 26);
  if (At(page, packet, "\x01vorbis")) {
    const uint32_t rate = Le32(page, packet + 12);
    const std::optional<uint64_t> granule = LastGranule(file, serial);
    if (!granule) return std::nullopt;
    return Millis(*granule, rate);
  }
  if (At(page, packet, "OpusHead")) {
    // Opus always runs at 48 kHz; its decoder gives the frames at the rate the encoder was fed,
    // where that is one Opus has, and leaves out the pre-skip.
    const uint32_t preSkip = Le16(page, packet + 10);
    uint32_t rate = Le32(page, packet + 12);
    // Any other input rate counts as 48 kHz.
    if (rate != 8000 && rate != 12000 && rate != 16000 && rate != 24000) rate = 48000;
    const std::optional<uint64_t> granule = LastGranule(file, serial);
    if (!granule || *granule < preSkip) return std::nullopt;
    // Example: granule 48312, pre-skip 312, input rate 16000: 48000 / 3 = 16000 frames at 16000
    // Hz, 1000 ms.
    return Millis((*granule - preSkip) / (48000 / rate), rate);
  }
  return std::nullopt;
}

struct MpegFrame {
  uint32_t rate = 0;
  uint32_t samples = 0;  // per frame
  uint32_t bytes = 0;
  bool mpeg1 = false;
  bool mono = false;
};

std::optional<MpegFrame> ParseFrame(const std::string& h) {
  if (h.size() < 4 || Byte(h, 0) != 0xFF || (Byte(h, 1) & 0xE0) != 0xE0) return std::nullopt;
  const uint32_t version = Byte(h, 1) >> 3 & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
  const uint32_t layer = Byte(h, 1) >> 1 & 3;    // 3: I, 2: II, 1: III
  const uint32_t bitrateIndex = Byte(h, 2) >> 4;
  const uint32_t rateIndex = Byte(h, 2) >> 2 & 3;
  // Version 1, layer 0, bitrate indexes 0 and 15, and rate index 3 are refused.
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return std::nullopt;
  static constexpr std::array<std::array<uint16_t, 15>, 5> kKbps{{
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 I
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 II
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 III
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 I
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 II, III
  }};
  static constexpr std::array<uint32_t, 3> kRates{44100, 48000, 32000};
  MpegFrame f;
  f.mpeg1 = version == 3;
  // MPEG-2 halves the MPEG-1 rates and MPEG-2.5 quarters them, so rate index 0 gives 44100, 22050
  // or 11025 Hz.
  f.rate = kRates[rateIndex] >> (f.mpeg1 ? 0 : version == 2 ? 1 : 2);
  f.mono = (Byte(h, 3) >> 6) == 3;
  const uint32_t table = f.mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
  const uint32_t bitrate = kKbps[table][bitrateIndex] * 1000u;
  const uint32_t padding = Byte(h, 2) >> 1 & 1;
  if (layer == 3) {
    f.samples = 384;
    f.bytes = (12 * bitrate / f.rate + padding) * 4;
  } else {
    f.samples = (layer == 1 && !f.mpeg1) ? 576 : 1152;
    // Example: MPEG-1 Layer III at 128 kbps and 44100 Hz, unpadded: 144 * 128000 / 44100 = 417
    // bytes.
    f.bytes = f.samples / 8 * bitrate / f.rate + padding;
  }
  return f;
}

std::optional<uint32_t> MpegLength(Source& file, uint64_t start) {
  // Enough bytes for the first frame's header, its side information, a Xing or Info tag with every
  // optional field, and the LAME extension after it.
  const std::string first = file.Read(start, 4 + 32 + 120 + 36);
  const std::optional<MpegFrame> frame = ParseFrame(first);
  if (!frame) return std::nullopt;
  // An encoder's summary in the first frame: a Xing or Info tag, with LAME's delay and padding.
  const size_t sideInfo = frame->mpeg1 ? (frame->mono ? 17 : 32) : (frame->mono ? 9 : 17);
  const size_t xing = 4 + sideInfo;
  // Only a tag whose flags say it holds a frame count is used.
  if ((At(first, xing, "Xing") || At(first, xing, "Info")) && (Be32(first, xing + 4) & 1)) {
    const uint32_t flags = Be32(first, xing + 4);
    const uint64_t frames = Be32(first, xing + 8);
    // When flagged, the byte count, the 100-byte TOC and the quality field each sit between the
    // frame count and the encoder tag.
    const size_t lame =
        xing + 8 + 4 + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) + ((flags & 8) ? 4 : 0);
    uint64_t samples = frames * frame->samples;
    if (At(first, lame, "LAME") || At(first, lame, "Lavc") || At(first, lame, "Lavf")) {
      // Two 12-bit values over three bytes: the encoder delay and the padding, in samples.
      const uint32_t delay = Byte(first, lame + 21) << 4 | Byte(first, lame + 22) >> 4;
      const uint32_t padding = (Byte(first, lame + 22) & 0x0F) << 8 | Byte(first, lame + 23);
      // Delay and padding are not played, so they come off; if they exceed the whole, the result
      // is 0.
      samples = samples > delay + padding ? samples - delay - padding : 0;
    }
    return Millis(samples, frame->rate);
  }
  // A VBRI tag sits 32 bytes past the header, with its frame count 14 bytes in.
  if (At(first, 4 + 32, "VBRI"))
    return Millis(uint64_t{Be32(first, 4 + 32 + 14)} * frame->samples, frame->rate);
  // No summary: every frame counts.
  uint64_t samples = 0;
  for (uint64_t at = start; at + 4 <= file.Size();) {
    const std::optional<MpegFrame> f = ParseFrame(file.Read(at, 4));
    // The walk ends at the first bytes that are not a frame header, or at a change of rate.
    if (!f || f->rate != frame->rate) break;
    samples += f->samples;
    at += f->bytes;
  }
  return Millis(samples, frame->rate);
}

}  // namespace

std::optional<uint32_t> AudioLengthFromHeaders(const std::string& path) {
  Source file(path);
  if (!file.Good()) return std::nullopt;
  const std::string head = file.Read(0, 12);
  // RIFF/WAVE and Ogg are known by their first bytes. FLAC and MP3 may follow ID3v2 tags, so they
  // are looked for past them, and anything else is tried as MPEG audio.
  if (At(head, 0, "RIFF") && At(head, 8, "WAVE")) return WaveLength(file);
  if (At(head, 0, "OggS")) return OggLength(file);
  const uint64_t start = SkipId3(file);
  if (At(file.Read(start, 4), 0, "fLaC")) return FlacLength(file, start);
  return MpegLength(file, start);
}

}  // namespace zurik
