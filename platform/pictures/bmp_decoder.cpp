/*
 * Decodes BMP bytes into an Image by hand. DecodeBmp reads the headers through Reader, whose ok
 * flag turns false on any read past the end, so several reads can be checked together. It then
 * chooses the channel masks and the palette. Run-length data goes through DecodeRle into a grid of
 * palette indices that FromIndices colours, while uncompressed rows are read in place and Channel
 * scales bit-field pixels. Short files are padded with zero bytes before the rows are read.
 */
#include "platform/pictures/bmp_decoder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zurik {

namespace {

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// A cursor over the bytes; once ok is false it stays false, and every later Take returns 0.
struct Reader {
  std::string_view bytes;
  size_t at = 0;
  bool ok = true;

  // A little-endian number of `n` bytes, at most four.
  uint32_t Take(int n) {
    // A read that would pass the end clears ok and leaves the cursor where it was.
    if (at + static_cast<size_t>(n) > bytes.size()) {
      ok = false;
      return 0;
    }
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
      v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    at += static_cast<size_t>(n);
    return v;
  }
  // The cursor moves even when it passes the end; ok is cleared, so every later Take fails.
  void Skip(size_t n) {
    if (at + n > bytes.size()) ok = false;
    at += n;
  }
};

// A channel of a bit-field pixel scaled to 8 bits as the desktop does: shifted down to its
// lowest bit, then multiplied up (5 bits: 0..248), never with its high bits repeated.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t scale = 0;

  // Example: the 5-bit red mask 0x7C00 gives shift 10 and top 32, so scale is 8 and a channel
  // value of 31 becomes 248; 0xFF0000 gives scale 1.
  explicit Channel(uint32_t m) : mask(m) {
    if (!mask) return;
    while (!((mask >> shift) & 1)) ++shift;
    const uint32_t top = (mask >> shift) + 1;
    // A mask of all 32 bits makes top wrap to 0, and a mask wider than 8 bits makes 256 / top
    // zero; either way scale falls back to 1 and Of clamps to 255.
    scale = top ? 256 / top : 0;
    if (!scale) scale = 1;
  }
  int Of(uint32_t pixel) const {
    if (!mask) return 0;
    const uint32_t v = ((pixel & mask) >> shift) * scale;
    return static_cast<int>(v > 255 ? 255 : v);
  }
};

// Larger than any palette this decoder accepts (at most 256 entries), so an unwritten pixel always
// falls to black in FromIndices.
constexpr uint16_t kUnwritten = 0xFFFF;

// Pixels never written stay black.
std::optional<Image> FromIndices(const std::vector<uint16_t>& indices, int w, int h,
                                 const std::vector<Rgb>& palette) {
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    Rgb* row = img.Row(y);
    const uint16_t* src = indices.data() + static_cast<size_t>(y) * w;
    // Any index past the palette's end, kUnwritten included, becomes black.
    for (int x = 0; x < w; ++x) row[x] = src[x] < palette.size() ? palette[src[x]] : kBlack;
  }
  return img;
}

// Run-length coded rows into indices, bottom row first as stored; runs past the row's end are
// cut off, a jump moves the pen.
bool DecodeRle(Reader& r, bool four, int w, int h, std::vector<uint16_t>& indices) {
  int x = 0;
  int y = 0;
  const auto put = [&](uint8_t index) {
    // y counts rows from the bottom, so stored row 0 lands in the image's last row; pixels past
    // the row or the picture are dropped, but x still advances.
    if (x < w && y < h) indices[static_cast<size_t>(h - 1 - y) * w + x] = index;
    ++x;
  };
  while (y < h) {
    const uint32_t count = r.Take(1);
    const uint32_t value = r.Take(1);
    if (!r.ok) return false;
    if (count > 0) {
      // In RLE4 the run alternates the byte's high and low nibble; for example, count 5 with value
      // 0x12 puts 1, 2, 1, 2, 1.
      for (uint32_t i = 0; i < count; ++i)
        put(four ? static_cast<uint8_t>(i % 2 ? value & 15 : value >> 4)
                 : static_cast<uint8_t>(value));
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of picture
      break;
    } else if (value == 2) {  // a jump
      // The jump moves right by the first byte and up by the second, because y counts from the
      // bottom.
      x += static_cast<int>(r.Take(1));
      y += static_cast<int>(r.Take(1));
      if (!r.ok) return false;
    } else {  // that many pixels stored as they are, padded to a 16-bit boundary
      // Bytes actually stored for the literal run; for example, five 4-bit pixels take 3 bytes,
      // and since that is odd, one pad byte follows.
      const uint32_t stored = four ? (value + 1) / 2 : value;
      for (uint32_t i = 0; i < value; ++i) {
        if (four) {
          // Each even i reads one byte holding two pixels; the low nibble is skipped when it would
          // be one past an odd count.
          if (i % 2) continue;
          const uint32_t b = r.Take(1);
          put(static_cast<uint8_t>(b >> 4));
          if (i + 1 < value) put(static_cast<uint8_t>(b & 15));
        } else {
          put(static_cast<uint8_t>(r.Take(1)));
        }
      }
      if (stored % 2) r.Take(1);
      if (!r.ok) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Image> DecodeBmp(std::string_view bytes) {
  Reader r{bytes};
  // On a file shorter than two bytes Take returns 0, so the check fails here.
  if (r.Take(1) != 'B' || r.Take(1) != 'M') return std::nullopt;
  r.Take(4);  // the file's size, which writers often get wrong
  // The two reserved 16-bit fields, read as one and ignored.
  r.Take(4);
  const uint32_t pixelOffset = r.Take(4);
  const size_t infoStart = r.at;
  const uint32_t infoSize = r.Take(4);
  if (!r.ok) return std::nullopt;
  // A 12-byte header is the old OS/2 layout with 16-bit sizes; the other accepted sizes are the
  // Windows header variants.
  const bool old = infoSize == 12;
  if (!old && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 &&
      infoSize != 124)
    return std::nullopt;
  int64_t width;
  int64_t height;
  uint32_t planes;
  uint32_t bits;
  uint32_t compression = kRgb;
  uint32_t coloursUsed = 0;
  if (old) {
    // Read as signed 16-bit numbers, so a negative height marks top-down rows in this layout too.
    width = static_cast<int16_t>(r.Take(2));
    height = static_cast<int16_t>(r.Take(2));
    planes = r.Take(2);
    bits = r.Take(2);
  } else {
    width = static_cast<int32_t>(r.Take(4));
    height = static_cast<int32_t>(r.Take(4));
    planes = r.Take(2);
    bits = r.Take(2);
    compression = r.Take(4);
    r.Skip(4 * 3);  // image size, resolution
    coloursUsed = r.Take(4);
    // The count of important colours, which is not used.
    r.Take(4);
  }
  if (!r.ok) return std::nullopt;
  const bool topDown = height < 0;
  if (topDown) height = -height;
  // Both values come from 32-bit fields, so their product fits in int64_t before it is compared
  // with the cap.
  if (width <= 0 || height <= 0 || width * height > kMaxBmpPixels) return std::nullopt;
  if (planes != 1 ||
      (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
    return std::nullopt;
  // Each compression is accepted only with the bit depths it is defined for; any other pairing is
  // refused.
  const bool fits = compression == kRgb || (compression == kRle8 && bits == 8) ||
                    (compression == kRle4 && bits == 4) ||
                    (compression == kBitFields && (bits == 16 || bits == 32));
  if (!fits) return std::nullopt;
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);

  uint32_t red = 0, green = 0, blue = 0;
  if (compression == kBitFields) {
    // The masks follow a short header, or stand in a long one.
    r.at = infoStart + 40;
    red = r.Take(4);
    green = r.Take(4);
    blue = r.Take(4);
    if (!r.ok) return std::nullopt;
  } else if (bits == 16) {
    // With no masks given, 16 bits are 5-5-5 and 32 bits are 8-8-8, with the top byte ignored.
    red = 0x7C00, green = 0x03E0, blue = 0x001F;
  } else {
    red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;
  }
  // Jumps to the palette. After a 40-byte header the three bit-field masks come first, which is
  // why 12 more bytes are skipped.
  r.at = infoStart + infoSize;
  if (compression == kBitFields && infoSize == 40) r.at += 12;

  std::vector<Rgb> palette;
  if (bits <= 8) {
    // A count of 0 means a full palette for the depth; for example, 8 bits give 256 entries.
    const uint32_t count = coloursUsed ? coloursUsed : 1u << bits;
    if (count > 256) return std::nullopt;
    // Old-header entries are 3 bytes and Windows entries 4 with a pad byte; both store blue first.
    const int entry = old ? 3 : 4;
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t b = r.Take(1), g = r.Take(1), red8 = r.Take(1);
      if (entry == 4) r.Take(1);
      palette.push_back(MakeRgb(static_cast<int>(red8), static_cast<int>(g), static_cast<int>(b)));
    }
    if (!r.ok) return std::nullopt;
  }
  // An offset of 0 leaves the reader right after the palette.
  if (pixelOffset != 0) r.at = pixelOffset;

  if (compression == kRle8 || compression == kRle4) {
    // Every index starts as kUnwritten, so pixels that runs and jumps never reach come out black.
    std::vector<uint16_t> indices(static_cast<size_t>(w) * h, kUnwritten);
    if (!DecodeRle(r, compression == kRle4, w, h, indices)) return std::nullopt;
    return FromIndices(indices, w, h, palette);
  }

  // Rows are padded to 4 bytes; for example, 10 pixels at 24 bits are 30 bytes, stored as 32.
  const size_t stride = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
  if (r.at >= bytes.size()) return std::nullopt;
  // A file cut short decodes as far as it goes; the rest reads as zero bytes.
  std::string padded;
  // When fewer full rows remain than the height, the tail is copied and zero-filled to h rows, and
  // reading restarts at offset 0 of the copy.
  if ((bytes.size() - r.at) / stride < static_cast<size_t>(h)) {
    padded.assign(bytes.substr(r.at));
    padded.resize(stride * static_cast<size_t>(h), '\0');
    bytes = padded;
    r.at = 0;
  }
  const Channel cr(red), cg(green), cb(blue);
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data() + r.at +
                                                             stride * static_cast<size_t>(y));
    // A bottom-up file stores the picture's last row first.
    Rgb* dst = img.Row(topDown ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      if (bits <= 8) {
        const int perByte = 8 / static_cast<int>(bits);
        // Pixels sit from the high bits down; for example, at 1 bit, x = 3 gives shift 4, and at 4
        // bits, x = 1 gives shift 0.
        const int shift = 8 - static_cast<int>(bits) * (x % perByte + 1);
        const uint32_t index = (src[x / perByte] >> shift) & ((1u << bits) - 1);
        dst[x] = index < palette.size() ? palette[index] : kBlack;
      } else if (bits == 24) {
        dst[x] = MakeRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
      } else {
        // The pixel is assembled little-endian from 2 or 4 bytes, and then each channel is pulled
        // out by its mask.
        const uint32_t p = bits == 16
                               ? src[2 * x] | (src[2 * x + 1] << 8)
                               : src[4 * x] | (src[4 * x + 1] << 8) | (src[4 * x + 2] << 16) |
                                     (static_cast<uint32_t>(src[4 * x + 3]) << 24);
        dst[x] = MakeRgb(cr.Of(p), cg.Of(p), cb.Of(p));
      }
    }
  }
  return img;
}

}  // namespace zurik
