#include "platform/disc/read_ahead.h"

#include <algorithm>
#include <vector>

namespace zurik {

namespace {

constexpr size_t kChunkFrames = 588 * 8;  // eight sectors

}  // namespace

ReadAhead::ReadAhead(std::unique_ptr<PcmStream> inner)
    : inner_(std::move(inner)), frames_(inner_->Frames()) {
  worker_ = std::thread([this] { Fill(); });
}

ReadAhead::~ReadAhead() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

bool ReadAhead::Seek(uint64_t frame) {
  if (frame > frames_) return false;
  std::lock_guard lock(mutex_);
  seekTo_ = frame;
  ++generation_;
  buffer_.clear();
  ended_ = false;
  changed_.notify_all();
  return true;
}

size_t ReadAhead::Read(int16_t* out, size_t frames) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !buffer_.empty() || ended_ || quit_; });
  const size_t take = std::min(frames, buffer_.size() / 2);
  std::copy_n(buffer_.begin(), take * 2, out);
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(take * 2));
  changed_.notify_all();
  return take;
}

void ReadAhead::Fill() {
  std::vector<int16_t> chunk(kChunkFrames * 2);
  uint64_t generation = ~uint64_t{0};
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] {
      return quit_ || generation != generation_ || (!ended_ && buffer_.size() / 2 < kBufferFrames);
    });
    if (quit_) return;
    if (generation != generation_) {
      generation = generation_;
      const uint64_t to = seekTo_;
      lock.unlock();
      inner_->Seek(to);
      lock.lock();
      continue;
    }
    lock.unlock();
    const size_t got = inner_->Read(chunk.data(), kChunkFrames);
    lock.lock();
    if (generation != generation_) continue;  // sought meanwhile: read from the new place
    buffer_.insert(buffer_.end(), chunk.begin(),
                   chunk.begin() + static_cast<std::ptrdiff_t>(got * 2));
    if (got == 0) ended_ = true;
    changed_.notify_all();
  }
}

}  // namespace zurik
