#include "platform/sound/silent_devices.h"

#include <algorithm>
#include <iostream>

#include "platform/files/path_resolver.h"
#include "platform/sound/audio_length.h"
#include "platform/sound/midi_length.h"
#include "platform/sound/track_files.h"

namespace zurik {

bool SilentMidi::Open(const std::string& path) {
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
  if (playing_ && Now() - startedAt_ >= length_) {
    playing_ = false;
    position_ = length_;
  }
}

void SilentMidi::Play() {
  Update();
  if (!open_ || playing_ || position_ >= length_) return;
  playing_ = true;
  startedAt_ = Now() - position_;
}

void SilentMidi::Rewind() {
  Update();
  position_ = 0;
  startedAt_ = Now();
}

void SilentMidi::Stop() {
  Update();
  if (playing_) position_ = static_cast<uint32_t>(Now() - startedAt_);
  playing_ = false;
}

bool SilentMidi::Playing() {
  Update();
  return playing_;
}

bool SilentCd::Open() {
  Close();
  files_ = FindTrackFiles(folder_());
  if (files_.empty()) return false;
  count_ = files_.rbegin()->first;
  return true;
}

void SilentCd::Close() {
  files_.clear();
  lengths_.clear();
  count_ = 0;
  playing_ = false;
  track_ = 1;
  offset_ = 0;
}

std::string SilentCd::TrackFile(int track) const {
  const auto it = files_.find(track);
  return it == files_.end() ? std::string() : it->second;
}

uint32_t SilentCd::Length(int track) {
  if (const auto it = lengths_.find(track); it != lengths_.end()) return it->second;
  const std::string file = TrackFile(track);
  uint32_t length = 0;
  if (!file.empty()) {
    const auto decoded = AudioFileLength(file);
    if (decoded)
      length = *decoded;
    else
      std::cerr << file << ": cannot be decoded; the CD treats it as a track of length zero\n";
  }
  lengths_[track] = length;
  return length;
}

void SilentCd::Update() {
  if (!playing_) return;
  const int64_t now = Now();
  offset_ += now - startedAt_;
  startedAt_ = now;
  // Tracks of length zero are passed over at once; past the last track the drive stops.
  while (track_ <= count_ && offset_ >= Length(track_)) {
    offset_ -= Length(track_);
    ++track_;
    while (track_ <= count_ && Length(track_) == 0) ++track_;
    if (track_ <= count_) offset_ -= kPregapMs;
  }
  if (track_ > count_) {
    playing_ = false;
    track_ = count_ + 1;
    offset_ = 0;
  }
}

CdPosition SilentCd::Position() {
  Update();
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
  return static_cast<uint32_t>(offset_ < 0 ? -offset_ : Length(track_) - offset_);
}

bool SilentCd::Seek(CdPosition p) {
  if (p.track < 1 || p.track > count_ || p.ms > Length(p.track)) return false;
  playing_ = false;
  track_ = p.track;
  offset_ = p.ms;
  return true;
}

bool SilentCd::Play() {
  Update();
  if (playing_) return true;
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
  return AudioFileLength(path).has_value();
}

}  // namespace zurik
