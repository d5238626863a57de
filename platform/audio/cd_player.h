#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sound/silent_devices.h"
#include "port/sound_devices.h"

typedef struct _Mix_Music Mix_Music;

namespace zurik {

class AudioOutput;

// The CD drive: a silent drive on the wall clock decides which track plays where, and a worker
// thread makes SDL2_mixer's music stream follow it: it starts the track's file when play
// starts, moves on to the next file when the drive does (it sleeps until then, so the music
// costs no wake-ups of its own) and stops when the drive stops. Without an audio device the
// silent drive is all there is.
class MixerCd : public CdDrive {
 public:
  MixerCd(AudioOutput& output, SilentCd& drive);
  ~MixerCd() override;
  MixerCd(const MixerCd&) = delete;
  MixerCd& operator=(const MixerCd&) = delete;

  bool Open() override;
  void Close() override;
  int TrackCount() override;
  bool Seek(CdPosition p) override;
  bool Play() override;
  void Stop() override;
  CdPosition Position() override;

  // The track file the music stream plays now (for a disc read by sectors, the image or drive
  // and the track number); empty when it is silent.
  std::string SoundingFile();
  // True while no track sounds.
  static bool Quiet();

 private:
  void Changed();
  void Follow();
  // Both run on the worker, which holds the lock; a fade lets it and the output's Hold go for a
  // moment. Only the worker changes music_ and file_, so they stay as they were meanwhile.
  void Start(std::unique_lock<std::mutex>& lock, int track, uint32_t ms);
  void Halt(std::unique_lock<std::mutex>& lock);

  AudioOutput& output_;
  SilentCd& drive_;
  // The drive and everything below; taken before the output's Hold, never under it (the order
  // of the sound's locks is written at AudioOutput).
  std::mutex mutex_;
  std::condition_variable changed_;
  uint64_t change_ = 0;
  bool quit_ = false;
  std::thread worker_;
  Mix_Music* music_ = nullptr;
  std::string file_;  // of music_
};

}  // namespace zurik
