/*
 * Sets the application's identity and turns standard exceptions from event handling into a message
 * and the end of the run.
 */
#include "shell/application.h"

#include <cstdlib>

#include "base/decimal_point.h"
#include "base/qt/services.h"
#include "base/qt/svg_image.h"
#include "shell/exit_code.h"

namespace kelvaro {

Application::Application(int& argc, char** argv, Services& services, EndFunction end)
    : QApplication(argc, argv), services_(services), end_(std::move(end)) {
  // _Exit runs no destructors or exit handlers, so no object writes on its way out.
  if (!end_) end_ = [](int exitCode) { std::_Exit(exitCode); };
  KeepDecimalPoint();
  setApplicationName("Kelvaro");
  setApplicationVersion(kVersion);
  setDesktopFileName("kelvaro");
  setWindowIcon(SvgIcon(kProgramIcon));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  // Reached after a failure only when a given end function returns; the default one does not.
  return false;
}

void Application::Fail(const char* what) {
  // A window that fails again while the message shows ends the run at once.
  if (failing_) {
    end_(kExitDataError);
    return;
  }
  // Set before the message, because events handled while it shows can fail and come back through
  // notify.
  failing_ = true;
  services_.Message(nullptr, QString::fromLocal8Bit(what) + "\n\nKelvaro stops now.", "Error", Services::Icon::Stop);
  end_(kExitDataError);
  failing_ = false;
}

}  // namespace kelvaro
