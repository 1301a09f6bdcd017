/*
 * Prints line pages from first to last: PrintPageRange supplies the page numbers and the callback
 * hands the matching page to DrawLinePage.
 */
#include "print/gui/line_page_job.h"

#include <utility>

#include "print/gui/print_context.h"
#include "print/gui/report_drawing.h"

namespace kelvaro {

LinePageJob::LinePageJob(std::string_view title, PrinterDevice printer, std::vector<LinePage> pages)
    : SelectedPrinterJob(title, std::move(printer)), pages_(std::move(pages)) {}

void LinePageJob::PrintPages(PrintContext& context) {
  const int count = static_cast<int>(pages_.size());
  // The page number is 1-based and is lowered by one for the vector.
  PrintPageRange(context, count, 1, count,
                 [this](DeviceContext& dc, int page) { DrawLinePage(dc, pages_[static_cast<std::size_t>(page - 1)]); });
}

}  // namespace kelvaro
