/*
 * Sends a composed print job to one of three places: a PDF file, the print preview or a printer.
 * Both public functions end in RunOnPrinter and differ only in the device they hand over. A PDF
 * folder is looked at first and wins over the preview, and with either of them set no
 * OpenedPrinter is created.
 */
#include "print/qt/print_runner.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "print/gui/pdf_output.h"
#include "print/gui/print_job.h"
#include "print/qt/print_preview.h"
#include "print/qt/print_progress_dialog.h"
#include "print/qt/printer_output.h"
#include "print/qt/printers.h"
#include "print/settings.h"

namespace kelvaro {
namespace {

bool RunIntoPdf(CommandContext& context, PrintJob& job) {
  const QString path = QDir(context.print.pdfFolder).filePath(PdfFileName(job.Title()));
  PrintProgressDialog progress(context.parent);
  WaitCursor wait(context.services);
  if (WriteJobToPdf(job, path, PageFormatOf(context.settings), &progress)) return true;
  TellPrinterInitializationFailed(context.parent, context.services);
  return false;
}

bool RunInPreview(CommandContext& context, PrintJob& job, const PrinterDevice& device, DialogRunner& runner) {
  // A device name that matches no installed printer gives a null info; the preview then runs on a
  // PDF printer that takes the program's own page layout.
  const QPrinterInfo installed = QPrinterInfo::printerInfo(FromAnsi(device.deviceName));
  const QPageLayout pdfSheet = PdfPageLayout(PageFormatOf(context.settings));
  if (!installed.isNull()) {
    QPrinter printer(installed, QPrinter::HighResolution);
    UseQueuePrintableArea(printer);
    PreviewJob(job, printer, pdfSheet, context.parent, runner);
  } else {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(pdfSheet);
    PreviewJob(job, printer, pdfSheet, context.parent, runner);
  }
  // Closing the preview without printing counts as success too.
  return true;
}

// The run sequence on a printer; an empty device is the default printer.
bool RunOnPrinter(CommandContext& context, PrintJob& job, const PrinterDevice& device, DialogRunner& runner) {
  if (!context.print.pdfFolder.isEmpty()) return RunIntoPdf(context, job);
  // The default is resolved before the preview branch, so preview and printing work on the same
  // device.
  const PrinterDevice printer = device.IsDefault() ? DefaultPrinter() : device;
  if (context.print.preview) return RunInPreview(context, job, printer, runner);
  const std::unique_ptr<OpenedPrinter> opened = OpenPrinter(printer, job.Title(), context.parent, context.services);
  if (!opened) return false;
  // Declared after the opened printer, so the dialog is destroyed first and the printer, with its
  // document and wait cursor, last.
  PrintProgressDialog progress(context.parent);
  return RunJob(job, opened->Context(), &progress);
}

}  // namespace

bool RunOnDefaultPrinter(CommandContext& context, PrintJob& job, DialogRunner& runner) {
  return RunOnPrinter(context, job, PrinterDevice{}, runner);
}

bool RunOnSelectedPrinter(CommandContext& context, SelectedPrinterJob& job, DialogRunner& runner) {
  return RunOnPrinter(context, job, job.Printer(), runner);
}

}  // namespace kelvaro
