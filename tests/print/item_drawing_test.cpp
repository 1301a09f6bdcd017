/*
 * Draws print items into a blank A4 image at 300 dpi and measures where the ink landed. Drawn
 * paints one item on a fresh page, and InkBox reduces that page to the rectangle its ink covers.
 * Near compares a pixel position with millimetres, and Mm words it for the failure text. Item
 * positions are in tenths of a millimetre, so 500 stands for 50 mm.
 */
#include <QPainter>
#include <QtTest>

#include "paint/canvas.h"
#include "paint/device_context.h"
#include "print/gui/item_drawing.h"
#include "print/item_document.h"

namespace kelvaro {

using testing::InkBox;
using testing::PrintCanvas;

namespace {

// 300 dots an inch over 0.0254 m an inch gives 11811, so one millimetre is 11.811 pixels.
constexpr int k300Dpi = 11811;  // dots per metre
constexpr double kPixelsPerMm = k300Dpi / 1000.0;

// An A4 printable area at 300 dpi.
QImage Page() { return PrintCanvas(static_cast<int>(210 * kPixelsPerMm), static_cast<int>(297 * kPixelsPerMm), k300Dpi); }

QImage Drawn(const PrintItem& item) {
  QImage page = Page();
  QPainter painter(&page);
  DeviceContext dc(painter);
  DrawPrintItem(dc, item);
  return page;
}

// Within half a millimetre.
bool Near(double pixels, double mm) { return std::abs(pixels - mm * kPixelsPerMm) <= 0.5 * kPixelsPerMm; }

QString Mm(double pixels) { return QString("%1 mm").arg(pixels / kPixelsPerMm, 0, 'f', 2); }

}  // namespace

class ItemDrawingTest : public QObject {
  Q_OBJECT
 private slots:
  // The third argument is the x where the line ends, not its length: 2100 - 200 = 1900 tenths, or
  // 190 mm.
  void aLineItemIs190MillimetresLongAt50() {
    const QRect ink = InkBox(Drawn(PrintItem::Line(200, 500, 2100)));
    QCOMPARE(ink.height(), 1);
    QVERIFY2(Near(ink.top(), 50), qPrintable(Mm(ink.top())));
    QVERIFY2(Near(ink.left(), 20), qPrintable(Mm(ink.left())));
    QVERIFY2(Near(ink.width(), 190), qPrintable(Mm(ink.width())));
  }

  // Only an item made as a line draws one; a text reading "***LINE***"
  // (an alley so named) is a text like any other.
  void aTextReadingLikeALineIsPrintedAsText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("the line text") << "***LINE***";
    QTest::newRow("in other case") << "***line***";
  }
  void aTextReadingLikeALineIsPrintedAsText() {
    QFETCH(QString, text);
    const QRect ink = InkBox(Drawn(PrintItem::Make(200, 500, 43, 0, 0, "Courier New", text.toStdString())));
    // A drawn line would be one pixel high, so ink taller than 1 mm (about 12 pixels) shows that
    // letters came out.
    QVERIFY2(ink.height() > 1 * kPixelsPerMm, qPrintable(Mm(ink.height())));
    QVERIFY2(ink.width() < 50 * kPixelsPerMm, qPrintable(Mm(ink.width())));
  }

  // A -1 marks an edge the row leaves unchecked; the centred rows are checked by the middle of
  // their ink instead.
  void textsStandByTheirAlignment_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<double>("leftMm");
    QTest::addColumn<double>("rightMm");
    // "MMMMMMMMMM" in Courier New of a 6 mm cell is about 30 mm wide.
    QTest::newRow("left/top 0") << 0 << 100.0 << -1.0;
    QTest::newRow("right 2") << 2 << -1.0 << 100.0;
    QTest::newRow("centre 6") << 6 << -1.0 << -1.0;
    QTest::newRow("centre/baseline 30") << 30 << -1.0 << -1.0;
  }
  void textsStandByTheirAlignment() {
    QFETCH(int, align);
    QFETCH(double, leftMm);
    QFETCH(double, rightMm);
    const QRect ink = InkBox(Drawn(PrintItem::Make(1000, 1000, 60, 0, align, "Courier New", "MMMMMMMMMM")));
    QVERIFY(!ink.isNull());
    if (leftMm >= 0) QVERIFY2(Near(ink.left(), leftMm), qPrintable(Mm(ink.left())));
    if (rightMm >= 0) QVERIFY2(Near(ink.right(), rightMm), qPrintable(Mm(ink.right())));
    if (align == 6 || align == 30) {
      QVERIFY2(Near(ink.center().x(), 100), qPrintable(Mm(ink.center().x())));
    }
    // Top alignment hangs the text below its point, baseline alignment sets
    // it on it.
    if (align == 30) {
      // A capital M has no descender, so the bottom of its ink is the baseline itself.
      QVERIFY2(Near(ink.bottom(), 100), qPrintable(Mm(ink.bottom())));
    } else {
      QVERIFY2(ink.top() > 100 * kPixelsPerMm, qPrintable(Mm(ink.top())));
    }
  }

  void aTextItemPutsTheFontBackAndLeavesItsAlignment() {
    QImage page = Page();
    QPainter painter(&page);
    DeviceContext dc(painter);
    const Font mine = MakeFont(700, 20, false, false, "Times New Roman");
    dc.SelectFont(mine);
    DrawPrintItem(dc, PrintItem::Make(200, 200, 43, PrintItem::kUnderline, 2, "Courier New", "text"));
    // The setters return the value they replace, which is how the state left behind is read here.
    // The font is the caller's again, while the item's alignment 2 and the fine-unit mapping stay
    // set, so a caller must set those two itself before drawing on.
    QCOMPARE(dc.SelectFont(mine), mine);
    QCOMPARE(dc.SetTextAlign(TextAlign{}), TextAlign::FromCode(2));
    QCOMPARE(dc.SetMapping(Mapping::Pixels), Mapping::FineUnits);
  }

  void aPageDrawsItsItemsAndAnIndexOutsideTheDocumentNothing() {
    ItemDocument document;
    document.AddPage().Add(PrintItem::Line(200, 500, 2100));
    ItemPage& second = document.AddPage();
    second.Add(PrintItem::Line(200, 1000, 400));
    second.Add(PrintItem::Line(200, 2000, 400));
    for (int index : {-1, 0, 1, 2}) {
      QImage page = Page();
      {
        // The inner block ends the painter before the image is measured.
        QPainter painter(&page);
        DeviceContext dc(painter);
        DrawDocumentPage(dc, document, index);
      }
      const QRect ink = InkBox(page);
      if (index == 0) {
        QVERIFY(Near(ink.top(), 50) && ink.height() == 1);
      } else if (index == 1) {
        // The second page has lines at 100 and 200 mm, so one ink box spans both, and its width is
        // that of one line: 400 - 200 tenths, or 20 mm.
        QVERIFY2(Near(ink.top(), 100) && Near(ink.bottom(), 200) && Near(ink.width(), 20), qPrintable(Mm(ink.height())));
      } else {
        QVERIFY2(ink.isNull(), qPrintable(QString::number(index)));
      }
    }
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::ItemDrawingTest)
#include "item_drawing_test.moc"
