#include "platform/audio/cd_player.h"

#include <SDL2/SDL_mixer.h>

#include <chrono>

#include "base/std_streams.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/pcm_rwops.h"

namespace zurik {

namespace {

// Short fades where the music starts in the middle or stops, so neither clicks.
constexpr int kFadeOutMs = 25;
constexpr int kFadeInMs = 10;
// A start this close to a track's beginning starts at the beginning.
constexpr uint32_t kSeekFromMs = 50;

}  // namespace

MixerCd::MixerCd(AudioOutput& output, SilentCd& drive) : output_(output), drive_(drive) {}

MixerCd::~MixerCd() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  if (music_) {
    const auto hold = output_.Hold();
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
  }
}

bool MixerCd::Open() {
  std::lock_guard lock(mutex_);
  return drive_.Open();
}

void MixerCd::Close() {
  std::lock_guard lock(mutex_);
  drive_.Close();
  Changed();
}

int MixerCd::TrackCount() {
  std::lock_guard lock(mutex_);
  return drive_.TrackCount();
}

bool MixerCd::Seek(CdPosition p) {
  std::lock_guard lock(mutex_);
  const bool done = drive_.Seek(p);
  Changed();
  return done;
}

bool MixerCd::Play() {
  std::lock_guard lock(mutex_);
  const bool wasPlaying = drive_.Playing();
  if (!drive_.Play()) return false;
  // Ready opens the device again where it has closed during a silence. Without a device the
  // worker follows the drive all the same, and tries the device again at each track it starts.
  output_.Ready();
  if (!worker_.joinable()) worker_ = std::thread([this] { Follow(); });
  if (!wasPlaying) Changed();  // playing on needs nothing new
  return true;
}

void MixerCd::Stop() {
  std::lock_guard lock(mutex_);
  if (!drive_.Playing()) return;
  drive_.Stop();
  Changed();
}

CdPosition MixerCd::Position() {
  std::lock_guard lock(mutex_);
  return drive_.Position();
}

bool MixerCd::Quiet() {
  return !Mix_PlayingMusic();
}

std::string MixerCd::SoundingFile() {
  std::lock_guard lock(mutex_);
  const auto hold = output_.Hold();
  return music_ && Mix_PlayingMusic() ? file_ : std::string();
}

void MixerCd::Changed() {
  ++change_;
  changed_.notify_all();
}

void MixerCd::Follow() {
  std::unique_lock lock(mutex_);
  uint64_t followed = 0;
  int track = 0;  // whose file sounds
  while (!quit_) {
    const bool restart = followed != change_;
    followed = change_;
    const auto sounding = drive_.Sounding();
    if (!sounding) {
      if (track) Halt(lock);
      track = 0;
    } else if (restart || sounding->track != track) {
      Start(lock, sounding->track, sounding->ms);
      track = sounding->track;
    }
    const auto next = drive_.TimeToNextChange();
    const auto woken = [&] { return quit_ || followed != change_; };
    if (next)
      changed_.wait_for(lock, std::chrono::milliseconds(*next + 1), woken);
    else
      changed_.wait(lock, woken);
  }
}

void MixerCd::Start(std::unique_lock<std::mutex>& lock, int track, uint32_t ms) {
  Halt(lock);
  const auto hold = output_.Hold();
  if (!output_.Ready()) return;
  file_ = drive_.TrackFile(track);
  if (!file_.empty()) {
    music_ = Mix_LoadMUS(file_.c_str());
  } else if (CdDisc* disc = drive_.Disc()) {
    // A disc read sector by sector: the stream has a handle of its own, read by the mixer.
    file_ = disc->TrackName(track);
    if (SDL_RWops* wav = PcmAsWavFile(disc->OpenTrack(track)))
      music_ = Mix_LoadMUSType_RW(wav, MUS_WAV, 1);
  }
  if (!music_) {
    StdErr() << file_ << ": cannot be played (" << Mix_GetError() << ")\n";
    return;
  }
  if (ms < kSeekFromMs)
    Mix_PlayMusic(music_, 0);
  else
    Mix_FadeInMusicPos(music_, 0, kFadeInMs, ms / 1000.0);
}

void MixerCd::Halt(std::unique_lock<std::mutex>& lock) {
  if (!music_) return;
  auto hold = output_.Hold();
  if (Mix_PlayingMusic() && Mix_FadeOutMusic(kFadeOutMs)) {
    // Let the fade finish before the stream is taken away; the drive answers meanwhile, and
    // the waves may play. Taken back in the order of the sound's locks: the drive's first.
    hold.unlock();
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(kFadeOutMs + 5));
    lock.lock();
    hold.lock();
  }
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
  file_.clear();
}

}  // namespace zurik
