/*
 * Turns the start request into the club folder that becomes the working directory. The request is
 * first resolved to one folder, from the given path, the current directory, the recent clubs or
 * the home folder, and only then is the working directory changed. A failure travels back as text
 * for the user.
 */
#include "shell/club_folder.h"

#include <QDir>
#include <QFileInfo>

#include "base/data_folder.h"
#include "base/qt/services.h"
#include "shell/command_line.h"
#include "shell/recent_clubs.h"

namespace kelvaro {
namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The folder a request names, before it becomes the working directory;
// empty with the problem set when there is none to go to.
QString RequestedFolder(const StartRequest& request, const RecentClubs& recent, QString& problem) {
  if (!request.folder.isEmpty()) {
    const QString folder = ClubFolderOf(ClubFolderPath(request.folder));
    if (!QFileInfo(folder).isDir()) problem = QString("There is no club folder %1.").arg(Native(folder));
    return folder;
  }
  if (!request.last) return QDir::currentPath();
  // Folders that are gone are skipped; the first one in the list that is still a directory wins.
  for (const QString& folder : recent.Folders())
    if (QFileInfo(folder).isDir()) return folder;
  const QString folder = DefaultClubFolder();
  // mkpath also succeeds when the folder already exists, so a later start uses it again.
  if (!QDir().mkpath(folder)) problem = QString("The club folder %1 cannot be created.").arg(Native(folder));
  return folder;
}

}  // namespace

QString DefaultClubFolder() { return QDir::home().filePath("Kelvaro"); }

QString FindDataFolder(const QString& clubFolder) {
  const QDir club(clubFolder);
  if (club.exists(DataFolder::kName)) return club.filePath(DataFolder::kName);
  // The name filter ignores case and may find several spellings, such as daten and Daten; sorting
  // by name settles which one is taken.
  const QStringList found =
      club.entryList({DataFolder::kName}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  return found.isEmpty() ? QString() : club.filePath(found.front());
}

QString ClubFolderOf(const QString& chosen) {
  const QFileInfo info(chosen);
  // A DATEN that itself contains a DATEN stays a club folder; /x/DATEN without one becomes /x.
  if (info.fileName().compare(DataFolder::kName, Qt::CaseInsensitive) != 0 || !FindDataFolder(chosen).isEmpty())
    return chosen;
  return info.absolutePath();
}

QString EnterStartFolder(const StartRequest& request, const RecentClubs& recent) {
  QString problem;
  const QString folder = RequestedFolder(request, recent, problem);
  if (!problem.isEmpty()) return problem;
  if (!QDir::setCurrent(folder)) return QString("The club folder %1 cannot be opened.").arg(Native(folder));
  return {};
}

bool TellIfNotTaken(const DataFolder& folder, Services& services, QWidget* parent, const QString& afterwards) {
  switch (folder.GetState()) {
    case DataFolder::State::Taken: return true;
    case DataFolder::State::InUse:
      services.Message(parent, folder.Problem() + afterwards, "Kelvaro", Services::Icon::Exclamation);
      return false;
    case DataFolder::State::Unusable:
      services.Message(parent, folder.Problem() + afterwards, "Data Error", Services::Icon::Stop);
      return false;
  }
  // Any other state counts as not taken, without a message.
  return false;
}

}  // namespace kelvaro
