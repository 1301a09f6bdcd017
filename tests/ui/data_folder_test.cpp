// The lock of a data folder: a lock file that names no owner does not wedge
// the folder, only a live owner (or another host's program) holds it, and
// the folder is locked and opened by one canonical path.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLockFile>
#include <QtTest>

#include "base/data_folder.h"
#include "work_dir.h"

namespace kelvaro {

using testing::WorkDir;
using testing::WriteAll;

namespace {

const QString kLock = "DATEN/kelvaro.lock";

// Sets the time of the lock file itself (not of what a link points to) to
// `ageMs` milliseconds ago.
void MakeLockOld(qint64 ageMs) {
  timespec when{};
  clock_gettime(CLOCK_REALTIME, &when);
  when.tv_sec -= ageMs / 1000;
  when.tv_nsec -= (ageMs % 1000) * 1000000;
  if (when.tv_nsec < 0) {
    when.tv_nsec += 1000000000;
    when.tv_sec -= 1;
  }
  const timespec times[2] = {when, when};
  QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(kLock).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// The lock names this process as its owner.
bool OwnedByUs() {
  QLockFile lock(kLock);
  qint64 pid = 0;
  QString host, application;
  return lock.getLockInfo(&pid, &host, &application) && pid == QCoreApplication::applicationPid();
}

}  // namespace

class DataFolderTest : public QObject {
  Q_OBJECT
 private slots:
  void aNamelessLockOfFiveSecondsIsTakenOver_data() {
    QTest::addColumn<QByteArray>("content");  // empty: a link to nothing
    QTest::addColumn<bool>("link");
    QTest::newRow("empty, as a kill while writing it leaves it") << QByteArray() << false;
    QTest::newRow("malformed") << QByteArray("not a lock\n") << false;
    QTest::newRow("a link to nothing") << QByteArray() << true;
  }
  void aNamelessLockOfFiveSecondsIsTakenOver() {
    QFETCH(QByteArray, content);
    QFETCH(bool, link);
    WorkDir dir;
    QVERIFY(QDir().mkdir("DATEN"));
    if (link)
      QVERIFY(QFile::link("nowhere/kelvaro.lock", kLock));
    else
      WriteAll(kLock, content);
    MakeLockOld(6000);
    const DataFolder folder(QString("DATEN"), DataFolder::Missing::Refuse);
    QCOMPARE(folder.GetState(), DataFolder::State::Taken);
    QVERIFY(folder.Problem().isEmpty());
    QVERIFY(OwnedByUs());
  }

  // A younger one may be the lock of a program that is starting: it is
  // waited for, here until it is five seconds old.
  void aYoungNamelessLockIsWaitedFor() {
    WorkDir dir;
    QVERIFY(QDir().mkdir("DATEN"));
    WriteAll(kLock, QByteArray());
    MakeLockOld(4700);
    const DataFolder folder(QString("DATEN"), DataFolder::Missing::Refuse);
    QCOMPARE(folder.GetState(), DataFolder::State::Taken);
    QVERIFY(OwnedByUs());
  }

  // However old its file: a lock of a program on another host holds.
  void theLockOfAnotherHostHolds() {
    WorkDir dir;
    QVERIFY(QDir().mkdir("DATEN"));
    WriteAll(kLock, "4242\nkelvaro\nclub-laptop.invalid\n");
    MakeLockOld(86400000);
    const DataFolder folder(QString("DATEN"), DataFolder::Missing::Refuse);
    QCOMPARE(folder.GetState(), DataFolder::State::InUse);
    QVERIFY2(folder.Problem().contains("already running") && folder.Problem().contains("club-laptop.invalid"),
             qPrintable(folder.Problem()));
  }

  // Two spellings of one folder are one folder: the second is refused.
  void aFolderIsLockedByItsCanonicalPath() {
    WorkDir dir;
    QVERIFY(QDir().mkpath("club/DATEN"));
    QVERIFY(QFile::link("club", "alias"));
    const DataFolder first(QString("club/DATEN"), DataFolder::Missing::Refuse);
    QCOMPARE(first.GetState(), DataFolder::State::Taken);
    QCOMPARE(first.Path(), QFileInfo("club/DATEN").canonicalFilePath());
    const DataFolder second(QString("alias/../alias/DATEN"), DataFolder::Missing::Refuse);
    QCOMPARE(second.GetState(), DataFolder::State::InUse);
    QCOMPARE(second.Path(), first.Path());
  }

  void aFolderThatIsALinkLoopIsASentence() {
    WorkDir dir;
    QVERIFY(QFile::link("DATEN", "DATEN"));
    const DataFolder folder;
    QCOMPARE(folder.GetState(), DataFolder::State::Unusable);
    QVERIFY2(folder.Problem().endsWith(" cannot be reached: Too many levels of symbolic links."),
             qPrintable(folder.Problem()));
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::DataFolderTest)
#include "data_folder_test.moc"
