/*
 * Prints an ItemDocument from front to back by giving PrintPageRange its full page range and
 * drawing each page it asks for.
 */
#include "print/gui/document_job.h"

#include <utility>

#include "print/gui/item_drawing.h"
#include "print/gui/print_context.h"

namespace kelvaro {

DocumentJob::DocumentJob(std::string_view title, PrinterDevice printer, ItemDocument document)
    : SelectedPrinterJob(title, std::move(printer)), document_(std::move(document)) {}

void DocumentJob::PrintPages(PrintContext& context) {
  // Page numbers start at 1, document indexes at 0, hence the page - 1.
  PrintPageRange(context, document_.PageCount(), 1, document_.PageCount(),
                 [this](DeviceContext& dc, int page) { DrawDocumentPage(dc, document_, page - 1); });
}

}  // namespace kelvaro
