#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/disc/forms/image_layout.h"
#include "platform/disc/forms/sound_file.h"

namespace zurik {

// Reads a disc image's sectors through its layout, whatever file and form each lies in: the
// user data of data sectors for the file system, the samples of audio sectors for the music.
// Every read is checked against the layout and the files; nothing is read outside them. One
// reader serves one thread; each stream of music has its own.
class ImageReader {
 public:
  static constexpr uint32_t kDataBytes = 2048;
  static constexpr uint32_t kFramesPerSector = 588;

  explicit ImageReader(std::shared_ptr<const ImageLayout> layout);
  ~ImageReader();
  ImageReader(const ImageReader&) = delete;
  ImageReader& operator=(const ImageReader&) = delete;

  // The 2048 bytes of user data of each of `count` sectors from `lsn` on (a sector of silence
  // reads as zeros). False when one lies outside the disc, holds audio or cannot be read.
  bool ReadData(int32_t lsn, uint32_t count, char* out);
  // The samples of `count` sectors from `lsn` on, 588 stereo frames of 16 bits each (a data
  // sector or silence reads as silence). False when one lies outside the disc or cannot be read.
  bool ReadAudio(int32_t lsn, uint32_t count, int16_t* out);

 private:
  const ImageExtent* Find(int32_t lsn) const;
  bool ReadFile(const std::string& path, uint64_t offset, size_t bytes, char* out);
  bool DataSector(const ImageExtent& e, int64_t k, char* out);
  bool AudioSector(const ImageExtent& e, int64_t k, int16_t* out);

  std::shared_ptr<const ImageLayout> layout_;
  std::map<std::string, int> files_;
  std::map<std::string, SoundFile> sounds_;
};

}  // namespace zurik
