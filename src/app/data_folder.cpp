#include "app/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "storage/file_path.h"

namespace kelvaro {

// A folder copied from a DOS disk may be called "daten".
DataFolder::DataFolder() : DataFolder(QFile::decodeName(ResolvePath(kName).c_str()), Missing::Create) {}

DataFolder::DataFolder(const QString& path, Missing missing)
    : path_(QDir::cleanPath(QDir::current().absoluteFilePath(path))) {
  if (!QFileInfo(path_).isDir()) {
    if (missing == Missing::Refuse) {
      problem_ = QString("There is no data folder %1.").arg(QDir::toNativeSeparators(path_));
      return;
    }
    if (!QDir().mkdir(path_)) {
      problem_ = QString("The data folder %1 cannot be created.").arg(QDir::toNativeSeparators(path_));
      return;
    }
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
  if (lock_->tryLock(0)) {
    state_ = State::Taken;
    return;
  }
  if (lock_->error() == QLockFile::LockFailedError) {
    state_ = State::InUse;
    qint64 pid = 0;
    QString host;
    QString application;
    const QString owner = lock_->getLockInfo(&pid, &host, &application)
                              ? QString(" (process %1 on %2)").arg(pid).arg(host)
                              : QString();
    problem_ = QString("Kelvaro is already running on the data folder %1%2.\n\n"
                       "If it is not, remove the file %3 and start again.")
                   .arg(QDir::toNativeSeparators(path_), owner, QDir::toNativeSeparators(lockPath));
  } else {
    problem_ = QString("The data folder %1 cannot be written to.").arg(QDir::toNativeSeparators(path_));
  }
  lock_.reset();
}

}  // namespace kelvaro
