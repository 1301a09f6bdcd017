#pragma once

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

namespace kelvaro::testing {

// What a program printed on its standard output, or an empty text when it
// could not run or failed.
inline QString ToolOutput(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page (from 1) of a PDF file, or of all pages, as
// pdftotext reads it.
inline QString PdfText(const QString& file, int page = 0) {
  QStringList arguments{"-layout"};
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  return ToolOutput("pdftotext", arguments << file << "-");
}

inline QString PdfInfo(const QString& file, const QString& key) {
  const QRegularExpression line("^" + key + ":\\s*(.*)$", QRegularExpression::MultilineOption);
  return line.match(ToolOutput("pdfinfo", {file})).captured(1).trimmed();
}

inline int PdfPageCount(const QString& file) {
  const QString pages = PdfInfo(file, "Pages");
  return pages.isEmpty() ? -1 : pages.toInt();
}

// The size of the first page in millimetres.
inline QSizeF PdfPageSizeMm(const QString& file) {
  const QRegularExpression size("([\\d.]+) x ([\\d.]+) pts");
  const QRegularExpressionMatch match = size.match(PdfInfo(file, "Page size"));
  if (!match.hasMatch()) return {};
  constexpr double kMmPerPoint = 25.4 / 72;
  return QSizeF(match.captured(1).toDouble() * kMmPerPoint, match.captured(2).toDouble() * kMmPerPoint);
}

// One page (from 1) of a PDF file rendered by pdftoppm in shades of gray at
// the resolution; a null image when it could not be rendered.
inline QImage RenderPdfPage(const QString& file, int page, int dotsPerInch) {
  QTemporaryDir dir;
  const QString stem = dir.filePath("page");
  const QString number = QString::number(page);
  ToolOutput("pdftoppm", {"-gray", "-r", QString::number(dotsPerInch), "-f", number, "-l", number, "-singlefile",
                          file, stem});
  return QImage(stem + ".pgm");
}

// The same in colour.
inline QImage RenderPdfPageInColor(const QString& file, int page, int dotsPerInch) {
  QTemporaryDir dir;
  const QString stem = dir.filePath("page");
  const QString number = QString::number(page);
  ToolOutput("pdftoppm", {"-png", "-r", QString::number(dotsPerInch), "-f", number, "-l", number, "-singlefile",
                          file, stem});
  return QImage(stem + ".png");
}

// Where the dark pixels of a page rendered at the resolution lie, in
// millimetres from the sheet's top-left corner; an empty box on a blank
// page.
inline QRectF InkBoxMm(const QImage& page, int dotsPerInch, int darkBelow = 128) {
  int left = page.width(), top = page.height(), right = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) >= darkBelow) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right < 0) return {};
  const double mmPerPixel = 25.4 / dotsPerInch;
  return QRectF(QPointF(left, top) * mmPerPixel, QPointF(right, bottom) * mmPerPixel);
}

// The longest run of dark pixels in a row of the image: where it is and
// how long.
struct DarkRun {
  int row = -1;
  int left = 0;
  int length = 0;
};

inline DarkRun LongestDarkRun(const QImage& image, int darkBelow = 128) {
  DarkRun best;
  for (int y = 0; y < image.height(); ++y) {
    int start = 0;
    for (int x = 0; x <= image.width(); ++x) {
      const bool dark = x < image.width() && qGray(image.pixel(x, y)) < darkBelow;
      if (dark) continue;
      if (x - start > best.length) best = DarkRun{y, start, x - start};
      start = x + 1;
    }
  }
  return best;
}

}  // namespace kelvaro::testing
