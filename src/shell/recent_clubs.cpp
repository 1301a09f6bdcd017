/*
 * Keeps the list of recent club folders and moves it to and from numbered keys in the settings
 * file. Folders are compared as plain text, so two spellings of one folder are one entry only
 * after ClubFolderPath.
 */
#include "shell/recent_clubs.h"

#include <QDir>
#include <QFileInfo>

#include "base/settings_file.h"

namespace kelvaro {
namespace {

// Folder1 ... Folder5.
QString Key(qsizetype index) { return QString("Folder%1").arg(index + 1); }

}  // namespace

QString ClubFolderPath(const QString& folder) {
  const QFileInfo info(QDir::current().absoluteFilePath(folder));
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

RecentClubs::RecentClubs(const QStringList& folders) {
  // Add puts each folder in front, so the last is added first: A, B, A ends as A, B.
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) Add(*folder);
}

void RecentClubs::Add(const QString& folder) {
  if (folder.isEmpty()) return;
  folders_.removeAll(folder);
  folders_.prepend(folder);
  while (folders_.size() > kMaximum) folders_.removeLast();
}

void RecentClubs::Remove(const QString& folder) { folders_.removeAll(folder); }

RecentClubs LoadRecentClubs() {
  SettingsFile store;
  store.beginGroup(RecentClubs::kSection);
  QStringList folders;
  for (qsizetype i = 0; i < RecentClubs::kMaximum; ++i) {
    const QString folder = store.value(Key(i)).toString();
    if (!folder.isEmpty()) folders << folder;
  }
  return RecentClubs(folders);
}

bool SaveRecentClubs(const RecentClubs& clubs) {
  SettingsFile store;
  // Clears the whole section, or a list that has become shorter would leave old Folder keys
  // behind.
  store.remove(RecentClubs::kSection);
  store.beginGroup(RecentClubs::kSection);
  for (qsizetype i = 0; i < clubs.Folders().size(); ++i) store.setValue(Key(i), clubs.Folders()[i]);
  store.endGroup();
  return store.Write();
}

}  // namespace kelvaro
