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
// beside the setup program, run from elsewhere, with its socket in a
// temporary folder of the test's own.
struct Delivery {
  QTemporaryDir folder;
  QTemporaryDir elsewhere;
  QTemporaryDir temporary;
  QProcess launcher;

  QString SocketPath() const { return temporary.filePath(QStringLiteral("kelvaro-install")); }

  void Start() {
    const QString program = folder.filePath(QStringLiteral("install"));
    QVERIFY(QFile::copy(QStringLiteral(KELVARO_INSTALL_PROGRAM), program));
    QVERIFY(test::WriteRecordingSetup(folder.path()));
    // A setup program in the working directory is not the launcher's.
    QVERIFY(test::WriteRecordingSetup(elsewhere.path()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    launcher.setProcessEnvironment(environment);
    launcher.setWorkingDirectory(elsewhere.path());
    launcher.start(program, {});
    QVERIFY(launcher.waitForStarted(10000));
    QTRY_COMPARE_WITH_TIMEOUT(test::RecordedCalls(folder.path()),
                              QStringList{test::CallWithX(folder.filePath(QStringLiteral("RUNSETUP.EXE")))}, 10000);
    QVERIFY(QFile::exists(SocketPath()));
  }

  void ExpectCleanEnd() {
    QVERIFY(launcher.waitForFinished(10000));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 0);
    QCOMPARE(test::RecordedCalls(folder.path()).size(), 1);
    QVERIFY(test::RecordedCalls(elsewhere.path()).isEmpty());
  }
};

}  // namespace

class InstallProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void startsTheSetupBesideItAndEndsOnMessage100FromAProgram() {
    Delivery delivery;
    delivery.Start();
    QLocalSocket client;
    client.connectToServer(delivery.SocketPath());
    QVERIFY(client.waitForConnected(5000));
    client.write("100");
    QVERIFY(client.waitForBytesWritten(5000));
    delivery.ExpectCleanEnd();
  }

  // The line a setup script uses to send message 100.
  void endsOnMessage100FromAShellLine() {
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty()) QSKIP("socat is not installed");
    Delivery delivery;
    delivery.Start();
    QProcess sender;
    sender.setProcessEnvironment(delivery.launcher.processEnvironment());
    sender.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("printf 100 | socat - UNIX-CONNECT:\"${TMPDIR:-/tmp}/kelvaro-install\"")});
    QVERIFY(sender.waitForFinished(10000));
    QCOMPARE(sender.exitCode(), 0);
    delivery.ExpectCleanEnd();
  }
};

}  // namespace kelvaro

QTEST_GUILESS_MAIN(kelvaro::InstallProgramTest)
#include "install_program_test.moc"
