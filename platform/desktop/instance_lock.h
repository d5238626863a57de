#pragma once
#include <memory>
#include <string>

class QLockFile;

namespace zurik {

// The lock that tells a running copy of the program from a second start: held from Acquire
// until this object goes. A lock left by a process that no longer runs is taken over.
class InstanceLock {
 public:
  explicit InstanceLock(std::string path);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when the lock is now ours; false when another running process holds it.
  bool Acquire();

 private:
  std::string path_;
  std::unique_ptr<QLockFile> lock_;
};

// The per-user lock file of the desktop program.
std::string DefaultInstanceLockPath();

}  // namespace zurik
