#pragma once

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;
class PrintJob;
class SelectedPrinterJob;

// Runs a print command's job as the command context's print options say,
// the progress dialog "Print" owned by the context's window:
// - normally on the printer: when it cannot be opened the user is told
//   "Printer initialization failed" and nothing is printed;
// - with the preview on, into the print preview on that printer (on a PDF
//   page of the page format's size when no printer is installed), run by
//   the dialog runner;
// - with a PDF folder, into the file PdfFileName(title) there, the progress
//   dialog naming the file; the same message when it cannot be written.
// True when the job was printed, written or previewed. The caller destroys
// the job afterwards either way.
bool RunOnDefaultPrinter(CommandContext& context, PrintJob& job, DialogRunner& runner = ModalRunner());
// The same on the job's printer, or on the default printer when the job's
// device is empty (the chosen printer is not installed).
bool RunOnSelectedPrinter(CommandContext& context, SelectedPrinterJob& job, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
