#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/sound/cd_disc.h"

namespace zurik {

// The disc of a game folder's ripped track files (FindTrackFiles), each track as long as its
// decoder says. As on a pressed disc, two seconds of silence come before each track that play
// moves on to.
class TrackFilesDisc : public CdDisc {
 public:
  static constexpr uint32_t kPregapMs = 2000;

  explicit TrackFilesDisc(std::map<int, std::string> files) : files_(std::move(files)) {}
  int TrackCount() override { return files_.empty() ? 0 : files_.rbegin()->first; }
  uint32_t TrackLength(int track) override;
  uint32_t PregapMs() override { return kPregapMs; }
  std::string TrackFile(int track) override;
  std::string TrackName(int track) override { return TrackFile(track); }

 private:
  std::map<int, std::string> files_;
  std::map<int, uint32_t> lengths_;  // decoded once per track
};

// The track files of the game folder as a disc; nothing when it holds none.
std::unique_ptr<CdDisc> InsertTrackFiles(const std::string& folder);

}  // namespace zurik
