/*
 * Replaces a file on POSIX by writing a mkstemp file in the same folder, copying the old owner and
 * permission bits, flushing it, renaming it over the target and syncing the folder. Links are
 * resolved first so the file they point to is replaced. Also gives a file's modification time as
 * local calendar fields.
 */
#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace zurik {

namespace {

std::string Reason(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // Interrupted writes are retried and a short write goes on from where it stopped; a zero
    // return counts as failure so the loop cannot spin.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

mode_t NewFileMode() {
  // The umask can only be read by setting it, so it is set to zero and put back at once; a mask of
  // 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The rename is durable only once the folder itself is on the disk.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
  std::string target = path;
  // When the path cannot be resolved, for example because it does not exist yet, it is used as
  // given.
  if (char* resolved = ::realpath(path.c_str(), nullptr)) {
    target = resolved;
    std::free(resolved);
  }
  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    error = "not a plain file";
    return false;
  }
  if (exists && !(old.st_mode & S_IWUSR)) {
    error = "the file is read-only";
    return false;
  }

  const size_t slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the folder " + folder + ": " + ec.message();
    return false;
  }

  // Beside the target, the rename stays on one file system and so replaces the file in one step;
  // mkstemp fills in the XXXXXX.
  std::string temp = folder + "." + base + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = Reason("cannot make a temporary file");
    return false;
  }
  const auto fail = [&](const char* what) {
    error = Reason(what);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  if (!WriteAll(fd, bytes)) return fail("cannot write");
  if (exists) {
    // Run by another user (root), the file goes back to its owner; otherwise nothing changes.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
  }
  // The mask 07777 keeps the setuid, setgid and sticky bits along with the permissions but drops
  // the file type bits.
  if (::fchmod(fd, exists ? (old.st_mode & 07777) : NewFileMode()) != 0)
    return fail("cannot set the permissions");
  if (::fsync(fd) != 0) return fail("cannot flush");
  if (::close(fd) != 0) {
    error = Reason("cannot close");
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = Reason("cannot replace the file");
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::optional<DateTime> LocalWriteTime(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  // Only whole seconds are kept; tm_year counts from 1900 and tm_mon from 0, hence the additions
  // below.
  const time_t when = st.st_mtim.tv_sec;
  struct tm local;
  if (!::localtime_r(&when, &local)) return std::nullopt;
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace zurik
