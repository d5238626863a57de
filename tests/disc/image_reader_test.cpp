// The sectors of an image read through its layout, in every way a stretch can be stored: the
// user data of raw, cooked and XA sectors, samples little- and big-endian, with subchannel data
// between sectors, decoded from a WAVE file, and silence; nothing read past a file or the disc.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "disc/disc_images.h"
#include "platform/disc/image_reader.h"

namespace zurik {
namespace {

namespace fs = std::filesystem;

// A raw 2352-byte sector: the mode byte follows the 12 sync bytes and 3 address bytes, and the
// 2048 user bytes start at 16 in mode 1 and at 24 in mode 2, past its 8-byte subheader; the rest
// stays zero.
std::string RawSector(int mode, char fill) {
  std::string s(2352, '\0');
  s[15] = static_cast<char>(mode);
  std::fill(s.begin() + (mode == 2 ? 24 : 16), s.begin() + (mode == 2 ? 24 : 16) + 2048, fill);
  return s;
}

// A sector of samples counting from `first`, in both channels, with the byte order asked for.
std::string Samples(int first, bool bigEndian) {
  std::string s;
  // 1176 values are 588 stereo frames, one sector's 2352 bytes; i / 2 gives both channels of frame
  // f the value first + f.
  for (int i = 0; i < 1176; ++i) {
    const auto v = static_cast<uint16_t>(first + i / 2);
    s += static_cast<char>(bigEndian ? v >> 8 : v & 0xff);
    s += static_cast<char>(bigEndian ? v & 0xff : v >> 8);
  }
  return s;
}

std::string Wave(const std::string& samples) {
  // A 44-byte canonical WAVE header for 16-bit stereo PCM at 44100 Hz: the RIFF size counts the 36
  // header bytes after it plus the data, the byte rate is 44100 × 4 and a frame is 4 bytes.
  std::string w = "RIFF";
  const auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) w += static_cast<char>(v >> (8 * i));
  };
  put(36 + static_cast<uint32_t>(samples.size()), 4);
  w += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(2, 2);
  put(44100, 4);
  put(44100 * 4, 4);
  put(4, 2);
  put(16, 2);
  w += "data";
  put(static_cast<uint32_t>(samples.size()), 4);
  return w + samples;
}

struct Reader : testing::Test {
  std::string folder;
  std::shared_ptr<ImageLayout> layout = std::make_shared<ImageLayout>();

  void SetUp() override {
    folder = test::Images().folder + "sectors/";
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  void Add(int32_t sectors, const std::string& name, const std::string& bytes, uint64_t offset,
           uint32_t stride, SectorFormat format) {
    ImageExtent e;
    // Each stretch begins where the last one ended, so the layout covers sectors from 0 without
    // gaps; an empty name writes no file and leaves the extent's file empty, as for silence.
    e.start =
        layout->extents.empty() ? 0 : layout->extents.back().start + layout->extents.back().sectors;
    e.sectors = sectors;
    if (!name.empty()) {
      e.file = folder + name;
      test::WriteBytes(e.file, bytes);
    }
    e.offset = offset;
    e.stride = stride;
    e.format = format;
    layout->extents.push_back(e);
  }
};

TEST_F(Reader, EveryFormOfStretchReadsAsItsDataOrItsSamples) {
  // The disc this builds: sectors 0–1 raw, 2–3 cooked after a 4-byte offset, 4 XA, 5–6 silence, 7
  // little-endian audio, 8 big-endian, 9–10 audio with subchannel, 11–12 decoded; 13 sectors in
  // all.
  Add(2, "raw.bin", RawSector(1, 'A') + RawSector(2, 'B'), 0, 2352, SectorFormat::Mode1);
  Add(2, "cooked.iso", "...." + std::string(2048, 'C') + std::string(2048, 'D'), 4, 2048,
      SectorFormat::Cooked);
  Add(1, "xa.bin", std::string(8, 'h') + std::string(2048, 'E') + std::string(280, 'e'), 0, 2336,
      SectorFormat::Mode2Cooked);
  Add(2, "", "", 0, 0, SectorFormat::Silence);
  Add(1, "audio.bin", Samples(0, false), 0, 2352, SectorFormat::Audio);
  Add(1, "motorola.bin", Samples(0, true), 0, 2352, SectorFormat::AudioSwapped);
  Add(2, "sub.bin", Samples(1000, false) + std::string(96, 'q') + Samples(2000, false) + "tail", 0,
      2448, SectorFormat::Audio);
  // The decoded file holds 588 + 100 frames (400 bytes / 4), so sector 12 ends in 488 frames of
  // silence.
  Add(2, "t.wav", Wave(Samples(3000, false) + Samples(4000, false).substr(0, 400)), 0, 0,
      SectorFormat::EncodedAudio);
  ImageReader reader(layout);

  std::vector<char> data(2048 * 6);
  // Sectors 0 to 5 are the five data sectors, then the first silent one, which reads as zeros.
  ASSERT_TRUE(reader.ReadData(0, 6, data.data()));
  const std::string fills = "ABCDE";
  for (size_t s = 0; s < 6; ++s) {
    const char want = s < 5 ? fills[s] : '\0';
    EXPECT_EQ(std::count(data.begin() + 2048 * s, data.begin() + 2048 * (s + 1), want), 2048)
        << "sector " << s;
  }
  EXPECT_FALSE(reader.ReadData(7, 1, data.data())) << "an audio sector holds no data";
  EXPECT_FALSE(reader.ReadData(-1, 1, data.data()));
  EXPECT_FALSE(reader.ReadData(4, 10, data.data())) << "runs into audio";

  std::vector<int16_t> samples(1176 * 8);
  ASSERT_TRUE(reader.ReadAudio(7, 6, samples.data()));
  const auto at = [&](int sector, int frame) { return samples[sector * 1176 + frame * 2]; };
  for (int f : {0, 1, 300, 587}) {
    EXPECT_EQ(at(0, f), f) << "little-endian, frame " << f;
    EXPECT_EQ(at(1, f), f) << "big-endian, frame " << f;
    // The 2448-byte stride skips the 96 subchannel bytes between the two sectors.
    EXPECT_EQ(at(2, f), 1000 + f) << "before subchannel data, frame " << f;
    EXPECT_EQ(at(3, f), 2000 + f) << "after subchannel data, frame " << f;
    EXPECT_EQ(at(4, f), 3000 + f) << "decoded, frame " << f;
  }
  EXPECT_EQ(at(5, 99), 4099) << "the decoded file's last frame";
  EXPECT_EQ(at(5, 100), 0) << "past the decoded end: silence";
  EXPECT_EQ(at(5, 587), 0);
  // Back and forth in the decoded file.
  ASSERT_TRUE(reader.ReadAudio(12, 1, samples.data()));
  EXPECT_EQ(samples[2 * 50], 4050);
  ASSERT_TRUE(reader.ReadAudio(11, 1, samples.data()));
  EXPECT_EQ(samples[2 * 50], 3050);
  ASSERT_TRUE(reader.ReadAudio(0, 1, samples.data()));
  EXPECT_EQ(std::count(samples.begin(), samples.begin() + 1176, 0), 1176)
      << "a data sector is silence to the music";
  // Sector 13 is one past the 13 sectors 0 to 12.
  EXPECT_FALSE(reader.ReadAudio(13, 1, samples.data())) << "past the disc's end";
}

TEST_F(Reader, AFileShorterThanItsStretchFailsTheReadInsteadOfReadingPastIt) {
  // Sector 0 is whole, sector 1 has only 100 of its bytes and sector 2 has none; the cooked
  // stretch after it holds 2 of its 3 sectors.
  Add(3, "short.bin", Samples(0, false) + Samples(7, false).substr(0, 100), 0, 2352,
      SectorFormat::Audio);
  Add(3, "short.iso", std::string(2048 * 2, 'x'), 0, 2048, SectorFormat::Cooked);
  Add(1, "gone.bin", "", 0, 2352, SectorFormat::Mode1);
  // The file is removed after Add wrote it, so the stretch names a file that no longer exists.
  fs::remove(folder + "gone.bin");
  ImageReader reader(layout);
  std::vector<int16_t> samples(1176 * 3);
  EXPECT_TRUE(reader.ReadAudio(0, 1, samples.data()));
  EXPECT_FALSE(reader.ReadAudio(1, 1, samples.data())) << "a sector cut short";
  EXPECT_FALSE(reader.ReadAudio(2, 1, samples.data())) << "no sector at all";
  std::vector<char> data(2048 * 3);
  EXPECT_TRUE(reader.ReadData(3, 2, data.data()));
  EXPECT_FALSE(reader.ReadData(3, 3, data.data()));
  EXPECT_FALSE(reader.ReadData(6, 1, data.data())) << "a missing file";
}

}  // namespace
}  // namespace zurik
