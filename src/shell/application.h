#pragma once

#include <QApplication>
#include <functional>

#include "base/qt/fatal_error.h"

namespace kelvaro {

class Services;

// The application object. Beside what QApplication does, it is where a
// failure the program cannot go on from ends (see FatalErrorSink): it is
// shown in a message box naming the file and the cause, and the program
// ends at once with kExitDataError, so that nothing is written after the
// failure. The places that run commands and table work hand such failures
// on to it; as the last resort it also stands guard over every event the
// program handles, for a failure that escapes a handler.
class Application : public QApplication, public FatalErrorSink {
  Q_OBJECT
 public:
  // The program's version, as the application object and --version give it.
  static constexpr const char* kVersion = "1.1";

  using EndFunction = std::function<void(int exitCode)>;

  // end: how the program ends after a failure; by default the process ends
  // at once, without returning to any handler.
  Application(int& argc, char** argv, Services& services, EndFunction end = {});

  bool notify(QObject* receiver, QEvent* event) override;
  void Fail(const char* what) override;

 private:
  Services& services_;
  EndFunction end_;
  bool failing_ = false;
};

}  // namespace kelvaro
