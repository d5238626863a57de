#pragma once
#include <cstdint>
#include <string>

namespace zurik {

// The copies of disc images' files in the player's cache: <cacheHome>zurik/discs/<key>/, each
// marked complete by its marker file (kDiscCopyMarker), which records the image it came from and
// the bytes of its files, and whose time is the copy's last use. A process that plays a copy
// holds a shared lock on its marker until it ends, so no cleaning removes a copy being played;
// a copy being made is a folder ".part-XXXXXX" its maker holds locked.
std::string DiscCacheFolder(const std::string& cacheHome);

// Writes the marker of a copy made in `folder`.
bool MarkDiscCopy(const std::string& folder, const std::string& image, uint64_t bytes);

// Holds the complete copy in `folder` for the rest of the process and marks it used now. False
// when it is no complete copy (or one a cleaning has just taken away).
bool HoldDiscCopy(const std::string& folder);

// A folder of this process's own to make a copy in, beside the copies, held locked until the
// process ends or it is renamed into place; empty when none can be made.
std::string MakeCopyFolder(const std::string& discs);

// Gives up a folder MakeCopyFolder made, with what was copied into it.
void DropCopyFolder(const std::string& made);

// Puts the complete copy made in `made` at `folder`, atomically: when a complete copy is already
// there (another process made it meanwhile), that one is kept, `made` is removed and the copy
// there is held instead. Empty on success, else what went wrong.
std::string PutCopyInPlace(const std::string& made, const std::string& folder);

// Removes the other copies of `image` than `keep`, then the least recently used copies while
// all of them take more than `budget` bytes, and copies broken off by processes that ended;
// never `keep` nor a copy another process holds.
void CleanDiscCache(const std::string& discs, const std::string& keep, const std::string& image,
                    uint64_t budget);

constexpr uint64_t kDiscCacheBudget = uint64_t{2} << 30;

struct CacheClearing {
  int removed = 0;     // copies removed
  uint64_t bytes = 0;  // their bytes
  int kept = 0;        // copies kept because a running game plays them
};
// Removes every copy no running game plays.
CacheClearing ClearDiscCache(const std::string& discs);

}  // namespace zurik
