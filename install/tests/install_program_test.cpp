#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "recording_setup.h"

namespace kelvaro {

namespace {

// The launcher as delivered: the program copied into a folder of its own
// beside the setup program, run from elsewhere, with a temporary folder of
// the test's own and, when asked, a runtime folder ($XDG_RUNTIME_DIR).
struct Delivery {
  explicit Delivery(bool withRuntimeFolder) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (withRuntimeFolder) environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  }

  QTemporaryDir folder;
  QTemporaryDir elsewhere;
  QTemporaryDir temporary;
  QTemporaryDir runtime;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  QProcess launcher;

  QString SocketPath() const {
    const QString name = QStringLiteral("kelvaro-install");
    return environment.contains(QStringLiteral("XDG_RUNTIME_DIR")) ? runtime.filePath(name) : temporary.filePath(name);
  }
  QString Program() const { return folder.filePath(QStringLiteral("install")); }

  // Starts `process` as the delivered launcher, from elsewhere.
  void Launch(QProcess& process) const {
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(elsewhere.path());
    process.start(Program(), {});
    QVERIFY(process.waitForStarted(10000));
  }

  void Start() {
    QVERIFY(QFile::copy(QStringLiteral(KELVARO_INSTALL_PROGRAM), Program()));
    QVERIFY(test::WriteRecordingSetup(folder.path()));
    // A setup program in the working directory is not the launcher's.
    QVERIFY(test::WriteRecordingSetup(elsewhere.path()));
    Launch(launcher);
    QTRY_COMPARE_WITH_TIMEOUT(test::RecordedCalls(folder.path()),
                              QStringList{test::CallWithX(folder.filePath(QStringLiteral("RUNSETUP.EXE")))}, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(SocketPath()), 10000);
  }

  void ExpectCleanEnd() {
    QVERIFY(launcher.waitForFinished(10000));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 0);
    QCOMPARE(test::RecordedCalls(folder.path()).size(), 1);
    QVERIFY(test::RecordedCalls(elsewhere.path()).isEmpty());
  }
};

void SendMessage100(const QString& socket) {
  QLocalSocket client;
  client.connectToServer(socket);
  QVERIFY(client.waitForConnected(5000));
  client.write("100");
  QVERIFY(client.waitForBytesWritten(5000));
}

}  // namespace

class InstallProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void startsTheSetupBesideItAndEndsOnMessage100FromAProgram_data() {
    QTest::addColumn<bool>("withRuntimeFolder");
    QTest::newRow("socket in the temporary folder") << false;
    QTest::newRow("socket in the runtime folder") << true;
  }
  void startsTheSetupBesideItAndEndsOnMessage100FromAProgram() {
    QFETCH(bool, withRuntimeFolder);
    Delivery delivery(withRuntimeFolder);
    delivery.Start();
    // Nothing of it lands in the shared temporary folder when the user has
    // a runtime folder of their own.
    QCOMPARE(QFile::exists(delivery.temporary.filePath(QStringLiteral("kelvaro-install"))), !withRuntimeFolder);
    SendMessage100(delivery.SocketPath());
    delivery.ExpectCleanEnd();
  }

  // The line of the README a setup script uses to send message 100.
  void endsOnMessage100FromAShellLine_data() { startsTheSetupBesideItAndEndsOnMessage100FromAProgram_data(); }
  void endsOnMessage100FromAShellLine() {
    QFETCH(bool, withRuntimeFolder);
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty()) QSKIP("socat is not installed");
    Delivery delivery(withRuntimeFolder);
    delivery.Start();
    QProcess sender;
    sender.setProcessEnvironment(delivery.environment);
    sender.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("printf 100 | socat - "
                                                       "UNIX-CONNECT:\"${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}}/kelvaro-install\"")});
    QVERIFY(sender.waitForFinished(10000));
    QCOMPARE(sender.exitCode(), 0);
    delivery.ExpectCleanEnd();
  }

  // The second launcher leaves the setup to the first and ends; message 100
  // then ends the first, and no launcher is left behind.
  void aSecondLauncherEndsAtOnceWithoutStartingTheSetupAgain() {
    Delivery delivery(true);
    delivery.Start();
    QProcess second;
    delivery.Launch(second);
    QVERIFY2(second.waitForFinished(10000), "the second launcher is still running");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(delivery.launcher.state(), QProcess::Running);
    // A start by the second launcher would have been written by now.
    QTest::qWait(300);
    QCOMPARE(test::RecordedCalls(delivery.folder.path()).size(), 1);
    SendMessage100(delivery.SocketPath());
    delivery.ExpectCleanEnd();
  }
};

}  // namespace kelvaro

QTEST_GUILESS_MAIN(kelvaro::InstallProgramTest)
#include "install_program_test.moc"
