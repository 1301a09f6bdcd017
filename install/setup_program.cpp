/*
 * Looks up the setup program in a folder and starts it detached, so that it can outlive the
 * launcher; an empty path from the lookup means that nothing is started.
 */
#include "setup_program.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace kelvaro {

QString FindSetupProgram(const QString& directory) {
  const QDir dir(directory);
  const QString name = QString::fromLatin1(kSetupProgramName);
  if (QFileInfo(dir.filePath(name)).isFile()) return dir.absoluteFilePath(name);
  // Name filters match without regard to case unless told otherwise.
  const QStringList matches = dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  // Sorted by name, so among several spellings the choice does not vary.
  return matches.isEmpty() ? QString() : dir.absoluteFilePath(matches.first());
}

bool StartSetupProgram(const QString& directory) {
  const QString program = FindSetupProgram(directory);
  return !program.isEmpty() && QProcess::startDetached(program, {QStringLiteral("x")});
}

}  // namespace kelvaro
