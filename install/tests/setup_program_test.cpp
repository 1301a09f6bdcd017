/*
 * Checks how the setup program is found in a folder and how it is started. The lookup tests create
 * files and compare the path found; the start tests put a recording shell script in the program's
 * place and read back the line it wrote, which shows both the path and the arguments that arrived.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "recording_setup.h"
#include "setup_program.h"

namespace kelvaro {

namespace {

// Leaves an empty file without execute permission, enough where only the name counts.
void CreateFile(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class SetupProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void findsTheSetupProgramBesideTheLauncher_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact name") << QStringList{"RUNSETUP.EXE", "README"} << "RUNSETUP.EXE";
    QTest::newRow("copied from a DOS disk") << QStringList{"runsetup.exe"} << "runsetup.exe";
    QTest::newRow("mixed case") << QStringList{"RunSetup.Exe"} << "RunSetup.Exe";
    // The exact spelling wins whatever order the folder lists its files in. The three names can
    // lie side by side only on a case-sensitive file system.
    QTest::newRow("exact name first") << QStringList{"RunSetup.exe", "RUNSETUP.EXE", "runsetup.exe"} << "RUNSETUP.EXE";
    // The whole name has to match: neither a longer ending nor a letter in front will do.
    QTest::newRow("none") << QStringList{"SETUP.EXE", "RUNSETUP.EXE.BAK", "XRUNSETUP.EXE"} << "";
    QTest::newRow("empty folder") << QStringList{} << "";
  }
  void findsTheSetupProgramBesideTheLauncher() {
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir dir;
    for (const QString& file : files) CreateFile(dir.filePath(file));
    QCOMPARE(FindSetupProgram(dir.path()), found.isEmpty() ? QString() : QDir(dir.path()).absoluteFilePath(found));
  }

  void aFolderOfThatNameIsNoSetupProgram() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("RUNSETUP.EXE")));
    QCOMPARE(FindSetupProgram(dir.path()), QString());
    QVERIFY(!StartSetupProgram(dir.path()));
  }

  void startsItWithTheSingleArgumentX() {
    QTemporaryDir dir;
    QVERIFY(test::WriteRecordingSetup(dir.path()));
    QVERIFY(StartSetupProgram(dir.path()));
    // The script runs as a process of its own and may write its line only after StartSetupProgram
    // has returned, hence the repeated check.
    QTRY_COMPARE(test::RecordedCalls(dir.path()), QStringList{test::CallWithX(dir.filePath("RUNSETUP.EXE"))});
  }

  // The path goes to the program as it is, never through a shell.
  void aFolderNameWithShellCharactersStaysAName() {
    QTemporaryDir parent;
    const QString odd = parent.filePath(QStringLiteral("set up; touch hacked $(touch hacked2) 'x"));
    QVERIFY(QDir().mkpath(odd));
    QVERIFY(test::WriteRecordingSetup(odd, QStringLiteral("runsetup.exe")));
    QVERIFY(StartSetupProgram(odd));
    QTRY_COMPARE(test::RecordedCalls(odd), QStringList{test::CallWithX(odd + "/runsetup.exe")});
    // Only files are listed, so the odd folder itself does not count. A shell would have run touch
    // in the working directory, which the next two checks cover.
    QCOMPARE(QDir(parent.path()).entryList(QDir::Files), QStringList());
    QVERIFY(!QFile::exists(QDir::current().filePath("hacked")));
    QVERIFY(!QFile::exists(QDir::current().filePath("hacked2")));
  }

  void aSetupProgramThatCannotRunIsReportedNotThrown() {
    QTemporaryDir dir;
    CreateFile(dir.filePath("RUNSETUP.EXE"));  // not executable
    QVERIFY(!StartSetupProgram(dir.path()));
    QVERIFY(!StartSetupProgram(dir.filePath("no such folder")));
  }
};

}  // namespace kelvaro

QTEST_GUILESS_MAIN(kelvaro::SetupProgramTest)
#include "setup_program_test.moc"
