/*
 * Wraps a libsndfile handle that decodes a sound file as CD audio. Open checks rate, channels and
 * length. Read fills frames from any position and seeks only when that differs from where the
 * decoder last stopped. The object owns the handle, so it moves but does not copy.
 */
#include "platform/disc/forms/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace zurik {

namespace {

// Longer than any CD; bounds what a damaged header can claim.
constexpr int64_t kLongestSound = int64_t{44100} * 60 * 120;

std::string Channels(int channels) {
  return channels == 1 ? "mono" : channels == 2 ? "stereo" : std::to_string(channels) + " channels";
}

}  // namespace

std::optional<SoundFile> SoundFile::Open(const std::string& path, std::string& error) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    error = path + ": cannot be decoded as sound (" + sf_strerror(nullptr) + ")";
    return std::nullopt;
  }
  // The handle is given to the object before the checks, so its destructor closes it on each early
  // return.
  SoundFile sound;
  sound.file_ = file;
  if (info.samplerate != 44100 || info.channels != 2) {
    error = path + ": " + std::to_string(info.samplerate) + " Hz, " + Channels(info.channels) +
            "; a CD track must be 44100 Hz stereo";
    return std::nullopt;
  }
  // kLongestSound is two hours at 44.1 kHz: 317,520,000 frames.
  if (info.frames <= 0 || info.frames > kLongestSound) {
    error = path + ": holds no sound of a length that can be told";
    return std::nullopt;
  }
  sound.frames_ = info.frames;
  return sound;
}

SoundFile::SoundFile(SoundFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), frames_(other.frames_), at_(other.at_) {}

// After the swap the moved-from object holds this one's old handle and closes it when destroyed.
SoundFile& SoundFile::operator=(SoundFile&& other) noexcept {
  std::swap(file_, other.file_);
  std::swap(frames_, other.frames_);
  std::swap(at_, other.at_);
  return *this;
}

SoundFile::~SoundFile() {
  if (file_) sf_close(file_);
}

bool SoundFile::Read(int64_t frame, size_t frames, int16_t* out) {
  if (frame < 0) return false;
  // A stereo frame of two 16-bit samples is 4 bytes; zeroing first leaves silence wherever the
  // decoder returns fewer frames.
  std::memset(out, 0, frames * 4);
  // A read wholly past the end is all silence and succeeds.
  if (frame >= frames_) return true;
  if (frame != at_) {
    if (sf_seek(file_, frame, SEEK_SET) != frame) return false;
    at_ = frame;
  }
  // With frames_ 1000, frame 990 and 588 frames asked, 10 are decoded and the rest stay zero.
  const auto wanted = static_cast<sf_count_t>(std::min<int64_t>(frames_ - frame, frames));
  const sf_count_t got = sf_readf_short(file_, out, wanted);
  if (got < 0) return false;
  at_ += got;
  // A file that decodes to less than its header said ends in silence.
  return true;
}

}  // namespace zurik
