/*
 * Devices that keep time on the clock without making sound. The MIDI sequencer measures a file's
 * playing time once, when it opens, and afterwards only compares the clock against that length.
 * The CD drive walks through its disc's tracks by the time elapsed on the clock. Each query calls
 * Update first, which folds the time passed into the state, so every answer depends only on the
 * clock's value at the call. The wave player only checks that a file can be decoded.
 */
#include "platform/sound/silent_devices.h"

#include <algorithm>

#include "base/std_streams.h"
#include "platform/files/path_resolver.h"
#include "platform/sound/audio_length.h"
#include "platform/sound/midi_length.h"

namespace zurik {

bool SilentMidi::Open(const std::string& path) {
  // Closing first means a failed opening leaves the sequencer closed rather than still holding the
  // previous piece.
  Close();
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return false;
  const auto length = MidiFileLength(*bytes);
  if (!length) return false;
  open_ = true;
  bytes_ = std::move(*bytes);
  length_ = *length;
  return true;
}

void SilentMidi::Close() {
  open_ = playing_ = false;
  bytes_.clear();
  length_ = position_ = 0;
}

void SilentMidi::Update() {
  // The piece ends once the clock has run its length since startedAt_; position_ then rests at the
  // end.
  if (playing_ && Now() - startedAt_ >= length_) {
    playing_ = false;
    position_ = length_;
  }
}

void SilentMidi::Play() {
  Update();
  // A piece played to its end stays there: Play does nothing until Rewind brings position_ back to
  // 0.
  if (!open_ || playing_ || position_ >= length_) return;
  playing_ = true;
  // The start is set back by position_, so elapsed time resumes where Stop left it: stopped at
  // 3000 ms with the clock at 10000 gives startedAt_ 7000.
  startedAt_ = Now() - position_;
}

void SilentMidi::Rewind() {
  Update();
  position_ = 0;
  // startedAt_ is reset as well, so a piece that is still playing carries on from its start.
  startedAt_ = Now();
}

void SilentMidi::Stop() {
  Update();
  // Update just before may have ended the piece; only a piece still playing takes its elapsed time
  // as the position.
  if (playing_) position_ = static_cast<uint32_t>(Now() - startedAt_);
  playing_ = false;
}

bool SilentMidi::Playing() {
  Update();
  return playing_;
}

SilentCd::SilentCd(SoundClock clock, std::function<std::string()> folder)
    : clock_(std::move(clock)),
      inserter_([folder = std::move(folder)] { return InsertTrackFiles(folder()); }) {}

bool SilentCd::Open() {
  Close();
  // inserter_ can be empty after SetInserter, and it can give no disc; both leave the drive
  // without one.
  disc_ = inserter_ ? inserter_() : nullptr;
  count_ = disc_ ? disc_->TrackCount() : 0;
  // A disc with no tracks is dropped, as if none were inserted.
  if (count_ > 0) return true;
  disc_.reset();
  count_ = 0;
  return false;
}

void SilentCd::Close() {
  disc_.reset();
  count_ = 0;
  playing_ = false;
  track_ = 1;
  offset_ = 0;
}

std::string SilentCd::TrackFile(int track) const {
  return disc_ ? disc_->TrackFile(track) : std::string();
}

void SilentCd::Update() {
  if (!playing_) return;
  const int64_t now = Now();
  // The time since the last Update is added, and the mark is moved to now so that nothing is
  // counted twice.
  offset_ += now - startedAt_;
  startedAt_ = now;
  // Tracks of length zero are passed over at once; past the last track the drive stops.
  while (track_ <= count_ && offset_ >= Length(track_)) {
    // Example: track 1 lasts 5000 ms and offset_ is 6000; this leaves 1000, and the 2000 ms pregap
    // then makes it -1000, one second still in the silence before track 2.
    offset_ -= Length(track_);
    ++track_;
    while (track_ <= count_ && Length(track_) == 0) ++track_;
    if (track_ <= count_) offset_ -= disc_->PregapMs();
  }
  if (track_ > count_) {
    playing_ = false;
    // Past the last track, the drive rests one past it at offset 0, so Play refuses until a Seek.
    track_ = count_ + 1;
    offset_ = 0;
  }
}

CdPosition SilentCd::Position() {
  Update();
  // During the silence before a track, the position is reported as that track's start.
  return {track_, static_cast<uint32_t>(std::max<int64_t>(offset_, 0))};
}

bool SilentCd::Playing() {
  Update();
  return playing_;
}

std::optional<CdPosition> SilentCd::Sounding() {
  Update();
  if (!playing_ || offset_ < 0) return std::nullopt;
  return CdPosition{track_, static_cast<uint32_t>(offset_)};
}

std::optional<uint32_t> SilentCd::TimeToNextChange() {
  Update();
  if (!playing_) return std::nullopt;
  // In the silence this is the time until the sound starts, so offset_ -1500 gives 1500; otherwise
  // it is what remains of the track.
  return static_cast<uint32_t>(offset_ < 0 ? -offset_ : Length(track_) - offset_);
}

bool SilentCd::Seek(CdPosition p) {
  // ms may equal the track's length. offset_ is never negative after a seek, so the pregap is
  // passed over, and the drive stops.
  if (p.track < 1 || p.track > count_ || p.ms > Length(p.track)) return false;
  playing_ = false;
  track_ = p.track;
  offset_ = p.ms;
  return true;
}

bool SilentCd::Play() {
  Update();
  if (playing_) return true;
  // Play cannot start past the last track or on a track of length zero.
  if (track_ < 1 || track_ > count_ || Length(track_) == 0) return false;
  playing_ = true;
  startedAt_ = Now();
  return true;
}

void SilentCd::Stop() {
  Update();
  playing_ = false;
  offset_ = std::max<int64_t>(offset_, 0);  // stopped in the silence: at the track's start
}

bool SilentWave::Play(const std::string& path) {
  // Nothing is played; the result only says whether the file can be decoded.
  return AudioFileLength(path).has_value();
}

}  // namespace zurik
