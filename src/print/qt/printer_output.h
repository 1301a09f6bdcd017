#pragma once

#include <QPrinter>
#include <memory>
#include <optional>
#include <string>

#include "base/qt/services.h"
#include "print/gui/print_context.h"
#include "print/gui/printer_device.h"

class QPrinterInfo;
class QWidget;

namespace kelvaro {

// A printer opened for one document: the Qt printer, the print context on
// it, and the wait cursor for the time of the job. Destroying it closes the
// document if the job has not, restores the cursor and releases the printer.
class OpenedPrinter {
 public:
  // Starts the document on the installed printer (nothing happens when the
  // info is null); the progress dialog names it as the device says.
  OpenedPrinter(const QPrinterInfo& installed, const PrinterDevice& device, const std::string& title);
  OpenedPrinter(const OpenedPrinter&) = delete;
  OpenedPrinter& operator=(const OpenedPrinter&) = delete;

  bool Ok() const { return context_ && context_->Ok(); }
  PrintContext& Context() { return *context_; }
  void ShowWaitCursor(Services& services) { wait_.emplace(services); }

 private:
  QPrinter printer_;
  std::optional<PrintContext> context_;
  std::optional<WaitCursor> wait_;
};

// Sets the printer's margins to the queue's own minimum ones (its
// unprintable border, from its PPD: 0 for cups-pdf) instead of the 10 pt
// Qt gives every printer: the reports measure their positions from the
// corner of the printable area, as a PDF of the same job does from the
// sheet's corner.
void UseQueuePrintableArea(QPrinter& printer);

// The message of a printer (or PDF file) that cannot be opened:
// "Printer initialization failed", followed by the reason when one is known.
void TellPrinterInitializationFailed(QWidget* owner, Services& services, const QString& reason = {});

// Opens the print context on the printer and starts the document with the
// title (Windows-1252). When the printer is not installed or refuses the
// document, tells the user "Printer initialization failed" (and why, when no
// printer is installed) and gives nullptr.
std::unique_ptr<OpenedPrinter> OpenPrinter(const PrinterDevice& device, const std::string& title, QWidget* owner,
                                           Services& services);
// The same on the system's default printer.
std::unique_ptr<OpenedPrinter> OpenDefaultPrinter(const std::string& title, QWidget* owner, Services& services);

}  // namespace kelvaro
