#include "platform/disc/read_ahead.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace zurik {

namespace {

constexpr size_t kChunkFrames = 588 * 8;  // eight sectors

}  // namespace

ReadAhead::ReadAhead(std::unique_ptr<PcmStream> inner)
    : frames_(inner->Frames()), shared_(std::make_shared<Shared>()) {
  shared_->inner = std::move(inner);
  std::thread([shared = shared_] { Fill(shared); }).detach();
}

ReadAhead::~ReadAhead() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->quit = true;
  }
  shared_->changed.notify_all();
}

bool ReadAhead::Seek(uint64_t frame) {
  if (frame > frames_) return false;
  Shared& s = *shared_;
  std::lock_guard lock(s.mutex);
  s.position = frame;
  ++s.generation;
  s.buffer.clear();
  s.ended = false;
  s.changed.notify_all();
  return true;
}

size_t ReadAhead::Read(int16_t* out, size_t frames) {
  Shared& s = *shared_;
  std::lock_guard lock(s.mutex);
  const size_t take = std::min(frames, s.buffer.size() / 2);
  std::copy_n(s.buffer.begin(), take * 2, out);
  s.buffer.erase(s.buffer.begin(), s.buffer.begin() + static_cast<std::ptrdiff_t>(take * 2));
  s.position += take;
  size_t silent = 0;
  if (take < frames && !s.ended) {
    // The drive is behind: silence up to the track's end at the latest.
    silent = static_cast<size_t>(
        std::min<uint64_t>(frames - take, frames_ > s.position ? frames_ - s.position : 0));
    std::fill_n(out + take * 2, silent * 2, int16_t{0});
    s.position += silent;
  }
  s.changed.notify_all();
  return take + silent;
}

void ReadAhead::Fill(const std::shared_ptr<Shared>& shared) {
  Shared& s = *shared;
  std::vector<int16_t> chunk(kChunkFrames * 2);
  uint64_t generation = ~uint64_t{0};
  uint64_t at = 0;  // the inner stream's next frame
  std::unique_lock lock(s.mutex);
  while (true) {
    s.changed.wait(lock, [&] {
      return s.quit || generation != s.generation ||
             (!s.ended && s.buffer.size() / 2 < kBufferFrames);
    });
    if (s.quit) return;
    // After a seek, or when the reader has gone on in silence by more than a chunk (a drive
    // spinning up), the inner stream moves to where the reader is rather than reading what it
    // has passed.
    if (generation != s.generation || s.position > at + kChunkFrames) {
      generation = s.generation;
      at = s.position;
      lock.unlock();
      s.inner->Seek(at);
      lock.lock();
      continue;
    }
    lock.unlock();
    const size_t got = s.inner->Read(chunk.data(), kChunkFrames);
    lock.lock();
    if (generation != s.generation) continue;  // sought meanwhile: read from the new place
    const uint64_t from = at;
    at += got;
    if (got == 0) s.ended = true;
    // Frames the reader has already passed in silence are left out.
    const uint64_t skip = std::min<uint64_t>(got, s.position > from ? s.position - from : 0);
    s.buffer.insert(s.buffer.end(), chunk.begin() + static_cast<std::ptrdiff_t>(skip * 2),
                    chunk.begin() + static_cast<std::ptrdiff_t>(got * 2));
    s.changed.notify_all();
  }
}

}  // namespace zurik
