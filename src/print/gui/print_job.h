#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "print/gui/printer_device.h"

namespace kelvaro {

class DeviceContext;
class PrintContext;
class PrintProgress;

// A printed report: its title and its pages. Everything it prints is
// composed at construction, before any printer is touched; a command builds
// the job, runs it once (RunOnDefaultPrinter, RunOnSelectedPrinter, or
// WriteJobToPdf) and destroys it, whether or not it printed.
class PrintJob {
 public:
  static constexpr std::size_t kMaxTitle = 60;

  // The title names the document in the print queue and the progress
  // dialog; Windows-1252, cut to 60 characters.
  explicit PrintJob(std::string_view title);
  virtual ~PrintJob() = default;
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  const std::string& Title() const { return title_; }

  // Draws all pages of the job on the open context, with NextPage between
  // two pages but not after the last one (the run sequence ends it). The
  // print preview may call it more than once.
  virtual void PrintPages(PrintContext& context) = 0;

 private:
  std::string title_;
};

// A job that honours the printer chosen with "Select Printer...": it prints
// there while that printer is installed, and on the default printer when
// the device it was given is empty (LookUpPrinter found no such printer).
class SelectedPrinterJob : public PrintJob {
 public:
  SelectedPrinterJob(std::string_view title, PrinterDevice printer);

  const PrinterDevice& Printer() const { return printer_; }

 private:
  PrinterDevice printer_;
};

// The run sequence of a job on an opened context: the progress shown, the
// pages printed (each reported to the progress), the last page ended, the
// document closed and the progress gone. False when the device could not
// finish the document.
bool RunJob(PrintJob& job, PrintContext& context, PrintProgress* progress);

// Prints pages from … to of a document of pageCount pages (PageRangeSteps):
// drawPage gets the device context and the page number, from 1. The
// context's page progress hears of each page drawn.
void PrintPageRange(PrintContext& context, int pageCount, int from, int to,
                    const std::function<void(DeviceContext&, int page)>& drawPage);

}  // namespace kelvaro
