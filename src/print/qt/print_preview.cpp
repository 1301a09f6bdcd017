#include "print/qt/print_preview.h"

#include <QDir>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "base/ansi_text.h"
#include "base/qt/fatal_error.h"
#include "base/qt/work_progress.h"
#include "dialogs/qt/dialog_runner.h"
#include "print/gui/pdf_output.h"
#include "print/gui/print_context.h"
#include "print/gui/print_job.h"

namespace kelvaro {

void PreviewJob(PrintJob& job, QPrinter& printer, const QPageLayout& pdfSheet, QWidget* owner, DialogRunner& runner) {
  const QString title = FromAnsi(job.Title());
  printer.setDocName(title);
  // Qt's print dialog proposes the file of "Print to File" from the
  // printer's output file name; without one it makes it from the title in
  // the home folder and loses everything after the title's last dot. The
  // engine takes the name directly: QPrinter::setOutputFileName would also
  // switch the printer to PDF output.
  printer.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName,
                                     QDir::current().absoluteFilePath(PdfFileName(job.Title())));
  QPrintPreviewDialog preview(&printer, owner);
  preview.setObjectName("PrintPreviewDialog");
  preview.setWindowTitle(title);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
    // Qt's print dialog gives "Print to File (PDF)" the paper of the locale,
    // which is not the sheet the pages were laid out for.
    if (target->outputFormat() == QPrinter::PdfFormat) target->setPageLayout(pdfSheet);
    RunGuarded([&] {
      PrintContext context(*target, title, PrintDestination{target->printerName(), QString()});
      if (!context.Ok()) return;
      // The first drawing comes before the preview shows; the window of a
      // long one stands over the window that asked for it.
      WorkProgress progress(QStringLiteral("Drawing the pages"), preview.isVisible() ? &preview : owner);
      context.ReportPagesTo(progress.Reporter());
      RunJob(job, context, nullptr);
    });
  });
  runner.Run(preview);
}

}  // namespace kelvaro
