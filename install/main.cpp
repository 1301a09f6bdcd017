// The installer launcher: covers the screen with its window, starts the
// setup program beside it, and ends when the window is closed, by the user
// or by message 100 on its local socket. A second launcher started while
// one runs only brings that one to the front and ends.
#include <QApplication>
#include <QTextStream>

#include "install_window.h"
#include "message_listener.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Inst"));

  const QString socket = kelvaro::MessageSocketPath();
  if (kelvaro::AskRunningLauncherToFront(socket)) return 0;

  kelvaro::InstallWindow window(QApplication::applicationDirPath());
  kelvaro::MessageListener listener;
  QObject::connect(&listener, &kelvaro::MessageListener::Message100, &window, &QWidget::close);
  QObject::connect(&listener, &kelvaro::MessageListener::FrontRequested, &window, &kelvaro::InstallWindow::ComeToFront);
  if (!listener.Listen(socket)) {
    QTextStream(stderr) << "install: message 100 cannot reach this window: " << listener.ErrorText() << '\n';
  }
  window.show();
  return QApplication::exec();
}
