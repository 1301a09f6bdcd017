#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

namespace kelvaro {

// The file name of the launcher's local socket.
inline constexpr char kMessageSocketName[] = "kelvaro-install";

// Where the launcher's socket lies: in $XDG_RUNTIME_DIR when it is set, a
// folder of this user's alone; otherwise in the temporary folder ($TMPDIR,
// else /tmp).
QString MessageSocketPath();

// Asks the launcher that listens on `name` to come to the front (it is sent
// "front"). False when no launcher answers there.
bool AskRunningLauncherToFront(const QString& name = MessageSocketPath());

// Receives the messages of the launcher on a local socket that only this
// user can reach: a program connects and writes a text, optionally followed
// by a line end. "100" is message 100, the request to close the launcher;
// "front" is what a second launcher sends to bring this one forward.
// Anything else is ignored and the connection dropped.
class MessageListener : public QObject {
  Q_OBJECT

 public:
  explicit MessageListener(QObject* parent = nullptr);

  // Starts listening on `name`, a name in the temporary folder or a full
  // path. A socket left behind by a launcher that has ended is removed
  // first; one that a running launcher still answers on is left to it.
  // Returns false, with ErrorText() telling why, when it cannot listen.
  bool Listen(const QString& name = MessageSocketPath());
  QString ErrorText() const { return errorText_; }

 signals:
  void Message100();
  void FrontRequested();

 private:
  void AcceptClients();
  void ReadMessage(QLocalSocket& client);

  QLocalServer server_;
  QString errorText_;
};

}  // namespace kelvaro
