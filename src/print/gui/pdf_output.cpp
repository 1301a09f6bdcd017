#include "print/gui/pdf_output.h"

#include <QPdfWriter>

#include "base/ansi_text.h"
#include "print/gui/print_context.h"
#include "print/gui/print_job.h"
#include "records/conventions.h"

namespace kelvaro {

QPageLayout PdfPageLayout(const PageFormat& format) {
  const PageFormat sheet = format.width > 0 && format.length > 0 ? format : PageFormat{};
  const bool landscape = sheet.width > sheet.length;
  const QSizeF portrait =
      landscape ? QSizeF(sheet.length / 10.0, sheet.width / 10.0) : QSizeF(sheet.width / 10.0, sheet.length / 10.0);
  return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

bool WriteJobToPdf(PrintJob& job, const QString& path, const PageFormat& format, PrintProgress* progress) {
  QPdfWriter writer(path);
  writer.setPageLayout(PdfPageLayout(format));
  writer.setTitle(FromAnsi(job.Title()));
  writer.setCreator(kProductText);
  PrintContext context(writer, FromAnsi(job.Title()), PrintDestination{"PDF", path});
  if (!context.Ok()) return false;
  return RunJob(job, context, progress);
}

QString PdfFileName(std::string_view title) {
  QString name;
  for (const QChar c : FromAnsi(title)) {
    if (c.isLetterOrNumber() || c == '.' || c == '-') {
      name += c;
    } else if (!name.isEmpty() && !name.endsWith(' ')) {
      name += ' ';
    }
  }
  // No hidden file, no blank before the extension.
  while (name.startsWith('.') || name.startsWith(' ')) name.remove(0, 1);
  name = name.trimmed();
  if (name.isEmpty()) name = "print";
  return name + ".pdf";
}

}  // namespace kelvaro
