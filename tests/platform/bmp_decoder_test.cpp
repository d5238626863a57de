#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/png_writer.h"
#include "platform/qt/qt_graphics.h"
#include "support/image_match.h"

// The browser's BMP decoder against the desktop's (Qt's): the same pixels, or both refusing, and
// each file decoded or refused as it must be.
namespace zurik {
namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void PutLe(std::string& out, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) out += static_cast<char>((v >> (8 * i)) & 255);
}

// A BMP file: the header for `bits` with `compression`, a palette of `colours` entries, the
// bit-field masks when given, then the pixel bytes as they are.
struct BmpSpec {
  int width = 5;
  int height = 3;
  int bits = 24;
  uint32_t compression = 0;
  int colours = 0;
  std::vector<uint32_t> masks;
  bool old = false;  // the OS/2 header of 12 bytes
};

std::string Bmp(const BmpSpec& s, const std::string& pixels) {
  std::string info;
  if (s.old) {
    PutLe(info, 12, 4);
    PutLe(info, static_cast<uint32_t>(s.width), 2);
    PutLe(info, static_cast<uint32_t>(s.height), 2);
    PutLe(info, 1, 2);
    PutLe(info, static_cast<uint32_t>(s.bits), 2);
  } else {
    PutLe(info, 40, 4);
    PutLe(info, static_cast<uint32_t>(s.width), 4);
    PutLe(info, static_cast<uint32_t>(s.height), 4);
    PutLe(info, 1, 2);
    PutLe(info, static_cast<uint32_t>(s.bits), 2);
    PutLe(info, s.compression, 4);
    PutLe(info, static_cast<uint32_t>(pixels.size()), 4);
    PutLe(info, 3780, 4);
    PutLe(info, 3780, 4);
    PutLe(info, static_cast<uint32_t>(s.colours), 4);
    PutLe(info, 0, 4);
  }
  for (uint32_t m : s.masks) PutLe(info, m, 4);
  for (int i = 0; i < s.colours; ++i) {
    info += static_cast<char>(i * 37);
    info += static_cast<char>(255 - i * 11);
    info += static_cast<char>(i * 5 + 3);
    if (!s.old) info += '\0';
  }
  std::string file = "BM";
  PutLe(file, static_cast<uint32_t>(14 + info.size() + pixels.size()), 4);
  PutLe(file, 0, 4);
  PutLe(file, static_cast<uint32_t>(14 + info.size()), 4);
  return file + info + pixels;
}

// Bytes that look like pixels: every value turns up somewhere.
std::string Noise(size_t n, int seed) {
  std::string s;
  uint32_t v = static_cast<uint32_t>(seed) * 2654435761u + 1;
  for (size_t i = 0; i < n; ++i) {
    v = v * 1103515245u + 12345u;
    s += static_cast<char>(v >> 16);
  }
  return s;
}

BmpSpec Spec(int width, int height, int bits, uint32_t compression = 0, int colours = 0,
             std::vector<uint32_t> masks = {}, bool old = false) {
  return {width, height, bits, compression, colours, std::move(masks), old};
}

size_t Stride(int width, int bits) {
  return ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
}

enum class Must { Decode, BeRefused, MatchOnly };

// Both decoders decode the file to the same pixels, or both refuse it, as `must` says (MatchOnly:
// either, as long as they agree).
void ExpectSameAsDesktop(const std::string& what, const std::string& bytes, Must must) {
  const std::optional<Image> ours = DecodeBmp(bytes);
  const std::optional<Image> desktop = QtDecodePicture(bytes);
  if (must == Must::Decode) {
    EXPECT_TRUE(desktop) << what << ": the desktop refuses it";
    ASSERT_TRUE(ours) << what << ": refused";
  } else if (must == Must::BeRefused) {
    EXPECT_FALSE(desktop) << what << ": the desktop decodes it";
    EXPECT_FALSE(ours) << what << ": decoded";
  }
  ASSERT_EQ(ours.has_value(), desktop.has_value()) << what;
  if (ours) {
    EXPECT_SAME_IMAGE(*ours, *desktop) << what;
  }
}

TEST(BmpDecoder, GivesTheDesktopsPixelsForEveryKindOfFile) {
  // Run-length coded pictures are held against the desktop with the seed pictures of the
  // decoder's fuzz target below; pixel data cut short is left out: the desktop fills the rows
  // it could not read with what its buffers held, which no file decides.
  const std::string rle8 = std::string("\x03\x05\x00\x03\x01\x02\x07\x00", 8);
  const struct {
    const char* what;
    BmpSpec spec;
    std::string pixels;
    Must must;
  } cases[] = {
      {"1 bit", Spec(9, 3, 1, 0, 2), Noise(Stride(9, 1) * 3, 1), Must::Decode},
      {"4 bits", Spec(7, 3, 4, 0, 16), Noise(Stride(7, 4) * 3, 2), Must::Decode},
      {"4 bits, a short palette", Spec(7, 3, 4, 0, 5), Noise(Stride(7, 4) * 3, 3), Must::Decode},
      {"8 bits", Spec(5, 4, 8, 0, 256), Noise(Stride(5, 8) * 4, 4), Must::Decode},
      {"8 bits, a short palette", Spec(5, 4, 8, 0, 20), Noise(Stride(5, 8) * 4, 5), Must::Decode},
      {"16 bits", Spec(5, 3, 16), Noise(Stride(5, 16) * 3, 6), Must::Decode},
      {"16 bits 5-6-5", Spec(5, 3, 16, 3, 0, {0xF800, 0x07E0, 0x001F}), Noise(Stride(5, 16) * 3, 7),
       Must::Decode},
      {"24 bits", Spec(5, 3, 24), Noise(Stride(5, 24) * 3, 8), Must::Decode},
      {"24 bits top down", Spec(5, -3, 24), Noise(Stride(5, 24) * 3, 9), Must::Decode},
      {"32 bits", Spec(5, 3, 32), Noise(Stride(5, 32) * 3, 10), Must::Decode},
      {"32 bits with fields", Spec(5, 3, 32, 3, 0, {0xFF00, 0xFF0000, 0xFF000000}),
       Noise(Stride(5, 32) * 3, 11), Must::Decode},
      {"the OS/2 header", Spec(6, 3, 8, 0, 256, {}, true), Noise(Stride(6, 8) * 3, 12),
       Must::Decode},
      {"no pixels at all", Spec(5, 3, 24), "", Must::BeRefused},
      {"RLE8 cut short", Spec(6, 4, 8, 1, 16), rle8.substr(0, 5), Must::BeRefused},
      {"2 bits", Spec(5, 3, 2, 0, 4), Noise(Stride(5, 2) * 3, 14), Must::BeRefused},
      {"RLE8 on 24 bits", Spec(5, 3, 24, 1), Noise(Stride(5, 24) * 3, 15), Must::BeRefused},
  };
  for (const auto& c : cases) ExpectSameAsDesktop(c.what, Bmp(c.spec, c.pixels), c.must);
}

TEST(BmpDecoder, GivesTheDesktopsPixelsForThePicturesOfTheTestsAndTheDemo) {
  // The games' pictures must decode; the fuzz target's seeds include files made to be refused.
  int compared = 0;
  for (const auto& [folder, must] :
       {std::pair{fs::path(ZURIK_TEST_DATA) / "e2e" / "cases", Must::Decode},
        std::pair{fs::path(ZURIK_TEST_DATA) / ".." / "fuzz" / "corpus" / "picture",
                  Must::MatchOnly},
        std::pair{fs::path(ZURIK_PROGRAM_DIR), Must::Decode}}) {
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".bmp") continue;
      ExpectSameAsDesktop(entry.path().string(), FileBytes(entry.path()), must);
      ++compared;
    }
  }
  EXPECT_GT(compared, 15);
}

TEST(PngWriter, WritesPixelsThatReadBackExactly) {
  for (const auto& [w, h] : {std::pair{1, 1}, {7, 3}, {640, 480}}) {
    Image picture(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) picture.At(x, y) = MakeRgb(x * 7 + y, (x ^ y) * 13, x * y);
    const std::optional<Image> back = QtDecodePicture(EncodePng(picture));
    ASSERT_TRUE(back) << w << "x" << h;
    EXPECT_SAME_IMAGE(*back, picture) << w << "x" << h;
  }
}

}  // namespace
}  // namespace zurik
