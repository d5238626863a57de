#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/sound/cd_disc.h"

namespace zurik {

// A stream read ahead on a thread of its own, so that the mixer, which reads on the audio
// thread, never waits for a drive: where the buffer has run dry (at the start, after a seek,
// while a drive spins up or cannot keep up) a read gives silence instead, and the track goes on
// in time, the sound the drive brings later for those frames left out. Only the inner stream's
// end (or a disc that can no longer be read) ends the track.
//
// The worker owns the inner stream with the shared state: destroying the ReadAhead tells it to
// stop and returns at once, even while a slow read goes on; the worker ends, and drops the
// stream, when that read returns.
class ReadAhead : public PcmStream {
 public:
  static constexpr size_t kBufferFrames = 44100 * 2;  // two seconds

  explicit ReadAhead(std::unique_ptr<PcmStream> inner);
  ~ReadAhead() override;
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  uint64_t Frames() override { return frames_; }
  bool Seek(uint64_t frame) override;
  size_t Read(int16_t* out, size_t frames) override;

 private:
  struct Shared {
    std::unique_ptr<PcmStream> inner;  // read by the worker alone
    // The data of one ReadAhead; nothing else is locked under it (it is taken on the audio
    // thread under SDL's audio lock).
    std::mutex mutex;
    std::condition_variable changed;
    uint64_t position = 0;       // the reader's next frame
    std::deque<int16_t> buffer;  // samples from `position` on
    uint64_t generation = 0;     // counts seeks, so a read begun before one is thrown away
    bool ended = false;          // the inner stream gave all it will give
    bool quit = false;
  };
  static void Fill(const std::shared_ptr<Shared>& shared);

  const uint64_t frames_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace zurik
