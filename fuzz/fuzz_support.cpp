/*
 * Helpers shared by the fuzz targets: Qt started without a display, one temporary work folder per
 * process, file writing and removal, and small valid BMP, MIDI and PCM WAVE files built in memory.
 * MidiFile writes its integers high byte first through PutBe and PutVarLen, while PcmWaveFile
 * writes low byte first through PutLe.
 */
#include "fuzz/fuzz_support.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zurik::fuzz {

namespace {

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutBe(std::string& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A MIDI variable-length number.
void PutVarLen(std::string& out, uint32_t value) {
  // Seven bits a byte, most significant group first, with the top bit set on every byte but the
  // last: 200 gives 0x48, then 1 is left and 0x81 goes before it, so 0x81 0x48; 0 gives one zero
  // byte.
  std::string bytes(1, static_cast<char>(value & 0x7F));
  while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  out += bytes;
}

struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zurik-fuzz-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, which is why pattern is a writable string;
    // the trailing slash lets callers append file names directly.
    path = std::string(::mkdtemp(pattern.data())) + "/";
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

void StartQt() {
  // Never destroyed: the fuzzer ends the process with exit(), after which Qt cannot be taken
  // down in order.
  static QGuiApplication* app = nullptr;
  if (app) return;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "zurik-fuzz";
  static char* argv[] = {name, nullptr};
  app = new QGuiApplication(argc, argv);
}

const std::string& WorkFolder() {
  // Made on the first call and removed along with the other statics when the process exits.
  static const Folder folder;
  return folder.path;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  // Missing parent folders are made first, so a target may write into a new subfolder of
  // WorkFolder.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

std::string BmpFile(int width, int height, uint32_t rgb) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(rgb);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

std::string MidiFile(uint32_t ms) {
  // One track at the default tempo (500000 us a quarter) and 1000 ticks a quarter: a tick is
  // half a millisecond.
  std::string track;
  PutVarLen(track, 0);
  track += "\x90\x45\x40";
  // The second event comes ms * 2 ticks after the first: MidiFile(500) waits 1000 ticks, which is
  // 500 milliseconds.
  PutVarLen(track, ms * 2);
  track += "\x80\x45\x40";
  track += std::string("\x00\xFF\x2F\x00", 4);
  std::string file = "MThd";
  PutBe(file, 6, 4);
  PutBe(file, 0, 2);
  PutBe(file, 1, 2);
  PutBe(file, 1000, 2);
  file += "MTrk";
  PutBe(file, static_cast<uint32_t>(track.size()), 4);
  return file + track;
}

std::string PcmWaveFile(uint32_t rate, uint16_t channels, uint16_t bits,
                        const std::string& samples) {
  // Bytes per frame: two channels of 16 bits make 4, so a rate of 44100 gives 176400 bytes a
  // second.
  const uint32_t block = channels * bits / 8u;
  std::string file = "RIFF";
  PutLe(file, static_cast<uint32_t>(36 + samples.size()), 4);
  file += "WAVEfmt ";
  PutLe(file, 16, 4);
  PutLe(file, 1, 2);  // PCM
  PutLe(file, channels, 2);
  PutLe(file, rate, 4);          // samples a second
  PutLe(file, rate * block, 4);  // bytes a second
  PutLe(file, block, 2);
  PutLe(file, bits, 2);
  file += "data";
  PutLe(file, static_cast<uint32_t>(samples.size()), 4);
  return file + samples;
}

std::string WaveFile(uint32_t ms) {
  // One byte a sample at 8000 a second mono, switching between two levels every 16 samples;
  // WaveFile(100) gives 800 bytes.
  std::string samples(8000 * ms / 1000, '\0');
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<char>(i % 32 < 16 ? 0x70 : 0x90);
  return PcmWaveFile(8000, 1, 8, samples);
}

}  // namespace zurik::fuzz
