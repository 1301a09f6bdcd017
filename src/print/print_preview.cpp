/*
 * Shows a print job in Qt's preview window and runs the job anew each time the preview asks for
 * its pages.
 */
#include "print/print_preview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/ansi_text.h"
#include "dialogs/dialog_runner.h"
#include "print/print_context.h"
#include "print/print_job.h"

namespace kelvaro {

void PreviewJob(PrintJob& job, QPrinter& printer, QWidget* owner, DialogRunner& runner) {
  const QString title = FromAnsi(job.Title());
  printer.setDocName(title);
  QPrintPreviewDialog preview(&printer, owner);
  preview.setObjectName("PrintPreviewDialog");
  preview.setWindowTitle(title);
  // The captured references outlast the connection: preview is destroyed before title, and the job
  // belongs to the caller.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&job, &title](QPrinter* target) {
    PrintContext context(*target, title, PrintDestination{target->printerName(), QString()});
    if (context.Ok()) RunJob(job, context, nullptr);
  });
  runner.Run(preview);
}

}  // namespace kelvaro
