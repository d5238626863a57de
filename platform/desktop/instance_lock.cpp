#include "platform/desktop/instance_lock.h"

#include <unistd.h>

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace zurik {

InstanceLock::InstanceLock(std::string path) : path_(std::move(path)) {}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::Acquire() {
  if (lock_ && lock_->isLocked()) return true;
  lock_ = std::make_unique<QLockFile>(QString::fromStdString(path_));
  // The program may run for hours: only a dead owner makes the lock stale, never its age.
  lock_->setStaleLockTime(0);
  return lock_->tryLock(0);
}

std::string DefaultInstanceLockPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!folder.isEmpty()) return QDir(folder).filePath(QStringLiteral("zurik.lock")).toStdString();
  // The shared temporary folder needs the user in the name: one instance per user, not per host.
  return QDir(QDir::tempPath())
      .filePath(QStringLiteral("zurik-%1.lock").arg(static_cast<qulonglong>(getuid())))
      .toStdString();
}

}  // namespace zurik
