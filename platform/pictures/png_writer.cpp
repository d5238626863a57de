/*
 * Writes an uncompressed PNG. EncodePng lays out each row as a filter byte plus RGB bytes and
 * wraps them in a zlib stream of stored blocks with an Adler-32 checksum. Chunk then frames the
 * header, the data and the end marker, each with the CRC-32 that PNG requires.
 */
#include "platform/pictures/png_writer.h"

#include <array>
#include <cstdint>

namespace zurik {

namespace {

uint32_t Crc(const std::string& bytes, size_t from) {
  // The byte table for the reflected CRC-32 used by PNG, built once on first use.
  static const std::array<uint32_t, 256> kTable = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < bytes.size(); ++i)
    c = kTable[(c ^ static_cast<unsigned char>(bytes[i])) & 255] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutBe(std::string& out, uint32_t v) {
  for (int i = 3; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 255);
}

// The length excludes the type, but the CRC covers both the type and the data, so it is computed
// from start, which sits just after the length.
void Chunk(std::string& out, const char* type, const std::string& data) {
  PutBe(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out += type;
  out += data;
  PutBe(out, Crc(out, start));
}

}  // namespace

std::string EncodePng(const Image& picture) {
  std::string header;
  PutBe(header, static_cast<uint32_t>(picture.width));
  PutBe(header, static_cast<uint32_t>(picture.height));
  // Bit depth, colour type 2, compression, filter and interlace: 8-bit truecolour with the
  // standard methods.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace

  std::string raw;
  raw.reserve(static_cast<size_t>(picture.height) * (1 + 3 * static_cast<size_t>(picture.width)));
  for (int y = 0; y < picture.height; ++y) {
    raw += '\0';  // no filter
    const Rgb* row = picture.Row(y);
    for (int x = 0; x < picture.width; ++x) {
      raw += static_cast<char>(RedOf(row[x]));
      raw += static_cast<char>(GreenOf(row[x]));
      raw += static_cast<char>(BlueOf(row[x]));
    }
  }
  // A zlib stream of stored blocks.
  std::string z("\x78\x01", 2);
  // The Adler-32 of the uncompressed bytes, which the zlib stream must end with.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  size_t at = 0;
  // The do-while writes one final block even when raw is empty, which is what a zero-pixel picture
  // needs.
  do {
    // A stored block holds at most 65535 bytes; its header gives the length and its complement,
    // both little-endian.
    const size_t n = std::min<size_t>(raw.size() - at, 65535);
    const bool last = at + n == raw.size();
    z += static_cast<char>(last ? 1 : 0);
    z += static_cast<char>(n & 255);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 255);
    z += static_cast<char>((~n >> 8) & 255);
    z.append(raw, at, n);
    at += n;
  } while (at < raw.size());
  // The Adler-32 is written big-endian, after the last block.
  PutBe(z, (b << 16) | a);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace zurik
