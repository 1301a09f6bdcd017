/*
 * Prints a chosen range of coarse pages: PrintPageRange settles which pages come up and when one
 * ends, and the callback draws the page it is asked for.
 */
#include "print/gui/coarse_page_job.h"

#include <utility>

#include "print/gui/print_context.h"
#include "print/gui/report_drawing.h"

namespace kelvaro {

CoarsePageJob::CoarsePageJob(std::string_view title, std::vector<CoarsePage> pages, int from, int to)
    : PrintJob(title), pages_(std::move(pages)), from_(from), to_(to) {}

void CoarsePageJob::PrintPages(PrintContext& context) {
  PrintPageRange(context, static_cast<int>(pages_.size()), from_, to_, [this](DeviceContext& dc, int page) {
    // Page numbers count from 1, the vector from 0.
    DrawCoarsePage(dc, pages_[static_cast<std::size_t>(page - 1)]);
  });
}

}  // namespace kelvaro
