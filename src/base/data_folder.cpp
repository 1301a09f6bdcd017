#include "base/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "storage/file_path.h"

namespace kelvaro {
namespace {

// How old a lock file that names no owner must be before it is taken over:
// younger, it may be the lock of a program that is starting and writing it.
constexpr qint64 kNamelessLockAgeMs = 5000;
constexpr int kLockPollMs = 100;

// Milliseconds since the lock file (or the link in its place) last changed;
// 0 when it is gone.
qint64 LockAgeMs(const QString& lockPath) {
  struct stat status {};
  if (::lstat(QFile::encodeName(lockPath).constData(), &status) != 0) return 0;
  const qint64 changed = static_cast<qint64>(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
  return QDateTime::currentMSecsSinceEpoch() - changed;
}

// Removes the lock file at `lockPath` if it still names no owner. Two
// programs that take it over at once agree through a second lock beside it,
// so that the later one does not remove the lock the first has just made.
void RemoveNamelessLock(const QString& lockPath) {
  QLockFile removing(lockPath + ".rmlock");
  if (!removing.tryLock(0)) return;
  qint64 pid = 0;
  QString host;
  QString application;
  // QFile::remove would not remove a link to nothing.
  if (!QLockFile(lockPath).getLockInfo(&pid, &host, &application)) ::unlink(QFile::encodeName(lockPath).constData());
}

}  // namespace

// A folder copied from a DOS disk may be called "daten".
DataFolder::DataFolder() : DataFolder(QFile::decodeName(ResolvePath(kName).c_str()), Missing::Create) {}

DataFolder::DataFolder(const QString& path, Missing missing) {
  const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
  const QString shown = QDir::toNativeSeparators(absolute);
  if (!QFileInfo(absolute).isDir()) {
    if (missing == Missing::Refuse) {
      problem_ = QString("There is no data folder %1.").arg(shown);
      return;
    }
    const QByteArray name = QFile::encodeName(absolute);
    if (::mkdir(name.constData(), 0755) != 0) {
      // A link of that name that leads nowhere or round in a circle cannot
      // be reached; anything else in the way cannot be made a folder.
      int error = errno;
      struct stat status {};
      const bool unreachable = error == EEXIST && ::stat(name.constData(), &status) != 0;
      if (unreachable) error = errno;
      problem_ = QString(unreachable ? "The data folder %1 cannot be reached: %2."
                                     : "The data folder %1 cannot be created: %2.")
                     .arg(shown, QString::fromLocal8Bit(std::strerror(error)));
      return;
    }
  }
  // One folder, one name: whatever the spelling it was given by (a link,
  // "..", a '\\' in a name), it is locked and opened by its canonical path.
  path_ = QFileInfo(absolute).canonicalFilePath();
  if (path_.isEmpty()) {
    problem_ = QString("The data folder %1 cannot be reached.").arg(shown);
    return;
  }
  Lock();
}

DataFolder::~DataFolder() = default;

void DataFolder::Lock() {
  const QString lockPath = QDir(path_).filePath(kLockFileName);
  lock_ = std::make_unique<QLockFile>(lockPath);
  // The lock is held for the whole run: its age says nothing about whether
  // its owner still runs, only the owner's process does.
  lock_->setStaleLockTime(0);
  const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + kNamelessLockAgeMs;
  bool takenOver = false;
  for (;;) {
    if (lock_->tryLock(0)) {
      state_ = State::Taken;
      return;
    }
    if (lock_->error() != QLockFile::LockFailedError) break;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock_->getLockInfo(&pid, &host, &application)) {
      // A live process here, or a program on another host.
      state_ = State::InUse;
      problem_ = QString(
                     "Kelvaro is already running on the data folder %1 (process %2 on %3).\n\n"
                     "If it is not, remove the file %4 and start again.")
                     .arg(QDir::toNativeSeparators(path_))
                     .arg(pid)
                     .arg(host, QDir::toNativeSeparators(lockPath));
      lock_.reset();
      return;
    }
    // An empty, unreadable or malformed lock, or a link to nothing: left by
    // a program killed while it wrote its lock, or being written by one that
    // starts right now. An old one is taken over; a young one is waited for.
    if (!takenOver && (LockAgeMs(lockPath) >= kNamelessLockAgeMs || QDateTime::currentMSecsSinceEpoch() >= deadline)) {
      takenOver = true;
      RemoveNamelessLock(lockPath);
      continue;
    }
    if (takenOver) {
      // Another program took the folder in the same moment.
      state_ = State::InUse;
      problem_ = QString("The data folder %1 is busy: another program is starting on it. Try again in a moment.")
                     .arg(QDir::toNativeSeparators(path_));
      lock_.reset();
      return;
    }
    QThread::msleep(kLockPollMs);
  }
  problem_ = QString("The data folder %1 cannot be written to.").arg(QDir::toNativeSeparators(path_));
  lock_.reset();
}

}  // namespace kelvaro
