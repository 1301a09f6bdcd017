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
  QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
}

// What a launcher that crashed leaves behind: a socket file nobody listens on.
bool LeaveStaleSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray encoded = QFile::encodeName(path);
  std::strncpy(address.sun_path, encoded.constData(), sizeof(address.sun_path) - 1);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return bound && QFile::exists(path);
}

}  // namespace

class MessageListenerTest : public QObject {
  Q_OBJECT

 private slots:
  void only100IsMessage100_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("messages");
    QTest::newRow("a line") << QByteArray("100\n") << 1;
    QTest::newRow("a line from elsewhere") << QByteArray(" 100\r\n") << 1;
    QTest::newRow("another number") << QByteArray("101\n") << 0;
    QTest::newRow("longer number") << QByteArray("1000\n") << 0;
    QTest::newRow("empty line") << QByteArray("\n") << 0;
    QTest::newRow("words") << QByteArray("close the window\n") << 0;
    QTest::newRow("a flood without line end") << QByteArray(4096, '1') << 0;
  }
  void only100IsMessage100() {
    QFETCH(QByteArray, text);
    QFETCH(int, messages);
    QTemporaryDir dir;
    const QString path = dir.filePath("socket");
    MessageListener listener;
    QSignalSpy received(&listener, &MessageListener::Message100);
    QVERIFY2(listener.Listen(path), qPrintable(listener.ErrorText()));
    SendAndWaitForTheEnd(path, text);
    QCOMPARE(received.count(), messages);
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
    QCOMPARE(status.st_mode & 0777, static_cast<mode_t>(S_IRWXU));
  }

  void aStaleSocketIsReplaced() {
    QTemporaryDir dir;
    const QString path = dir.filePath("socket");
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
    SendAndWaitForTheEnd(path, "100\n");
    QCOMPARE(firstReceived.count(), 1);
  }

  void theDefaultNameLivesInTheTemporaryFolder() {
    QTemporaryDir dir;
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    MessageListener listener;
    QSignalSpy received(&listener, &MessageListener::Message100);
    QVERIFY2(listener.Listen(), qPrintable(listener.ErrorText()));
    SendAndWaitForTheEnd(dir.filePath("kelvaro-install"), "100\n");
    QCOMPARE(received.count(), 1);
    qunsetenv("TMPDIR");
  }
};

}  // namespace kelvaro

QTEST_GUILESS_MAIN(kelvaro::MessageListenerTest)
#include "message_listener_test.moc"
