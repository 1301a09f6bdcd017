#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

namespace kelvaro {

// The name of the launcher's local socket: in the temporary folder
// ($TMPDIR, else /tmp).
inline constexpr char kMessageSocketName[] = "kelvaro-install";

// Receives message 100, the request to close the launcher, on a local socket
// that only this user can reach: a program connects and writes the text
// "100", optionally followed by a line end. Anything else is ignored and the
// connection dropped.
class MessageListener : public QObject {
  Q_OBJECT

 public:
  explicit MessageListener(QObject* parent = nullptr);

  // Starts listening on `name`, a name in the temporary folder or a full
  // path. A socket left behind by a launcher that has ended is removed
  // first; one that a running launcher still answers on is left to it.
  // Returns false, with ErrorText() telling why, when it cannot listen.
  bool Listen(const QString& name = QString::fromLatin1(kMessageSocketName));
  QString ErrorText() const { return errorText_; }

 signals:
  void Message100();

 private:
  void AcceptClients();
  void ReadMessage(QLocalSocket& client);

  QLocalServer server_;
  QString errorText_;
};

}  // namespace kelvaro
