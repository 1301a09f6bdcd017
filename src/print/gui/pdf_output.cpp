#include "print/gui/pdf_output.h"

#include <QFile>
#include <QPdfWriter>
#include <QSaveFile>

#include "base/ansi_text.h"
#include "print/gui/print_context.h"
#include "print/gui/print_job.h"
#include "records/conventions.h"
#include "storage/file_io.h"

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
  // The pages go into a new file beside the old one, which they replace
  // only once all of them reached the disk; the writer itself reports no
  // failed write.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  bool finished = false;
  {
    QPdfWriter writer(&file);
    writer.setPageLayout(PdfPageLayout(format));
    writer.setTitle(FromAnsi(job.Title()));
    writer.setCreator(kProductText);
    PrintContext context(writer, FromAnsi(job.Title()), PrintDestination{"PDF", path});
    if (!context.Ok()) return false;
    finished = RunJob(job, context, progress);
  }
  // Commit sees neither a failed write of the last buffered bytes nor a
  // failed flush to the disk: both are checked here first.
  return finished && file.flush() && SyncFile(file.handle(), QFile::encodeName(path).toStdString()) && file.commit();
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
