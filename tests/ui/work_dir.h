#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace kelvaro::testing {

// The program's settings file (the test's XDG_CONFIG_HOME holds it).
inline QString SettingsFileName() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "kelvaro", "kelvaro").fileName();
}

// A fresh, empty working directory for one test, with no settings file;
// the previous working directory comes back at the end.
class WorkDir {
 public:
  WorkDir() : previous_(QDir::currentPath()) {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
    QFile::remove(SettingsFileName());
  }
  ~WorkDir() {
    QDir::setCurrent(previous_);
    QFile::remove(SettingsFileName());
  }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  QString Path() const { return dir_.path(); }
  QString FilePath(const QString& name) const { return dir_.filePath(name); }

 private:
  QString previous_;
  QTemporaryDir dir_;
};

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace kelvaro::testing
