#pragma once

#include <vector>

#include "print/gui/print_job.h"
#include "print/line_pages.h"

namespace kelvaro {

// A job on the selected printer whose pages are line pages, printed from
// the first to the last (none when there are none).
class LinePageJob : public SelectedPrinterJob {
 public:
  LinePageJob(std::string_view title, PrinterDevice printer, std::vector<LinePage> pages);

  const std::vector<LinePage>& Pages() const { return pages_; }
  void PrintPages(PrintContext& context) override;

 private:
  std::vector<LinePage> pages_;
};

}  // namespace kelvaro
