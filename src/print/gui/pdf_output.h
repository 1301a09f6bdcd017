#pragma once

#include <QPageLayout>
#include <QString>
#include <string_view>

#include "print/page_format.h"

namespace kelvaro {

class PrintJob;
class PrintProgress;

// The sheet of a job's PDF: the page format's width and length, all of it
// printable, so that the margins count from the sheet's corner. A format
// without a positive width and length gets the default sheet.
QPageLayout PdfPageLayout(const PageFormat& format);

// Runs the job into a PDF file instead of a printer: the same run sequence,
// with the device named "PDF" and the file's path as its port. False when
// the file could not be written (a file of that name then stays as it was,
// and no part of the new one is left); nothing is printed then.
bool WriteJobToPdf(PrintJob& job, const QString& path, const PageFormat& format, PrintProgress* progress = nullptr);

// A file name for a job's PDF made from its title: letters, digits, '.'
// and '-' are kept, every run of other characters becomes one blank, and
// blanks at the ends and dots at the start are dropped ("Competition Day :
// 26120002 (14.12.2026)" gives "Competition Day 26120002 14.12.2026.pdf").
QString PdfFileName(std::string_view title);

}  // namespace kelvaro
