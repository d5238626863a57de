/*
 * Turns a name from a scenario into a path on disk, one folder part at a time. Each part is tried
 * as given, then in its EncodeCp932 form, then by a case-folded match against the folder's
 * listing. Listings are read once per folder into listings_ and kept until Forget. The free
 * functions beside it stat, chmod, list and read files through POSIX calls.
 */
#include "platform/files/path_resolver.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/cp932.h"
#include "base/text_util.h"
#include "port/platform.h"

namespace zurik {

namespace {

// stat follows links, so a link whose target is missing counts as absent.
bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

// A folder that cannot be opened is cached as an empty listing and stays unmatched until Forget.
// Entries include "." and ".." as readdir gives them.
const std::vector<std::string>& PathResolver::Listing(const std::string& folder) {
  auto it = listings_.find(folder);
  if (it != listings_.end()) return it->second;
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  return listings_.emplace(folder, std::move(names)).first->second;
}

// Example: folder "/g", name "BGM\\Op.ogg", and on disk /g/bgm/OP.OGG. Neither part exists as
// given, so the listings of "/g/" and then "/g/bgm/" supply "bgm" and "OP.OGG", giving
// "/g/bgm/OP.OGG". Any part without a match gives nothing.
std::optional<std::string> PathResolver::Find(const std::string& folder, const std::string& name) {
  const std::vector<std::string> parts = SplitPath(name, "\\/");
  if (parts.empty()) return std::nullopt;
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    std::optional<std::string> found;
    if (Exists(path + part)) {
      found = part;
    } else if (auto sjis = EncodeCp932(part); sjis && Exists(path + *sjis)) {
      found = *sjis;
    } else {
      const std::string folded = FoldCase(part);
      for (const std::string& entry : Listing(path))
        if (FoldCase(NameAsText(entry)) == folded) {
          found = entry;
          break;
        }
    }
    if (!found) return std::nullopt;
    path += *found;
    // No slash follows the last part. The path built so far names the real folders on disk and is
    // also the key of the listing cache.
    if (i + 1 < parts.size()) path += '/';
  }
  return path;
}

std::optional<uint32_t> FileAttributes(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  uint32_t attributes = 0;
  if (!(st.st_mode & S_IWUSR)) attributes |= kAttrReadOnly;
  const size_t slash = path.find_last_of('/');
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!base.empty() && base[0] == '.') attributes |= kAttrHidden;
  return attributes;
}

bool SetFileAttributes(const std::string& path, uint32_t attributes) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  // The mask keeps the permission, setuid, setgid and sticky bits. Only the read-only attribute
  // changes anything; hidden is not applied.
  mode_t mode = st.st_mode & 07777;
  if (attributes & kAttrReadOnly)
    mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
  else
    mode |= S_IWUSR;
  return ::chmod(path.c_str(), mode) == 0;
}

std::optional<std::vector<std::string>> FolderNames(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  // Only a plain file: a name that leads to a device, a pipe or a folder (a scenario may name
  // "..\\..\\dev\\zero") would block or never end.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  std::string data;
  // O_NONBLOCK lets the open of a pipe return without waiting for a writer. This check then
  // refuses anything but a regular file, and the size only reserves room; reading goes on until
  // read returns 0.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) data.reserve(static_cast<size_t>(st.st_size));
  char chunk[65536];
  while (ok) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    data.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return data;
}

}  // namespace zurik
