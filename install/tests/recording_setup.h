#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace kelvaro::test {

// A stand-in for the setup program: a shell script that appends one line per
// start to the file "calls" beside it, "<its path>\t<argument count>\t<the
// arguments>".
inline bool WriteRecordingSetup(const QString& directory, const QString& fileName = QStringLiteral("RUNSETUP.EXE")) {
  QFile script(QDir(directory).filePath(fileName));
  if (!script.open(QIODevice::WriteOnly)) return false;
  script.write("#!/bin/sh\n"
               "printf '%s\\t%s\\t%s\\n' \"$0\" \"$#\" \"$*\" >> \"$(dirname \"$0\")/calls\"\n");
  script.close();
  return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The lines the stand-in wrote so far.
inline QStringList RecordedCalls(const QString& directory) {
  QFile calls(QDir(directory).filePath(QStringLiteral("calls")));
  if (!calls.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(calls.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The line of one start of `program` with the single argument x.
inline QString CallWithX(const QString& program) { return program + QStringLiteral("\t1\tx"); }

}  // namespace kelvaro::test
