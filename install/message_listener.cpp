#include "message_listener.h"

#include <QDir>
#include <QLocalSocket>

namespace kelvaro {

namespace {

constexpr char kMessage100[] = "100";
constexpr char kFront[] = "front";
// Longer text without a line end is not a message; its sender is dropped.
constexpr qsizetype kLongestMessage = 16;
constexpr int kProbeMilliseconds = 1000;

// Where QLocalServer and QLocalSocket put a socket of this name.
QString SocketPath(const QString& name) {
  return name.startsWith(u'/') ? name : QDir::cleanPath(QDir::tempPath()) + u'/' + name;
}

bool SomeoneAnswers(const QString& name) {
  QLocalSocket probe;
  probe.connectToServer(name);
  return probe.waitForConnected(kProbeMilliseconds);
}

}  // namespace

QString MessageSocketPath() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString folder = runtime.isEmpty() ? QDir::tempPath() : runtime;
  return QDir::cleanPath(folder) + u'/' + QLatin1String(kMessageSocketName);
}

bool AskRunningLauncherToFront(const QString& name) {
  QLocalSocket client;
  client.connectToServer(name);
  if (!client.waitForConnected(kProbeMilliseconds)) return false;
  client.write(kFront);
  client.write("\n");
  // Sent or not, someone answered: that launcher is running.
  client.waitForBytesWritten(kProbeMilliseconds);
  client.disconnectFromServer();
  return true;
}

MessageListener::MessageListener(QObject* parent) : QObject(parent) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &MessageListener::AcceptClients);
}

bool MessageListener::Listen(const QString& name) {
  if (SomeoneAnswers(name)) {
    errorText_ = QStringLiteral("another launcher is listening on %1").arg(SocketPath(name));
    return false;
  }
  QLocalServer::removeServer(name);
  if (!server_.listen(name)) {
    errorText_ = QStringLiteral("cannot listen on %1: %2").arg(SocketPath(name), server_.errorString());
    return false;
  }
  errorText_.clear();
  return true;
}

void MessageListener::AcceptClients() {
  while (QLocalSocket* client = server_.nextPendingConnection()) {
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QLocalSocket::readyRead, this, [this, client] { ReadMessage(*client); });
  }
}

void MessageListener::ReadMessage(QLocalSocket& client) {
  // The text stays in the socket's buffer until it is complete.
  const QByteArray pending = client.peek(kLongestMessage + 1);
  const qsizetype lineEnd = pending.indexOf('\n');
  const bool complete = lineEnd >= 0 || pending.size() > kLongestMessage;
  const QByteArray text = lineEnd < 0 ? pending : pending.left(lineEnd);
  const QByteArray message = text.trimmed();
  if (message == kMessage100) {
    // Done with the client before the receiver may end the program.
    client.disconnectFromServer();
    emit Message100();
  } else if (message == kFront) {
    client.disconnectFromServer();
    emit FrontRequested();
  } else if (complete) {
    client.disconnectFromServer();
  }
}

}  // namespace kelvaro
