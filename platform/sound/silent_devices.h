#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/sound/cd_disc.h"
#include "platform/sound/track_files_disc.h"
#include "port/sound_devices.h"

namespace zurik {

// Milliseconds on a clock: the runner's virtual clock, or the wall clock.
using SoundClock = std::function<uint64_t()>;

// The MIDI sequencer without sound: a piece lasts as long as its events and tempo say, on the
// clock. The desktop's sequencer keeps its time by it too.
class SilentMidi : public MidiSequencer {
 public:
  explicit SilentMidi(SoundClock clock) : clock_(std::move(clock)) {}
  bool Open(const std::string& path) override;
  void Close() override;
  void Play() override;
  void Rewind() override;
  void Stop() override;
  bool Playing() override;

  bool IsOpen() const { return open_; }
  const std::string& FileBytes() const { return bytes_; }
  uint32_t Length() const { return length_; }

 private:
  int64_t Now() const { return static_cast<int64_t>(clock_()); }
  void Update();

  SoundClock clock_;
  bool open_ = false;
  std::string bytes_;
  uint32_t length_ = 0;
  bool playing_ = false;
  uint32_t position_ = 0;  // while stopped
  int64_t startedAt_ = 0;  // while playing: the clock's value at the piece's start
};

// The CD drive without sound: the disc its inserter gives at each opening (by default the game
// folder's track files), its tracks played one after the other on the clock. The silence the
// disc puts before each track that play moves on to counts as that track: the drive reports it
// from the start of its silence. A seek to a track's start passes over its silence.
class SilentCd : public CdDrive {
 public:
  static constexpr uint32_t kPregapMs = TrackFilesDisc::kPregapMs;

  SilentCd(SoundClock clock, std::function<std::string()> folder);
  // Where the disc comes from from the next opening on.
  void SetInserter(DiscInserter inserter) { inserter_ = std::move(inserter); }
  bool Open() override;
  void Close() override;
  int TrackCount() override { return count_; }
  bool Seek(CdPosition p) override;
  bool Play() override;
  void Stop() override;
  CdPosition Position() override;

  // Virtual, like the drive's commands, so that the sound devices of the device module, loaded
  // after the program, call this program's drive and not a copy of their own.
  virtual bool Playing();
  // The disc in the drive; nothing when there is none.
  CdDisc* Disc() { return disc_.get(); }
  // The file of a track; empty for a track the disc lacks or a disc without files.
  virtual std::string TrackFile(int track) const;
  // Where the drive plays a track's sound now: nothing while it is stopped or in the silence
  // before a track.
  virtual std::optional<CdPosition> Sounding();
  // While playing, the milliseconds until that changes: the track's end, or its sound's start.
  virtual std::optional<uint32_t> TimeToNextChange();

 private:
  int64_t Now() const { return static_cast<int64_t>(clock_()); }
  uint32_t Length(int track) { return disc_ ? disc_->TrackLength(track) : 0; }
  void Update();

  SoundClock clock_;
  DiscInserter inserter_;
  std::unique_ptr<CdDisc> disc_;
  int count_ = 0;
  bool playing_ = false;
  int track_ = 1;
  int64_t offset_ = 0;     // into the track; below 0 in the silence before it
  int64_t startedAt_ = 0;  // while playing: the clock's value at track_ and offset_
};

// Wave sounds without sound: a file plays when it can be decoded.
class SilentWave : public WavePlayer {
 public:
  bool Play(const std::string& path) override;
  void Stop() override {}
};

class SilentSound : public SoundDevices {
 public:
  SilentSound(SoundClock clock, std::function<std::string()> folder)
      : midi(clock), cd(clock, std::move(folder)) {}
  MidiSequencer& Midi() override { return midi; }
  CdDrive& Cd() override { return cd; }
  WavePlayer& Wave() override { return wave; }

  SilentMidi midi;
  SilentCd cd;
  SilentWave wave;
};

}  // namespace zurik
