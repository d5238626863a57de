/*
 * Writes a QImage as an uncompressed BMP. Images in Format_Indexed8 keep their palette and indices
 * at 8 bits. Any other format is converted to RGB32 and stored as 24-bit blue, green, red. The
 * whole file is built in memory, written in one go, and the result is the stream's state.
 */
#include "bmp_file.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace zurik::demo {

namespace {

// Little-endian, as BMP fields are stored.
void Put16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 255));
  out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 255));
}

}  // namespace

bool WriteBmp(const QImage& image, const std::string& path) {
  const bool indexed = image.format() == QImage::Format_Indexed8;
  const QImage src = indexed ? image : image.convertToFormat(QImage::Format_RGB32);
  const int w = src.width();
  const int h = src.height();
  const int bits = indexed ? 8 : 24;
  // Rows are padded to a multiple of 4 bytes: 641 pixels at 24 bits give (15384 + 31) / 32 * 4 =
  // 1924 bytes, one byte of padding.
  const uint32_t stride = ((static_cast<uint32_t>(w) * bits + 31) / 32) * 4;
  const uint32_t colours = indexed ? 256 : 0;
  // 14-byte file header plus 40-byte info header, then the palette: 1078 for indexed images, 54
  // otherwise.
  const uint32_t offset = 14 + 40 + colours * 4;
  const uint32_t size = offset + stride * static_cast<uint32_t>(h);

  std::vector<char> out;
  out.reserve(size);
  out.push_back('B');
  out.push_back('M');
  Put32(out, size);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(w));
  Put32(out, static_cast<uint32_t>(h));  // positive: rows stored bottom-up
  Put16(out, 1);
  Put16(out, static_cast<uint16_t>(bits));
  Put32(out, 0);  // no compression
  Put32(out, stride * static_cast<uint32_t>(h));
  Put32(out, 3780);  // 96 dpi
  Put32(out, 3780);
  Put32(out, colours);
  Put32(out, 0);
  if (indexed) {
    const QList<QRgb> table = src.colorTable();
    for (uint32_t i = 0; i < colours; ++i) {
      // A palette shorter than 256 entries is filled with black.
      const QRgb c = i < static_cast<uint32_t>(table.size()) ? table[i] : 0;
      out.push_back(static_cast<char>(qBlue(c)));
      out.push_back(static_cast<char>(qGreen(c)));
      out.push_back(static_cast<char>(qRed(c)));
      out.push_back(0);
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    const size_t start = out.size();
    if (indexed) {
      const uchar* row = src.constScanLine(y);
      out.insert(out.end(), row, row + w);
    } else {
      const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
      for (int x = 0; x < w; ++x) {
        out.push_back(static_cast<char>(qBlue(row[x])));
        out.push_back(static_cast<char>(qGreen(row[x])));
        out.push_back(static_cast<char>(qRed(row[x])));
      }
    }
    // Pads the row to the stride with zeros.
    out.resize(start + stride, 0);
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // False when the file could not be opened or written.
  return static_cast<bool>(file);
}

}  // namespace zurik::demo
