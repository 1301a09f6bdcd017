#pragma once

#include <QApplication>
#include <functional>

namespace kelvaro {

class Services;

// The application object. Beside what QApplication does, it stands guard
// over every event the program handles: a failure that escapes a handler (a
// TableError from a command, in the main loop or in a dialog's) is shown in
// a message box naming the file and the cause, and the program ends at once
// with kExitDataError, so that nothing is written after the failure.
class Application : public QApplication {
  Q_OBJECT
 public:
  using EndFunction = std::function<void(int exitCode)>;

  // end: how the program ends after a failure; by default the process ends
  // at once, without returning to any handler.
  Application(int& argc, char** argv, Services& services, EndFunction end = {});

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void Fail(const char* what);

  Services& services_;
  EndFunction end_;
  bool failing_ = false;
};

}  // namespace kelvaro
