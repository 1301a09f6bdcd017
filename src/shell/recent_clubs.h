#pragma once

#include <QString>
#include <QStringList>

namespace kelvaro {

// The club folders (the folders that hold DATEN) the program last worked
// on, the most recent first, at most kMaximum of them. They are kept in
// the section "RecentClubs" of the settings file, beside "KV11", read at
// start and written at the end like the settings.
class RecentClubs {
 public:
  static constexpr qsizetype kMaximum = 5;
  static constexpr const char* kSection = "RecentClubs";

  RecentClubs() = default;
  // The folders as given, most recent first: repeated ones and those past
  // the maximum are left out.
  explicit RecentClubs(const QStringList& folders);

  const QStringList& Folders() const { return folders_; }
  // The folder becomes the most recent one (it moves up if it is there).
  void Add(const QString& folder);
  void Remove(const QString& folder);

 private:
  QStringList folders_;
};

RecentClubs LoadRecentClubs();
// False when the settings file cannot be written, as for the settings.
bool SaveRecentClubs(const RecentClubs& clubs);

// The form in which a folder is remembered and compared: absolute, clean,
// and with symbolic links resolved when the folder exists.
QString ClubFolderPath(const QString& folder);

}  // namespace kelvaro
