#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace kelvaro {

// A data folder, which holds the three tables, taken for one run: locked
// with a lock file inside, so that a second program on the same folder (the
// program or kelvaro-cli) stops instead of writing the same tables. The lock
// is given back when the object goes. Only a live process on this host, or
// a program on another host, holds the folder: a lock whose process is gone
// is taken over, and so is a lock file that names no owner (empty,
// unreadable, malformed, a link to nothing) once it is 5 seconds old; a
// younger one is waited for, since a program that is starting may be
// writing it.
class DataFolder {
 public:
  static constexpr const char* kName = "DATEN";
  static constexpr const char* kLockFileName = "kelvaro.lock";

  enum class State { Taken, InUse, Unusable };
  // What becomes of a folder that does not exist.
  enum class Missing { Create, Refuse };

  // The folder DATEN of the working directory (found without regard to
  // case), created when it is missing: the program's.
  DataFolder();
  // The folder at `path`, absolute or relative to the working directory.
  DataFolder(const QString& path, Missing missing);
  ~DataFolder();

  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  State GetState() const { return state_; }
  // The folder's canonical path (absolute, links resolved): the one path by
  // which its tables are opened. Empty when the folder is not there.
  const QString& Path() const { return path_; }
  // Why the folder was not taken, in words for the user; empty when it was.
  const QString& Problem() const { return problem_; }

 private:
  void Lock();

  QString path_;
  std::unique_ptr<QLockFile> lock_;
  State state_ = State::Unusable;
  QString problem_;
};

}  // namespace kelvaro
