#include "install_window.h"

#include <QPainter>

#include <utility>

#include "install_screen.h"
#include "setup_program.h"

namespace kelvaro {

namespace {

// A title bar without system menu, minimise and maximise boxes.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr QRect kNormalGeometry{0, 0, 640, 480};

}  // namespace

InstallWindow::InstallWindow(QString launcherDirectory)
    : QWidget(nullptr, kFrame), launcherDirectory_(std::move(launcherDirectory)) {
  setWindowTitle(QStringLiteral("NVK Install..."));
  setGeometry(kNormalGeometry);
  setWindowState(Qt::WindowMaximized);
  // Every pixel is painted, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void InstallWindow::ComeToFront() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  raise();
  activateWindow();
}

void InstallWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintInstallScreen(painter, rect());
  if (!started_) {
    started_ = true;
    // When it cannot be started the picture simply stays.
    StartSetupProgram(launcherDirectory_);
  }
}

}  // namespace kelvaro
