#pragma once

class QPageLayout;
class QPrinter;
class QWidget;

namespace kelvaro {

class DialogRunner;
class PrintJob;

// Shows the job's pages in Qt's print preview on the printer, through the
// runner (modally in the program); from there the user prints them on any
// printer or saves them as a PDF. The preview draws the pages again
// whenever it needs them. A PDF it writes gets pdfSheet, the sheet of the
// page format that every PDF of the program has; "Print to File" proposes
// PdfFileName(title) in the working directory.
void PreviewJob(PrintJob& job, QPrinter& printer, const QPageLayout& pdfSheet, QWidget* owner, DialogRunner& runner);

}  // namespace kelvaro
