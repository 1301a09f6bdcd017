#pragma once

#include <exception>
#include <utility>

namespace kelvaro {

// Where a failure the program cannot go on from (a TableError from table
// work, say) ends: the application object shows it and ends the program
// (see Application). The place that runs a command, and every slot or
// event filter of a dialog that runs table work, catches it and hands it
// on here, so that it never unwinds through Qt's dispatch of signals and
// events, which is not made for it.
class FatalErrorSink {
 public:
  virtual void Fail(const char* what) = 0;

 protected:
  ~FatalErrorSink() = default;
};

// Hands the failure being handled to the application object when it is a
// FatalErrorSink, else throws it on (under a test's plain QApplication).
// For a catch clause only.
void ReportFatalError(const std::exception& error);

// Runs work, handing a failure to ReportFatalError.
template <typename Work>
void RunGuarded(Work&& work) {
  try {
    std::forward<Work>(work)();
  } catch (const std::exception& error) {
    ReportFatalError(error);
  }
}

// A slot for QObject::connect that runs work guarded.
template <typename Work>
auto Guarded(Work work) {
  return [work = std::move(work)] { RunGuarded(work); };
}

}  // namespace kelvaro
