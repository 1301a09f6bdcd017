/*
 * Finds the program's failure sink by a dynamic cast of the application object.
 */
#include "base/qt/fatal_error.h"

#include <QCoreApplication>

namespace kelvaro {

void ReportFatalError(const std::exception& error) {
  auto* sink = dynamic_cast<FatalErrorSink*>(QCoreApplication::instance());
  // The bare throw passes on the exception in flight with its own type; outside a catch clause it
  // would end the program through std::terminate.
  if (sink == nullptr) throw;
  sink->Fail(error.what());
}

}  // namespace kelvaro
