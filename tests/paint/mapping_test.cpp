/*
 * Paints boxes, lines and text in the print units of a device context and measures the result in
 * pixels against the millimetres they should cover. Most tests take a resolution from a shared
 * table, draw on a page image inside an inner block, and read the ink's bounding box once the
 * painter has gone. Two others ask for the mapping's transform without drawing, on devices where
 * it must be the identity. PDF output is checked by the scale factors of a writer and by reading
 * written text back with an external tool.
 */
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "paint/canvas.h"
#include "paint/chart_primitives.h"
#include "paint/colors.h"

namespace kelvaro {

using testing::InkBox;
using testing::PrintCanvas;

namespace {

// Dividing by 1000.0 rather than 1000 keeps the fraction: 5906 dots per metre are 5.906 pixels per
// millimetre, where whole-number division would give 5.
double PixelsPerMm(int dotsPerMeter) { return dotsPerMeter / 1000.0; }

// The printable area of a sheet, in millimetres, at the resolution.
QImage Page(int widthMm, int heightMm, int dotsPerMeter) {
  // The casts cut off part of a pixel: 215 mm at 5.906 px/mm is 1269.79, so the image is 1269
  // pixels wide.
  return PrintCanvas(static_cast<int>(widthMm * PixelsPerMm(dotsPerMeter)),
                     static_cast<int>(heightMm * PixelsPerMm(dotsPerMeter)), dotsPerMeter);
}

// A length in pixels is within half a percent and a pixel of the millimetres
// it should measure: the print mappings work from whole millimetres and a
// rounded number of pixels, which printer resolutions make up for.
bool Measures(int pixels, double mm, int dotsPerMeter) {
  const double expected = mm * PixelsPerMm(dotsPerMeter);
  // For 100 mm at 5906 dots per metre, 590.6 pixels are expected and 2.95 + 1 allowed, so 587 to
  // 594 pass. The extra pixel matters for short lengths, where half a percent is less than one
  // dot.
  return std::abs(pixels - expected) <= 0.005 * expected + 1;
}

QString Describe(int pixels, double mm, int dotsPerMeter) {
  // Gives the millimetres and the scale instead of the expected pixels, for example "580 px for
  // 100 mm at 5.906 px/mm"; multiply the last two to see how far off it is.
  return QString("%1 px for %2 mm at %3 px/mm").arg(pixels).arg(mm).arg(PixelsPerMm(dotsPerMeter));
}

void addResolutions() {
  // The column name must match the QFETCH in the tests that use this table. The values are dpi /
  // 0.0254, rounded: 150 dpi is 5905.5, so 5906. At 254 dpi a tenth of a millimetre is exactly one
  // pixel.
  QTest::addColumn<int>("dotsPerMeter");
  QTest::newRow("150 dpi") << 5906;
  QTest::newRow("254 dpi") << 10000;
  QTest::newRow("300 dpi") << 11811;
  QTest::newRow("600 dpi") << 23622;
}

}  // namespace

// Qt Test runs a slot once for each row that the slot of the same name with "_data" adds, so the
// two names must be changed together.
class MappingTest : public QObject {
  Q_OBJECT
 private slots:
  void fineUnitsAreTenthsOfAMillimetre_data() { addResolutions(); }
  void fineUnitsAreTenthsOfAMillimetre() {
    QFETCH(int, dotsPerMeter);
    QImage page = Page(215, 280, dotsPerMeter);
    {
      // The context is declared after the painter and so is destroyed first; leaving the block
      // then ends painting before the page is read.
      QPainter painter(&page);
      DeviceContext dc(painter);
      dc.SetMapping(Mapping::FineUnits);
      // 1000 by 500 units of 0.1 mm make the 100 by 50 mm measured below.
      FillBox(dc, 0, 0, 1000, 500, kNavy);
    }
    const QRect ink = InkBox(page);
    QCOMPARE(ink.topLeft(), QPoint(0, 0));
    QVERIFY2(Measures(ink.width(), 100, dotsPerMeter), qPrintable(Describe(ink.width(), 100, dotsPerMeter)));
    QVERIFY2(Measures(ink.height(), 50, dotsPerMeter), qPrintable(Describe(ink.height(), 50, dotsPerMeter)));
  }

  void coarseUnitsAreAThirdOfAMillimetreAndABit_data() { addResolutions(); }
  void coarseUnitsAreAThirdOfAMillimetreAndABit() {
    QFETCH(int, dotsPerMeter);
    QImage page = Page(215, 280, dotsPerMeter);
    {
      QPainter painter(&page);
      DeviceContext dc(painter);
      dc.SetMapping(Mapping::CoarseUnits);
      // A unit is 1/3.3 mm, so 330 units are 100 mm and 99 units are 30 mm.
      FillBox(dc, 0, 0, 330, 99, kNavy);
    }
    const QRect ink = InkBox(page);
    QCOMPARE(ink.topLeft(), QPoint(0, 0));
    QVERIFY2(Measures(ink.width(), 100, dotsPerMeter), qPrintable(Describe(ink.width(), 100, dotsPerMeter)));
    QVERIFY2(Measures(ink.height(), 30, dotsPerMeter), qPrintable(Describe(ink.height(), 30, dotsPerMeter)));
  }

  void aPrintedLineItemIs190MillimetresLongAt50_data() { addResolutions(); }
  void aPrintedLineItemIs190MillimetresLongAt50() {
    QFETCH(int, dotsPerMeter);
    QImage page = Page(215, 280, dotsPerMeter);
    {
      QPainter painter(&page);
      DeviceContext dc(painter);
      dc.SetMapping(Mapping::FineUnits);
      // From x = 200 to 2100 is 1900 tenths, or 190 mm, starting 20 mm from the left and 50 mm
      // down.
      DrawLine(dc, 200, 500, 2100, 500);
    }
    const QRect ink = InkBox(page);
    QCOMPARE(ink.height(), 1);  // the thinnest pen: one printer dot
    QVERIFY2(Measures(ink.top(), 50, dotsPerMeter), qPrintable(Describe(ink.top(), 50, dotsPerMeter)));
    QVERIFY2(Measures(ink.left(), 20, dotsPerMeter), qPrintable(Describe(ink.left(), 20, dotsPerMeter)));
    QVERIFY2(Measures(ink.width(), 190, dotsPerMeter), qPrintable(Describe(ink.width(), 190, dotsPerMeter)));
  }

  void printFontsAreSizedInLogicalUnits_data() { addResolutions(); }
  void printFontsAreSizedInLogicalUnits() {
    QFETCH(int, dotsPerMeter);
    QImage page = Page(215, 280, dotsPerMeter);
    {
      QPainter painter(&page);
      DeviceContext dc(painter);
      dc.SetMapping(Mapping::FineUnits);
      // The background mode of a new context is opaque, so the text's whole cell turns yellow and
      // InkBox measures the cell rather than the glyphs.
      dc.SetBackgroundColor(kYellow);
      // The line pages' font: a cell of 4.3 mm.
      dc.SelectFont(MakeFont(400, 43, false, false, "Courier New"));
      dc.TextOut(100, 100, "Line");
    }
    const QRect cell = InkBox(page);
    QVERIFY2(Measures(cell.top(), 10, dotsPerMeter), qPrintable(Describe(cell.top(), 10, dotsPerMeter)));
    // Tighter in pixels than it looks: at 150 dpi the cell should be 25.4 pixels high, and a cell
    // of 25 may miss that by 1.25.
    QVERIFY2(std::abs(cell.height() - 4.3 * PixelsPerMm(dotsPerMeter)) <= 0.01 * cell.height() + 1,
             qPrintable(Describe(cell.height(), 4.3, dotsPerMeter)));
  }

  void aPdfPageMapsByItsResolution() {
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("page.pdf"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    writer.setResolution(1200);
    // 1200 dpi are 47.24 pixels per millimetre, so m11 and m22, the horizontal and vertical
    // scales, should be near 4.724 for fine units and 14.32 for coarse ones, within half a
    // percent.
    const double pixelsPerMm = 1200 / 25.4;
    const QTransform fine = MappingTransform(Mapping::FineUnits, writer);
    QVERIFY(std::abs(fine.m11() - pixelsPerMm / 10) < 0.005 * pixelsPerMm / 10);
    QVERIFY(std::abs(fine.m22() - pixelsPerMm / 10) < 0.005 * pixelsPerMm / 10);
    const QTransform coarse = MappingTransform(Mapping::CoarseUnits, writer);
    QVERIFY(std::abs(coarse.m11() - pixelsPerMm / 3.3) < 0.005 * pixelsPerMm / 3.3);
    QVERIFY(std::abs(coarse.m22() - pixelsPerMm / 3.3) < 0.005 * pixelsPerMm / 3.3);
  }

  void textWrittenIntoAPdfCanBeRead() {
    QTemporaryDir dir;
    const QString file = dir.filePath("text.pdf");
    {
      // Painter and writer must both be gone before the PDF is read, since the document is
      // completed when painting ends.
      QPdfWriter writer(file);
      writer.setPageSize(QPageSize(QPageSize::A4));
      QPainter painter(&writer);
      DeviceContext dc(painter);
      dc.SetMapping(Mapping::FineUnits);
      dc.SelectFont(MakeFont(700, 43, false, false, "Times New Roman"));
      // 0xFC is the Windows-1252 byte for u with diaeresis; the UTF-8 comparison below therefore
      // also checks the conversion on the way into the PDF.
      dc.TextOut(200, 300, "Kelvaro M\xFCller");
      dc.SetMapping(Mapping::CoarseUnits);
      dc.SelectFont(MakeFont(400, 16, false, false, "Courier New"));
      dc.SetTextAlign(TextAlign::FromCode(30));
      dc.TextOut(300, 300, "Alley : 12");
    }
    QProcess pdftotext;
    // The "-" sends the extracted text to standard output. The test needs this tool on the path:
    // if it can't be started, waitForFinished returns false and the test fails.
    pdftotext.start("pdftotext", {file, "-"});
    QVERIFY(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(text.contains(QString::fromUtf8("Kelvaro Müller")), qPrintable(text));
    QVERIFY2(text.contains("Alley : 12"), qPrintable(text));
  }

  void aDeviceWithoutMillimetresIsDrawnOnInPixels() {
    QImage tiny = PrintCanvas(1, 1, 11811);
    // One pixel at 11.811 per millimetre is 0.08 mm, which rounds to 0. This confirms the
    // precondition: with no whole millimetre there is nothing to divide the pixels by, and the
    // transform must stay the identity.
    QCOMPARE(tiny.widthMM(), 0);
    QCOMPARE(MappingTransform(Mapping::FineUnits, tiny), QTransform());
  }

  void pixelsAreThePaintersOwnCoordinates() {
    // 100 pixels are about 8 mm here, so the identity comes from the pixel mapping and not from a
    // lack of millimetres.
    const QImage page = PrintCanvas(100, 100, 11811);
    QCOMPARE(MappingTransform(Mapping::Pixels, page), QTransform());
  }
};

}  // namespace kelvaro

// Supplies main with the application object that fonts and text drawing need. The moc include
// after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(kelvaro::MappingTest)
#include "mapping_test.moc"
