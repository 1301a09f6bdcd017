/*
 * Drives a MessageListener over real Unix sockets and checks which texts make it emit its two
 * signals, who may reach the socket file and what happens when the path is already taken. The
 * sockets lie in temporary folders, so runs do not disturb each other. Where signals matter, a
 * QSignalSpy is attached before any client connects, a client then writes, and the spy's count is
 * compared. Client and listener objects live in the one test thread, so the tests wait with
 * QTRY_COMPARE, which runs the event loop meanwhile.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include "message_listener.h"

namespace kelvaro {

namespace {

// Connects to `path`, writes `text` and waits until the listener has dropped
// the connection (it does so once a message is complete).
void SendAndWaitForTheEnd(const QString& path, const QByteArray& text) {
  QLocalSocket client;
  client.connectToServer(path);
  QVERIFY(client.waitForConnected(5000));
  client.write(text);
  QVERIFY(client.waitForBytesWritten(5000));
  // Polls while running the event loop, which the listener's object in this same thread depends
  // on. A blocking wait on the client alone would not turn that loop.
  QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
}

// What a launcher that crashed leaves behind: a socket file nobody listens on.
bool LeaveStaleSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray encoded = QFile::encodeName(path);
  // The address was zeroed above, and one byte is left out of the copy, so the path stays
  // terminated. A path too long for the field is cut; the file then appears under the shorter name
  // and the check for `path` below returns false.
  std::strncpy(address.sun_path, encoded.constData(), sizeof(address.sun_path) - 1);
  // bind creates the socket file, and closing the descriptor does not remove it. As listen is
  // never called, a later connect is refused.
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return bound && QFile::exists(path);
}

}  // namespace

class MessageListenerTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a text and how often either signal must follow. White space around 100 does not
  // count, but the whole line does: "1000" begins with 100 and must still cause nothing.
  void only100IsMessage100AndOnlyFrontAsksForTheFront_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("fronts");
    QTest::newRow("a line") << QByteArray("100\n") << 1 << 0;
    QTest::newRow("a line from elsewhere") << QByteArray(" 100\r\n") << 1 << 0;
    QTest::newRow("another number") << QByteArray("101\n") << 0 << 0;
    QTest::newRow("longer number") << QByteArray("1000\n") << 0 << 0;
    QTest::newRow("empty line") << QByteArray("\n") << 0 << 0;
    QTest::newRow("words") << QByteArray("close the window\n") << 0 << 0;
    // 4096 times the character 1 and no line end: the listener has to drop this client too, or the
    // wait for the end of the connection fails.
    QTest::newRow("a flood without line end") << QByteArray(4096, '1') << 0 << 0;
    QTest::newRow("front") << QByteArray("front\n") << 0 << 1;
    QTest::newRow("front in capitals") << QByteArray("FRONT\n") << 0 << 0;
  }
  void only100IsMessage100AndOnlyFrontAsksForTheFront() {
    QFETCH(QByteArray, text);
    QFETCH(int, messages);
    QFETCH(int, fronts);
    QTemporaryDir dir;
    const QString path = dir.filePath("socket");
    MessageListener listener;
    QSignalSpy received(&listener, &MessageListener::Message100);
    QSignalSpy frontRequests(&listener, &MessageListener::FrontRequested);
    QVERIFY2(listener.Listen(path), qPrintable(listener.ErrorText()));
    SendAndWaitForTheEnd(path, text);
    // Compared without further waiting: a signal must have been emitted by the time the client
    // sees its connection end.
    QCOMPARE(received.count(), messages);
    QCOMPARE(frontRequests.count(), fronts);
  }

  void aSecondLauncherAsksTheRunningOneToTheFront() {
    QTemporaryDir dir;
    const QString path = dir.filePath("socket");
    // Nobody listens yet, so the request must fail; the same call succeeds below once a listener
    // holds the path.
    QVERIFY(!AskRunningLauncherToFront(path));
    MessageListener running;
    QSignalSpy frontRequests(&running, &MessageListener::FrontRequested);
    QVERIFY(running.Listen(path));
    QVERIFY(AskRunningLauncherToFront(path));
    QTRY_COMPARE(frontRequests.count(), 1);
  }

  // A client may write the three characters and keep its end open.
  void theThreeCharactersAloneAreEnough() {
    QTemporaryDir dir;
    const QString path = dir.filePath("socket");
    MessageListener listener;
    QSignalSpy received(&listener, &MessageListener::Message100);
    QVERIFY(listener.Listen(path));
    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(5000));
    client.write("100");
    QTRY_COMPARE(received.count(), 1);
  }

  void theSocketIsThisUsersAlone() {
    QTemporaryDir dir;
    const QString path = dir.filePath("socket");
    MessageListener listener;
    QVERIFY(listener.Listen(path));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
    // The mask strips the file type and leaves the permission bits: 0700 passes, 0755 would fail
    // because group and others have rights.
    QCOMPARE(status.st_mode & 0777, static_cast<mode_t>(S_IRWXU));
  }

  void aStaleSocketIsReplaced() {
    QTemporaryDir dir;
    const QString path = dir.filePath("socket");
    // Without the leftover file the test would pass without trying a replacement.
    QVERIFY(LeaveStaleSocket(path));
    MessageListener listener;
    QSignalSpy received(&listener, &MessageListener::Message100);
    QVERIFY2(listener.Listen(path), qPrintable(listener.ErrorText()));
    SendAndWaitForTheEnd(path, "100\n");
    QCOMPARE(received.count(), 1);
  }

  void aRunningLaunchersSocketIsLeftToIt() {
    QTemporaryDir dir;
    const QString path = dir.filePath("socket");
    MessageListener first;
    QSignalSpy firstReceived(&first, &MessageListener::Message100);
    QVERIFY(first.Listen(path));
    MessageListener second;
    QVERIFY(!second.Listen(path));
    QVERIFY2(second.ErrorText().contains(path), qPrintable(second.ErrorText()));
    // The refused second listener must not have removed or replaced the socket file: a message
    // sent to the path still reaches the first.
    SendAndWaitForTheEnd(path, "100\n");
    QCOMPARE(firstReceived.count(), 1);
  }

  // The runtime folder is this user's alone; the temporary folder, where
  // the socket lies without it, may be shared.
  void theDefaultSocketLivesInTheRuntimeFolderElseInTheTemporaryFolder_data() {
    QTest::addColumn<bool>("withRuntimeFolder");
    QTest::newRow("XDG_RUNTIME_DIR set") << true;
    QTest::newRow("XDG_RUNTIME_DIR not set") << false;
  }
  void theDefaultSocketLivesInTheRuntimeFolderElseInTheTemporaryFolder() {
    QFETCH(bool, withRuntimeFolder);
    QTemporaryDir temporary;
    QTemporaryDir runtime;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    // Set for both rows, so the row with a runtime folder also shows that this folder wins over
    // the temporary one.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    if (withRuntimeFolder) {
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    } else {
      qunsetenv("XDG_RUNTIME_DIR");
    }
    const QString expected = (withRuntimeFolder ? runtime : temporary).filePath("kelvaro-install");
    QCOMPARE(MessageSocketPath(), expected);
    MessageListener listener;
    QSignalSpy received(&listener, &MessageListener::Message100);
    QVERIFY2(listener.Listen(), qPrintable(listener.ErrorText()));
    QVERIFY(QFile::exists(expected));
    SendAndWaitForTheEnd(expected, "100\n");
    QCOMPARE(received.count(), 1);
    qunsetenv("TMPDIR");
    // qgetenv gives a null array for a variable that was not set and an empty one for a variable
    // set to nothing, so each case is put back as it was.
    if (savedRuntime.isNull()) {
      qunsetenv("XDG_RUNTIME_DIR");
    } else {
      qputenv("XDG_RUNTIME_DIR", savedRuntime);
    }
  }
};

}  // namespace kelvaro

// Makes a QCoreApplication, which supplies the event loop but needs no display.
QTEST_GUILESS_MAIN(kelvaro::MessageListenerTest)
#include "message_listener_test.moc"
