#pragma once

#include <functional>
#include <string_view>

#include "print/gui/print_job.h"

namespace kelvaro::testing {

// A job on the selected printer whose pages are whatever the test makes of
// the context; it counts how often it was asked for them.
class ScriptedJob : public SelectedPrinterJob {
 public:
  ScriptedJob(std::string_view title, std::function<void(PrintContext&)> pages, PrinterDevice printer = {})
      : SelectedPrinterJob(title, std::move(printer)), pages_(std::move(pages)) {}
  void PrintPages(PrintContext& context) override {
    ++printed;
    pages_(context);
  }

  int printed = 0;

 private:
  std::function<void(PrintContext&)> pages_;
};

}  // namespace kelvaro::testing
