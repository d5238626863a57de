/*
 * Serves a folder's track files as a disc, decoding each track's length only when it is first
 * asked for and remembering the result.
 */
#include "base/std_streams.h"
#include "platform/sound/track_files_disc.h"

#include "platform/sound/audio_length.h"
#include "platform/sound/track_files.h"

namespace zurik {

std::string TrackFilesDisc::TrackFile(int track) {
  const auto it = files_.find(track);
  return it == files_.end() ? std::string() : it->second;
}

uint32_t TrackFilesDisc::TrackLength(int track) {
  if (const auto it = lengths_.find(track); it != lengths_.end()) return it->second;
  const std::string file = TrackFile(track);
  uint32_t length = 0;
  if (!file.empty()) {
    const auto decoded = AudioFileLength(file);
    if (decoded)
      length = *decoded;
    else
      StdErr() << file << ": cannot be decoded; the CD treats it as a track of length zero\n";
  }
  // Zero is cached too, for numbers without a file and for files that fail to decode, so each
  // failure is reported only once.
  lengths_[track] = length;
  return length;
}

std::unique_ptr<CdDisc> InsertTrackFiles(const std::string& folder) {
  auto files = FindTrackFiles(folder);
  // A folder with no track files gives no disc, so the drive's Open fails.
  if (files.empty()) return nullptr;
  return std::make_unique<TrackFilesDisc>(std::move(files));
}

}  // namespace zurik
