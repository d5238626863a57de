#include "platform/disc/cache/disc_cache.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include "platform/files/user_folders.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMakingPrefix = ".part-";
constexpr const char* kTrashPrefix = ".trash-";
// Leftovers younger than this may still belong to a process between its steps.
constexpr auto kLeftoverAge = std::chrono::minutes(10);

// The locks this process holds, by path: a shared lock on the marker of each copy it plays, an
// exclusive one on each folder it makes a copy in.
std::mutex heldMutex;
std::map<std::string, int>& Held() {
  static std::map<std::string, int> held;
  return held;
}

void Keep(const std::string& path, int fd) {
  std::lock_guard lock(heldMutex);
  auto [it, added] = Held().emplace(path, fd);
  if (!added) {
    close(it->second);
    it->second = fd;
  }
}

void Release(const std::string& path) {
  std::lock_guard lock(heldMutex);
  if (const auto it = Held().find(path); it != Held().end()) {
    close(it->second);
    Held().erase(it);
  }
}

bool Lock(int fd, int how) {
  while (flock(fd, how) != 0)
    if (errno != EINTR) return false;
  return true;
}

std::string Marker(const std::string& folder) {
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + kDiscCopyMarker;
}

std::string Unslashed(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

bool OlderThanLeftovers(const fs::path& path) {
  std::error_code ec;
  const auto time = fs::last_write_time(path, ec);
  return !ec && fs::file_time_type::clock::now() - time > kLeftoverAge;
}

// Moves `folder` out of the way under a name of its own, where it can be removed at leisure;
// the name it is now under.
std::string MoveAside(const std::string& folder) {
  const fs::path discs = fs::path(Unslashed(folder)).parent_path();
  std::string trash = (discs / kTrashPrefix).string() + "XXXXXX";
  if (mkdtemp(trash.data()) && rename(Unslashed(folder).c_str(), trash.c_str()) == 0) return trash;
  std::error_code ec;
  fs::remove_all(trash, ec);
  return folder;
}

void Discard(const std::string& folder) {
  std::error_code ec;
  fs::remove_all(MoveAside(folder), ec);
}

// Removes a copy no process holds; false when one does (or it has gone).
bool TryRemove(const std::string& folder) {
  const int fd = open(Marker(folder).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  // Out of its place before the lock goes, so a start waiting for the lock finds it gone.
  const std::string moved = MoveAside(folder);
  close(fd);
  std::error_code ec;
  fs::remove_all(moved, ec);
  return true;
}

struct Copy {
  std::string folder;
  std::string image;
  uint64_t bytes = 0;
  fs::file_time_type used;
};

uint64_t BytesUnder(const std::string& folder) {
  uint64_t bytes = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) bytes += it->file_size(ec);
  return bytes;
}

// The complete copies in `discs`; on the way, removes what copies broken off left behind.
std::vector<Copy> Copies(const std::string& discs) {
  std::vector<Copy> copies;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(discs, ec)) {
    if (!entry.is_directory(ec)) continue;
    const std::string name = entry.path().filename().string();
    const std::string folder = entry.path().string();
    if (StartsWith(name, kMakingPrefix)) {
      // Its maker holds it locked while it lives.
      const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd >= 0 && OlderThanLeftovers(entry.path()) && flock(fd, LOCK_EX | LOCK_NB) == 0)
        fs::remove_all(folder, ec);
      if (fd >= 0) close(fd);
      continue;
    }
    if (StartsWith(name, kTrashPrefix)) {
      if (OlderThanLeftovers(entry.path())) fs::remove_all(folder, ec);
      continue;
    }
    if (!IsDiscCopy(folder)) {
      // Earlier versions made a copy in "<key>.part" beside its place.
      if (name.size() > 5 && name.ends_with(".part") && OlderThanLeftovers(entry.path()))
        fs::remove_all(folder, ec);
      continue;
    }
    Copy copy;
    copy.folder = folder;
    std::ifstream marker(Marker(folder));
    std::getline(marker, copy.image);
    if (!(marker >> copy.bytes)) copy.bytes = BytesUnder(folder);
    copy.used = fs::last_write_time(Marker(folder), ec);
    copies.push_back(copy);
  }
  return copies;
}

}  // namespace

std::string DiscCacheFolder(const std::string& cacheHome) {
  std::string home = cacheHome;
  if (!home.empty() && home.back() != '/') home += '/';
  return home + "zurik/discs/";
}

bool MarkDiscCopy(const std::string& folder, const std::string& image, uint64_t bytes) {
  std::ofstream marker(Marker(folder), std::ios::trunc);
  marker << image << '\n' << bytes << '\n';
  return static_cast<bool>(marker.flush());
}

bool HoldDiscCopy(const std::string& folder) {
  const std::string marker = Marker(folder);
  const int fd = open(marker.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat held {};
  struct stat there {};
  // A cleaning that took the copy away while this waited for the lock leaves the marker moved.
  if (!Lock(fd, LOCK_SH) || fstat(fd, &held) != 0 || stat(marker.c_str(), &there) != 0 ||
      held.st_ino != there.st_ino || held.st_dev != there.st_dev) {
    close(fd);
    return false;
  }
  utimensat(AT_FDCWD, marker.c_str(), nullptr, 0);
  Keep(Unslashed(folder), fd);
  return true;
}

std::string MakeCopyFolder(const std::string& discs) {
  std::error_code ec;
  fs::create_directories(discs, ec);
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::string folder = (fs::path(discs) / kMakingPrefix).string() + "XXXXXX";
    if (!mkdtemp(folder.data())) return {};
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    // A cleaning may have taken it before it was locked.
    if (fd >= 0 && Lock(fd, LOCK_EX) && fstat(fd, &st) == 0 && st.st_nlink > 0) {
      Keep(folder, fd);
      return folder;
    }
    if (fd >= 0) close(fd);
  }
  return {};
}

void DropCopyFolder(const std::string& made) {
  Release(made);
  std::error_code ec;
  fs::remove_all(made, ec);
}

std::string PutCopyInPlace(const std::string& made, const std::string& folder) {
  const std::string target = Unslashed(folder);
  // Held before it is in place, so no cleaning finds it there unheld.
  const int marker = open(Marker(made).c_str(), O_RDONLY | O_CLOEXEC);
  if (marker < 0 || !Lock(marker, LOCK_SH)) {
    if (marker >= 0) close(marker);
    Release(made);
    Discard(made);
    return made + ": the copy's marker cannot be read";
  }
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (rename(made.c_str(), target.c_str()) == 0) {
      Release(made);
      Keep(target, marker);
      return {};
    }
    const int error = errno;
    if (error != EEXIST && error != ENOTEMPTY) {
      close(marker);
      Release(made);
      Discard(made);
      return folder + ": the image's files cannot be put here (" + std::strerror(error) + ")";
    }
    // Another process has put its copy there first: that one is played, ours goes.
    if (HoldDiscCopy(target)) {
      close(marker);
      Release(made);
      Discard(made);
      return {};
    }
    // A folder that is no complete copy is played by no one: it makes way.
    if (!IsDiscCopy(target)) Discard(target);
  }
  close(marker);
  Release(made);
  Discard(made);
  return folder + ": the image's files cannot be put here (the folder keeps changing)";
}

void CleanDiscCache(const std::string& discs, const std::string& keep, const std::string& image,
                    uint64_t budget) {
  std::vector<Copy> copies = Copies(discs);
  const std::string kept = fs::path(Unslashed(keep)).filename().string();
  const auto isKept = [&](const Copy& c) { return fs::path(c.folder).filename() == kept; };
  std::erase_if(copies, [&](const Copy& c) {
    return !isKept(c) && !image.empty() && c.image == image && TryRemove(c.folder);
  });
  uint64_t total = 0;
  for (const Copy& c : copies) total += c.bytes;
  std::sort(copies.begin(), copies.end(),
            [](const Copy& a, const Copy& b) { return a.used < b.used; });
  for (const Copy& c : copies) {
    if (total <= budget) break;
    if (!isKept(c) && TryRemove(c.folder)) total -= std::min(total, c.bytes);
  }
}

CacheClearing ClearDiscCache(const std::string& discs) {
  CacheClearing clearing;
  for (const Copy& c : Copies(discs)) {
    if (TryRemove(c.folder)) {
      ++clearing.removed;
      clearing.bytes += c.bytes;
    } else {
      ++clearing.kept;
    }
  }
  return clearing;
}

}  // namespace zurik
