/*
 * Checks how the program starts and ends on a data folder: which files it makes, which exit code
 * it returns and what it tells the user. Most tests run a Program inside the test process, with
 * FakeServices collecting the messages. Where the command line, the environment or a killed
 * process matters, the built program is started through QProcess. The relative paths rest on
 * WorkDir, which makes its temporary folder the working directory, so it has to be set up before
 * anything touches a file. A started Program holds the lock of the data folder until it is
 * destroyed.
 */
#include <QtTest>

#include <QProcess>

#include "base/data_folder.h"
#include "fake_services.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "shell/about_dialog.h"
#include "shell/exit_code.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "work_dir.h"

namespace kelvaro {

using testing::FakeServices;
using testing::ReadAll;
using testing::SettingsFileName;
using testing::WorkDir;
using testing::WriteAll;

namespace {

// In the order in which a start opens them: an unusable table keeps those after it from being
// created. The schemas in the first test are listed in the same order.
const QStringList kTableFiles = {"DATEN/PLAYER.DBF", "DATEN/COMPDAY.DBF", "DATEN/GAMES.DBF"};

// The bytes of an empty player table whose header promises this many records.
QByteArray PlayerTableBytes(char promisedRecords = 0) {
  // The path in the scratch folder is absolute, so this also works while the rows of a _data slot
  // are built, when no WorkDir exists.
  QTemporaryDir scratch;
  const QString path = scratch.filePath("PLAYER.DBF");
  { DbfTable table(path.toStdString(), PlayerTable::Schema()); }
  // The table in the inner block is closed by now, so the file is complete before its bytes are
  // read.
  QByteArray bytes = ReadAll(path);
  // Byte 4 is the lowest byte of the record count in a dBase header. With 3 the header promises
  // three records, though none follow.
  bytes[4] = promisedRecords;
  return bytes;
}

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT
 private slots:
  void theFirstStartCreatesTheDataFolderAndTheThreeTables() {
    // Declared first and so destroyed last: the program writes its settings and gives back its
    // lock when it is destroyed, and the folder must still be there.
    WorkDir dir;
    FakeServices services;
    Program program(services);
    QCOMPARE(program.Start(), int(kExitNormal));
    QVERIFY(QFileInfo(dir.FilePath("DATEN")).isDir());
    const std::vector<std::vector<DbfField>> schemas = {PlayerTable::Schema(), CompDayTable::Schema(),
                                                        GameTable::Schema()};
    for (qsizetype i = 0; i < kTableFiles.size(); ++i) {
      DbfTable table(kTableFiles[i].toStdString());
      QVERIFY2(table.Problem().empty(), qPrintable(kTableFiles[i]));
      QCOMPARE(table.RecordCount(), 0);
      // Compares the number of fields, not their names or types.
      QCOMPARE(table.Fields().size(), schemas[i].size());
    }
    // The window is up when Start() returns. The About dialog may need the event loop, which
    // QTRY_VERIFY keeps running while it waits.
    QVERIFY(program.Window()->isVisible());
    // No games window on an empty competition-day table, but the About dialog.
    QTRY_VERIFY(program.Window()->findChild<AboutDialog*>() != nullptr);
    QVERIFY(program.Window()->findChild<AboutDialog*>()->isVisible());
    QVERIFY(services.messages.empty());
  }

  void aNormalEndWritesTheSettingsAndGivesTheFolderBack() {
    WorkDir dir;
    FakeServices services;
    {
      Program program(services);
      QCOMPARE(program.Start(), int(kExitNormal));
      // While the program lives the lock is there and the settings are not yet written; the end of
      // this block destroys the program and turns both around.
      QVERIFY(QFile::exists("DATEN/kelvaro.lock"));
      QVERIFY(!QFile::exists(SettingsFileName()));
    }
    QVERIFY(!QFile::exists("DATEN/kelvaro.lock"));
    QVERIFY(ReadAll(SettingsFileName()).contains("Printer=not yet installed"));
  }

  void aDataFolderCopiedFromADosDiskIsUsedAsItIs() {
    WorkDir dir;
    // On a file system that tells upper from lower case, daten and DATEN are two folders. The
    // start has to find this one and not make a second beside it.
    QVERIFY(QDir().mkdir("daten"));
    FakeServices services;
    Program program(services);
    QCOMPARE(program.Start(), int(kExitNormal));
    QCOMPARE(QDir(dir.Path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"daten"}));
    QVERIFY(QFile::exists("daten/GAMES.DBF"));
  }

  void anUnusableTableStopsTheStartWithoutWriting_data() {
    // The file is spoiled before the start; cause is a part of the expected message, and
    // notCreated lists the tables that a start stopped there must not have made.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");  // empty: a folder in the file's place
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QStringList>("notCreated");
    QTest::newRow("damaged player table")
        << "DATEN/PLAYER.DBF" << QByteArray("no table at all, just words") << "is not a readable dBase table"
        << QStringList({"DATEN/COMPDAY.DBF", "DATEN/GAMES.DBF"});
    // A sound header with a count of 3 and no records behind it, so the count has to be checked
    // against the size of the file.
    QTest::newRow("records missing") << "DATEN/PLAYER.DBF" << PlayerTableBytes(3) << "it holds fewer records than its header says"
                                     << QStringList({"DATEN/COMPDAY.DBF", "DATEN/GAMES.DBF"});
    // A readable table, but with the player fields in the place of the competition days. The
    // player table comes earlier and may be created, so only the games are listed.
    QTest::newRow("another layout") << "DATEN/COMPDAY.DBF" << PlayerTableBytes()
                                    << "does not hold the fields of this table" << QStringList({"DATEN/GAMES.DBF"});
    // The empty bytes put a folder where the last table belongs. No table comes after it, so the
    // list is empty.
    QTest::newRow("cannot be created") << "DATEN/GAMES.DBF" << QByteArray() << "cannot be created" << QStringList();
  }
  void anUnusableTableStopsTheStartWithoutWriting() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cause);
    QFETCH(QStringList, notCreated);
    WorkDir dir;
    QVERIFY(QDir().mkdir("DATEN"));
    if (bytes.isEmpty())
      QVERIFY(QDir().mkdir(file));
    else
      WriteAll(file, bytes);

    FakeServices services;
    Program program(services);
    QCOMPARE(program.Start(), int(kExitDataError));
    QVERIFY(program.Window() == nullptr);
    QCOMPARE(services.messages.size(), std::size_t{1});
    const auto& shown = services.messages.front();
    QCOMPARE(shown.caption, QString("Data Error"));
    QCOMPARE(shown.icon, Services::Icon::Stop);
    QCOMPARE(shown.buttons, Services::Buttons::Ok);
    QVERIFY2(shown.text.contains(QFileInfo(file).fileName()), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(cause), qPrintable(shown.text));
    // A file that was refused has to keep its bytes, so that its owner can still repair it or put
    // it elsewhere.
    if (!bytes.isEmpty()) QCOMPARE(ReadAll(file), bytes);
    for (const QString& other : notCreated) QVERIFY2(!QFile::exists(other), qPrintable(other));
    QVERIFY(!QFile::exists(SettingsFileName()));
  }

  void aDataFolderThatCannotBeMadeStopsTheStart() {
    WorkDir dir;
    // A plain file takes the name, so no folder can be made under it.
    WriteAll("DATEN", "a file where the folder should be");
    FakeServices services;
    Program program(services);
    QCOMPARE(program.Start(), int(kExitDataError));
    QCOMPARE(services.messages.size(), std::size_t{1});
    QVERIFY(services.messages.front().text.contains("DATEN cannot be created"));
    QVERIFY(!QFile::exists(SettingsFileName()));
  }

  void aSecondStartOnTheSameFolderStopsAndWritesNothing() {
    WorkDir dir;
    // Takes the folder as a running program would. It has to outlive the second start, so it stays
    // in scope to the end of the test.
    DataFolder first;
    QCOMPARE(first.GetState(), DataFolder::State::Taken);
    FakeServices services;
    Program second(services);
    QCOMPARE(second.Start(), int(kExitAlreadyRunning));
    QCOMPARE(services.messages.size(), std::size_t{1});
    QCOMPARE(services.messages.front().caption, QString("Kelvaro"));
    QVERIFY(services.messages.front().text.contains("already running"));
    // The lock is the only file, so the second start was stopped before it created a table.
    QCOMPARE(QDir("DATEN").entryList(QDir::Files | QDir::Hidden), QStringList({"kelvaro.lock"}));
    QVERIFY(!QFile::exists(SettingsFileName()));
  }

  // --help and --version answer without a display; a command line that
  // is not understood says so on stderr and starts nothing.
  void theCommandLineIsAnsweredWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::newRow("--help") << QStringList({"--help"}) << 0 << "Usage: kelvaro [FOLDER]";
    QTest::newRow("--version") << QStringList({"--version"}) << 0 << "kelvaro 1.1";
    QTest::newRow("unknown option") << QStringList({"--lats"}) << 3 << "kelvaro: unknown option --lats";
  }
  void theCommandLineIsAnsweredWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    WorkDir dir;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables a program that built its QApplication before answering would fail on
    // a system that needs a display.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // Only the unknown option needs a platform (Qt's own options are
    // taken out first).
    if (exitCode == 0) environment.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.Path());
    program.start(KELVARO_PROGRAM, arguments);
    QVERIFY(program.waitForFinished(20000));
    // Asked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // An answer belongs on standard output, a complaint on standard error; reading just one of
    // them checks that too.
    const QString printed = QString::fromLocal8Bit(exitCode == 0 ? program.readAllStandardOutput()
                                                                : program.readAllStandardError());
    QVERIFY2(printed.contains(output), qPrintable(printed));
    QVERIFY(!QFileInfo::exists("DATEN"));
  }

  // `kelvaro FOLDER` works on the club in FOLDER, whatever the working
  // directory it was started in.
  void theProgramStartsOnTheFolderGiven() {
    WorkDir dir;
    QVERIFY(QDir().mkdir("club"));
    // The program is started in here, so a DATEN folder in it would show that the argument had
    // been ignored.
    QVERIFY(QDir().mkdir("elsewhere"));
    QProcess running;
    running.setWorkingDirectory(dir.FilePath("elsewhere"));
    running.start(KELVARO_PROGRAM, QStringList({dir.FilePath("club")}));
    QVERIFY(running.waitForStarted());
    // The games table is created last, so once it exists the start has got through the other two.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists("club/DATEN/GAMES.DBF"), 20000);
    QVERIFY(QFile::exists("club/DATEN/kelvaro.lock"));
    // The window would stay open by itself. The process has to be gone before WorkDir clears the
    // folder away.
    running.kill();
    QVERIFY(running.waitForFinished());
    QVERIFY(!QFileInfo::exists("elsewhere/DATEN"));
  }

  // The program itself, in a process of its own: while it runs the folder
  // is taken, however old the lock file; once it is gone without giving the
  // lock back, the next start takes the folder over.
  void theLockOfARunningProgramHoldsAndThatOfAnEndedOneIsTakenOver() {
    WorkDir dir;
    QProcess running;
    running.setWorkingDirectory(dir.Path());
    running.start(KELVARO_PROGRAM, QStringList());
    QVERIFY(running.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists("DATEN/GAMES.DBF"), 20000);

    FakeServices services;
    {
      Program second(services);
      QCOMPARE(second.Start(), int(kExitAlreadyRunning));
    }
    QFile lock("DATEN/kelvaro.lock");
    // Changing the file time needs an open file. WriteOnly would empty the lock file on opening;
    // ReadWrite keeps its content.
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    lock.close();
    {
      Program second(services);
      QCOMPARE(second.Start(), int(kExitAlreadyRunning));
    }

    // A killed process runs no destructors, so the lock file stays behind, as the check below
    // makes sure.
    running.kill();
    QVERIFY(running.waitForFinished());
    QVERIFY(QFile::exists("DATEN/kelvaro.lock"));
    Program next(services);
    QCOMPARE(next.Start(), int(kExitNormal));
    // The two messages come from the two refused starts; taking over the abandoned lock adds none.
    QCOMPARE(services.messages.size(), std::size_t{2});
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::ProgramTest)
#include "program_test.moc"
