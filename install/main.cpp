// The installer launcher: covers the screen with its window, starts the
// setup program beside it, and ends when the window is closed, by the user
// or by message 100 on its local socket.
#include <QApplication>
#include <QTextStream>

#include "install_window.h"
#include "message_listener.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Inst"));

  kelvaro::InstallWindow window(QApplication::applicationDirPath());
  kelvaro::MessageListener listener;
  QObject::connect(&listener, &kelvaro::MessageListener::Message100, &window, &QWidget::close);
  if (!listener.Listen()) {
    QTextStream(stderr) << "install: message 100 cannot reach this window: " << listener.ErrorText() << '\n';
  }
  window.show();
  return QApplication::exec();
}
