#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sound/cd_disc.h"

namespace zurik {

// A stream read ahead on a thread of its own, so the mixer, which reads on the audio thread,
// waits for a drive only when the buffer has run dry (at the start, after a seek, or when the
// drive cannot keep up), not at every sector the drive reads slowly or reads again.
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
  void Fill();

  std::unique_ptr<PcmStream> inner_;
  const uint64_t frames_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<int16_t> buffer_;  // samples from readFrom_ on
  uint64_t seekTo_ = 0;
  uint64_t generation_ = 0;  // counts seeks, so a read begun before one is thrown away
  bool ended_ = false;       // the inner stream gave all it will give from readFrom_
  bool quit_ = false;
  std::thread worker_;
};

}  // namespace zurik
