#pragma once

#include "print/gui/print_job.h"
#include "print/item_document.h"

namespace kelvaro {

// A job on the selected printer whose pages are an ItemDocument, printed
// from its first page to its last.
class DocumentJob : public SelectedPrinterJob {
 public:
  DocumentJob(std::string_view title, PrinterDevice printer, ItemDocument document);

  const ItemDocument& Document() const { return document_; }
  void PrintPages(PrintContext& context) override;

 private:
  ItemDocument document_;
};

}  // namespace kelvaro
