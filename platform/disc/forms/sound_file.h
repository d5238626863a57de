#pragma once
#include <cstdint>
#include <optional>
#include <string>

typedef struct sf_private_tag SNDFILE;

namespace zurik {

// A sound file a cue sheet names as an audio track (WAVE, FLAC, Ogg Vorbis, MP3, AIFF...),
// decoded through libsndfile as CD audio: 44.1 kHz, 16-bit, stereo. Files of another rate or
// channel count are refused rather than resampled.
class SoundFile {
 public:
  // Nothing, with `error` naming the file and what is wrong, when it cannot be decoded or is not
  // 44.1 kHz stereo.
  static std::optional<SoundFile> Open(const std::string& path, std::string& error);
  SoundFile(SoundFile&& other) noexcept;
  SoundFile& operator=(SoundFile&& other) noexcept;
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;
  ~SoundFile();

  int64_t Frames() const { return frames_; }
  // Reads `frames` stereo frames from `frame` on into `out`; what lies past the decoded end is
  // silence. False when the file cannot be read there.
  bool Read(int64_t frame, size_t frames, int16_t* out);

 private:
  SoundFile() = default;

  SNDFILE* file_ = nullptr;
  int64_t frames_ = 0;
  int64_t at_ = 0;  // the frame the decoder stands at
};

}  // namespace zurik
