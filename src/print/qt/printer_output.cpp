/*
 * Opens a printer for one document and tells the user when that fails. OpenPrinter looks up the
 * installed printer, builds an OpenedPrinter on it and asks Ok(); the caller gets either an object
 * whose context is ready to draw on or nullptr after the message has been shown.
 */
#include "print/qt/printer_output.h"

#include <QPrinterInfo>

#include "base/ansi_text.h"
#include "print/qt/printers.h"
#include "records/conventions.h"

namespace kelvaro {
namespace {

// The reason told when the computer has no printer at all, with the way
// to a PDF file that is always open.
constexpr const char* kNoPrinterHint =
    "No printer is installed. Check \"Print Preview\" in the \"Print\" menu: the report then opens in the "
    "preview, from where it is saved as a PDF file.";

}  // namespace

OpenedPrinter::OpenedPrinter(const QPrinterInfo& installed, const PrinterDevice& device, const std::string& title)
    : printer_(installed, QPrinter::HighResolution) {
  // Leaves context_ empty, so Ok() is false; Context() may not be called then.
  if (installed.isNull() || !printer_.isValid()) return;
  // Margins, document name and creator come before the context, because creating it starts the
  // document.
  UseQueuePrintableArea(printer_);
  printer_.setDocName(FromAnsi(title));
  printer_.setCreator(kProductText);
  context_.emplace(printer_, FromAnsi(title), PrintDestination{FromAnsi(device.deviceName), FromAnsi(device.port)});
}

void UseQueuePrintableArea(QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  // The minimum margins are in the layout's own units, so these are passed along with them.
  printer.setPageMargins(layout.minimumMargins(), layout.units());
}

void TellPrinterInitializationFailed(QWidget* owner, Services& services, const QString& reason) {
  const QString text = QStringLiteral("Printer initialization failed");
  services.Message(owner, reason.isEmpty() ? text : text + "\n\n" + reason, "Error", Services::Icon::Exclamation);
}

std::unique_ptr<OpenedPrinter> OpenPrinter(const PrinterDevice& device, const std::string& title, QWidget* owner,
                                           Services& services) {
  // An empty device is not replaced by the default printer here but ends in the failure message;
  // OpenDefaultPrinter resolves it first.
  const QPrinterInfo installed =
      device.IsDefault() ? QPrinterInfo() : QPrinterInfo::printerInfo(FromAnsi(device.deviceName));
  auto printer = std::make_unique<OpenedPrinter>(installed, device, title);
  if (!printer->Ok()) {
    TellPrinterInitializationFailed(
        owner, services, QPrinterInfo::availablePrinterNames().isEmpty() ? QString(kNoPrinterHint) : QString());
    return nullptr;
  }
  // Set only after success, so the failure message appears without this wait cursor.
  printer->ShowWaitCursor(services);
  return printer;
}

std::unique_ptr<OpenedPrinter> OpenDefaultPrinter(const std::string& title, QWidget* owner, Services& services) {
  return OpenPrinter(DefaultPrinter(), title, owner, services);
}

}  // namespace kelvaro
