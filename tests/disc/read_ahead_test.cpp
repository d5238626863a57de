// The read-ahead between a disc and the mixer: the audio thread never waits for the drive, the
// track keeps its time and its end, and the end of the player does not wait for a slow read.
#include <SDL2/SDL_rwops.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/pcm_rwops.h"
#include "platform/disc/read_ahead.h"
#include "support/sound_watch.h"

namespace zurik {
namespace {

using test::WaitFor;

// Stands for the drive: reads wait until the test lets them through, as while a drive spins up.
struct Drive {
  std::mutex mutex;
  std::condition_variable changed;
  bool spinning = false;
  int waiting = 0;  // reads waiting for the spin
  bool streamGone = false;
  uint64_t readTo = 0;  // the frame after the last one read
  void SpinUp() {
    std::lock_guard lock(mutex);
    spinning = true;
    changed.notify_all();
  }
};

// Each frame's two samples hold its number (plus one, so no frame of sound is silent): where a
// read's sound comes from in the track shows in it.
int16_t SampleOf(uint64_t frame) {
  return static_cast<int16_t>(frame % 30000 + 1);
}

class DriveStream : public PcmStream {
 public:
  DriveStream(std::shared_ptr<Drive> drive, uint64_t frames)
      : drive_(std::move(drive)), frames_(frames) {}
  ~DriveStream() override {
    std::lock_guard lock(drive_->mutex);
    drive_->streamGone = true;
    drive_->changed.notify_all();
  }
  DriveStream(const DriveStream&) = delete;
  DriveStream& operator=(const DriveStream&) = delete;

  uint64_t Frames() override { return frames_; }
  bool Seek(uint64_t frame) override {
    frame_ = std::min(frame, frames_);
    return true;
  }
  size_t Read(int16_t* out, size_t frames) override {
    {
      std::unique_lock lock(drive_->mutex);
      ++drive_->waiting;
      drive_->changed.notify_all();
      drive_->changed.wait(lock, [&] { return drive_->spinning; });
      --drive_->waiting;
    }
    const size_t n = static_cast<size_t>(std::min<uint64_t>(frames, frames_ - frame_));
    for (size_t i = 0; i < n; ++i) out[2 * i] = out[2 * i + 1] = SampleOf(frame_ + i);
    frame_ += n;
    std::lock_guard lock(drive_->mutex);
    drive_->readTo = frame_;
    return n;
  }

 private:
  std::shared_ptr<Drive> drive_;
  uint64_t frames_;
  uint64_t frame_ = 0;
};

bool Silent(const std::vector<int16_t>& samples, size_t frames) {
  return std::all_of(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(frames * 2),
                     [](int16_t s) { return s == 0; });
}

bool ReadWaits(const std::shared_ptr<Drive>& drive) {
  std::lock_guard lock(drive->mutex);
  return drive->waiting > 0;
}

constexpr size_t kBuffer = 2048;  // the mixer's buffer

TEST(ReadAhead, WhileTheDriveSpinsUpTheMixerGetsSilenceAndTheTrackKeepsItsTime) {
  auto drive = std::make_shared<Drive>();
  ReadAhead stream(std::make_unique<DriveStream>(drive, 44100 * 60));
  ASSERT_TRUE(WaitFor([&] { return ReadWaits(drive); }));
  std::vector<int16_t> out(kBuffer * 2, 7);
  uint64_t played = 0;
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(stream.Read(out.data(), kBuffer), kBuffer) << "a short read would end the track";
    EXPECT_TRUE(Silent(out, kBuffer));
    played += kBuffer;
  }
  drive->SpinUp();
  // The sound comes where the track stands by then, not where the drive began.
  bool heard = false;
  ASSERT_TRUE(WaitFor([&] {
    const size_t got = stream.Read(out.data(), 64);
    if (got != 64) return true;  // fails below
    heard = !Silent(out, got);
    if (!heard) played += got;
    return heard;
  }));
  ASSERT_TRUE(heard) << "the track ended";
  for (size_t i = 0; i < 64; ++i) {
    if (out[2 * i] == 0) continue;  // the drive is still behind
    EXPECT_EQ(out[2 * i], SampleOf(played + i)) << i;
    EXPECT_EQ(out[2 * i + 1], out[2 * i]) << i;
  }
}

TEST(ReadAhead, TheTrackEndsWithTheDrivesSoundOrWithItsLengthIfTheDriveNeverComes) {
  for (const bool spins : {true, false}) {
    auto drive = std::make_shared<Drive>();
    if (spins) drive->SpinUp();
    constexpr uint64_t kFrames = 44100 / 2;
    {
      ReadAhead stream(std::make_unique<DriveStream>(drive, kFrames));
      std::vector<int16_t> out(kBuffer * 2);
      uint64_t played = 0;
      for (size_t got; (got = stream.Read(out.data(), kBuffer)) > 0;) {
        played += got;
        ASSERT_LE(played, kFrames) << spins;
      }
      EXPECT_EQ(played, kFrames) << spins;
      EXPECT_EQ(stream.Read(out.data(), kBuffer), 0u) << spins << ": ended for good";
      ASSERT_TRUE(stream.Seek(kFrames - 100)) << spins;
      played = 0;
      for (size_t got; (got = stream.Read(out.data(), kBuffer)) > 0;) played += got;
      EXPECT_EQ(played, 100u) << spins << ": a seek plays the rest";
    }
    drive->SpinUp();
    EXPECT_TRUE(WaitFor([&] {
      std::lock_guard lock(drive->mutex);
      return drive->streamGone;
    })) << spins;
  }
}

// The mixer drops a stream while the player holds its locks: that must not wait for a drive
// stuck in a read. The stream goes once that read returns.
TEST(ReadAhead, DroppedWhileTheDriveIsStuckItReturnsAtOnce) {
  auto drive = std::make_shared<Drive>();
  auto stream = std::make_unique<ReadAhead>(std::make_unique<DriveStream>(drive, 44100 * 60));
  ASSERT_TRUE(WaitFor([&] { return ReadWaits(drive); }));
  std::atomic<bool> dropped = false;
  std::thread dropping([&] {
    stream.reset();
    dropped = true;
  });
  const bool atOnce = WaitFor([&] { return dropped.load(); });
  drive->SpinUp();  // lets a waiting destructor go, so a failure ends
  dropping.join();
  EXPECT_TRUE(atOnce) << "the end waited for the drive";
  EXPECT_TRUE(WaitFor([&] {
    std::lock_guard lock(drive->mutex);
    return drive->streamGone;
  })) << "the drive's stream is dropped after its read";
}

// The mixer plays a disc track as a WAV file and moves in it with a seek: the stream must go
// there at once, so the sound of the new place can be read before the mixer's next buffer
// (until then the mixer would get silence).
TEST(ReadAhead, AsAWaveFileASeekSendsTheDriveThereAtOnce) {
  auto drive = std::make_shared<Drive>();
  drive->SpinUp();
  constexpr uint64_t kTo = 44100 * 30;
  SDL_RWops* wav =
      PcmAsWavFile(std::make_unique<ReadAhead>(std::make_unique<DriveStream>(drive, 44100 * 60)));
  ASSERT_TRUE(wav);
  constexpr Sint64 kHeader = 44;
  ASSERT_EQ(SDL_RWseek(wav, kHeader + 4 * kTo, RW_SEEK_SET), kHeader + 4 * Sint64{kTo});
  EXPECT_TRUE(WaitFor([&] {
    std::lock_guard lock(drive->mutex);
    return drive->readTo > kTo;
  })) << "the drive was not sent to the new place";
  int16_t frame[2] = {};
  ASSERT_EQ(SDL_RWread(wav, frame, 4, 1), 1u);
  EXPECT_EQ(frame[0], SampleOf(kTo));
  SDL_RWclose(wav);
}

}  // namespace
}  // namespace zurik
