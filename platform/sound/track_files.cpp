/*
 * Scans a game folder and its cd or cdaudio subfolders for files whose names carry a track number,
 * and keeps the best-ranked file for each number. TrackOf turns one file name into a track and a
 * rank. FindTrackFiles lists the folders, ranks each candidate, and settles collisions by
 * comparing ranks.
 */
#include "platform/sound/track_files.h"

#include <array>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "base/text_util.h"

namespace zurik {

namespace {

namespace fs = std::filesystem;

// The index is the extension's rank, and earlier entries win, so wav comes before flac and mp3
// comes last.
constexpr std::array<const char*, 6> kExtensions = {"wav", "flac", "ogg", "oga", "opus", "mp3"};
constexpr int kLastTrack = 99;

struct Candidate {
  int track;
  int rank;  // lower wins
};

std::optional<Candidate> TrackOf(const std::string& fileName, int folderRank) {
  const std::string name = FoldCase(fileName);
  const size_t dot = name.rfind('.');
  // The name must start with "track" and contain a dot; the last dot separates the extension.
  if (dot == std::string::npos || name.rfind("track", 0) != 0) return std::nullopt;
  const std::string extension = name.substr(dot + 1);
  int extensionRank = -1;
  for (size_t i = 0; i < kExtensions.size(); ++i)
    if (extension == kExtensions[i]) extensionRank = static_cast<int>(i);
  if (extensionRank < 0) return std::nullopt;
  // Index 5 is just past "track"; one optional underscore may follow it.
  size_t i = 5;
  if (i < dot && name[i] == '_') ++i;
  // One or two characters must lie between the prefix and the dot; a name like track_.wav has none
  // and is rejected.
  if (dot - i < 1 || dot - i > 2) return std::nullopt;
  int track = 0;
  for (; i < dot; ++i) {
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    track = track * 10 + (name[i] - '0');
  }
  // Both track0 and track00 parse to 0 and are rejected.
  if (track < 1 || track > kLastTrack) return std::nullopt;
  // Example: cd/track_7.flac gives track 7 with rank 1*100+1 = 101.
  return Candidate{track, folderRank * 100 + extensionRank};
}

}  // namespace

std::map<int, std::string> FindTrackFiles(const std::string& folder) {
  std::error_code error;
  std::vector<fs::path> folders = {fs::path(folder)};
  // With the error_code overloads, a folder that cannot be read yields no entries instead of
  // throwing.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = FoldCase(entry.path().filename().string());
    if ((name == "cd" || name == "cdaudio") && entry.is_directory(error))
      folders.push_back(entry.path());
  }
  std::map<int, std::pair<int, std::string>> best;
  for (size_t f = 0; f < folders.size(); ++f) {
    // cd and cdaudio rank after the folder itself, in a fixed order.
    const int folderRank = f == 0 ? 0 : (FoldCase(folders[f].filename().string()) == "cd" ? 1 : 2);
    for (const auto& entry : fs::directory_iterator(folders[f], error)) {
      if (!entry.is_regular_file(error)) continue;
      const auto candidate = TrackOf(entry.path().filename().string(), folderRank);
      if (!candidate) continue;
      std::pair<int, std::string> claim{candidate->rank, entry.path().string()};
      auto [it, added] = best.try_emplace(candidate->track, claim);
      // Pairs compare rank first and then path, so two files of equal rank, such as Track01.wav
      // and track01.wav, resolve by path regardless of listing order.
      if (!added && claim < it->second) it->second = std::move(claim);
    }
  }
  std::map<int, std::string> tracks;
  // The ranks are dropped and only the chosen paths are kept.
  for (const auto& [track, file] : best) tracks[track] = file.second;
  return tracks;
}

}  // namespace zurik
