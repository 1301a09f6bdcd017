/*
 * Checks where and how a device context writes text: placement by alignment, cell height per face,
 * background cell, upward text, Windows characters and high-dpi images. Most tests write one
 * string at a fixed point of a fresh canvas and compare the ink's bounds with that point, allowing
 * a few pixels for the gaps between glyphs and their cell. Others examine the font descriptions
 * and the Qt fonts made from them without drawing. The chart face has to be substituted before the
 * first test, and the expected families must be installed.
 */
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>

#include "paint/canvas.h"
#include "paint/colors.h"
#include "paint/device_context.h"

namespace kelvaro {

using testing::Canvas;
using testing::CountPixels;
using testing::InkBox;

namespace {

// The centre of the 300 by 200 canvas, so text running left, right, up or down from it has room
// before the edge would cut it off and falsify the ink box.
constexpr int kX = 150;
constexpr int kY = 100;

// Paints one text at (kX, kY) on a fresh canvas and gives the canvas back.
QImage Written(const Font& font, TextAlign align, std::string_view text,
               BackgroundMode mode = BackgroundMode::Transparent, QColor fill = Qt::white) {
  QImage image = Canvas(300, 200, fill);
  QPainter painter(&image);
  DeviceContext dc(painter);
  dc.SelectFont(font);
  dc.SetTextAlign(align);
  dc.SetBackgroundMode(mode);
  // Set in transparent mode too, where it must have no effect: one red pixel then shows that the
  // cell was filled.
  dc.SetBackgroundColor(kRed);
  dc.TextOut(kX, kY, text);
  return image;
}

}  // namespace

class TextOutTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this once before the other slots. Without the substitution the tests that use
  // "BorlandTE" would depend on whichever fallback the system picks.
  void initTestCase() { testing::SubstituteChartFace(); }

  void alignmentPlacesTheTextAroundItsPoint_data() {
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    // Nine rows, one for each pair of alignments. The numbers 0 to 2 are later cast to the enums,
    // so the three enumerators of each must have these values; another value would match no case
    // and leave that direction unchecked.
    for (int h = 0; h < 3; ++h) {
      for (int v = 0; v < 3; ++v) {
        QTest::addRow("h%d v%d", h, v) << h << v;
      }
    }
  }
  void alignmentPlacesTheTextAroundItsPoint() {
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    const TextAlign align{static_cast<HorizontalAlign>(horizontal),
                          static_cast<VerticalAlign>(vertical)};
    // Capitals only: the ink ends on the base line.
    const QRect ink = InkBox(Written(MakeFont(400, 20, false, false, "BorlandTE"), align, "HIH"));
    // Without ink the box is null and its coordinates mean nothing, so this comes before the
    // bounds.
    QVERIFY(!ink.isNull());
    QVERIFY(ink.width() > 20);
    switch (align.horizontal) {
      case HorizontalAlign::Left:
        // The ink may start up to 3 pixels after the point because a glyph has blank space on its
        // left within its cell.
        QVERIFY2(ink.left() >= kX - 1 && ink.left() <= kX + 3, qPrintable(QString::number(ink.left())));
        break;
      case HorizontalAlign::Center:
        QVERIFY2(std::abs(ink.center().x() - kX) <= 2, qPrintable(QString::number(ink.center().x())));
        break;
      case HorizontalAlign::Right:
        // The text's advance ends at the point, so the ink stops at it or a few pixels before.
        QVERIFY2(ink.right() <= kX && ink.right() >= kX - 4, qPrintable(QString::number(ink.right())));
        break;
    }
    switch (align.vertical) {
      case VerticalAlign::Top:  // the cell's top, above the capitals
        // The point marks the top of the cell. Capitals are lower than the ascent, so their ink
        // starts 1 to 7 pixels further down.
        QVERIFY2(ink.top() >= kY + 1 && ink.top() <= kY + 7, qPrintable(QString::number(ink.top())));
        break;
      case VerticalAlign::Baseline:
        QVERIFY2(ink.bottom() >= kY - 2 && ink.bottom() <= kY, qPrintable(QString::number(ink.bottom())));
        // The capitals must also rise well above the base line, which rules out a text hanging
        // from it.
        QVERIFY(ink.top() < kY - 10);
        break;
      case VerticalAlign::Bottom:  // the cell's bottom, below the descent
        // "HIH" has no descenders, so the 3 to 7 rows between ink and point are the cell's empty
        // descent.
        QVERIFY2(ink.bottom() >= kY - 7 && ink.bottom() <= kY - 3, qPrintable(QString::number(ink.bottom())));
        break;
    }
  }

  void numericAlignmentsOfThePagePlans_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    using H = HorizontalAlign;
    using V = VerticalAlign;
    // The codes are the Windows text alignment flags, added together: 30 is 6 + 24 and 26 is 2 +
    // 24. Centre (6) contains the bit of right (2), and base line (24) that of bottom (8), so each
    // pair of bits has to be decoded as a whole; testing bit 2 alone would turn centre into right.
    QTest::newRow("left/top") << 0 << int(H::Left) << int(V::Top);
    QTest::newRow("right") << 2 << int(H::Right) << int(V::Top);
    QTest::newRow("centre") << 6 << int(H::Center) << int(V::Top);
    QTest::newRow("bottom") << 8 << int(H::Left) << int(V::Bottom);
    QTest::newRow("base line") << 24 << int(H::Left) << int(V::Baseline);
    QTest::newRow("centre and base line") << 30 << int(H::Center) << int(V::Baseline);
    QTest::newRow("right and base line") << 26 << int(H::Right) << int(V::Baseline);
    QTest::newRow("update-position bit ignored") << 1 << int(H::Left) << int(V::Top);
  }
  void numericAlignmentsOfThePagePlans() {
    QFETCH(int, code);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    const TextAlign expected{static_cast<HorizontalAlign>(horizontal),
                             static_cast<VerticalAlign>(vertical)};
    QCOMPARE(TextAlign::FromCode(code), expected);
  }

  void cellHeightMatchesForEveryFace_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("height");
    // The family column holds the font that must really be found, not the name asked for, so these
    // rows need the DejaVu and Liberation fonts on the machine.
    for (int height : {11, 16, 17, 20, 43}) {
      QTest::addRow("BorlandTE %d", height) << "BorlandTE" << "DejaVu Sans" << height;
      QTest::addRow("Times %d", height) << "Times New Roman" << "Liberation Serif" << height;
      QTest::addRow("Courier %d", height) << "Courier New" << "Liberation Mono" << height;
    }
  }
  void cellHeightMatchesForEveryFace() {
    QFETCH(QString, face);
    QFETCH(QString, family);
    QFETCH(int, height);
    const QImage image = Canvas(10, 10);
    for (int weight : {400, 700}) {
      // The height asked for is that of the cell, ascent plus descent, and not the em size that
      // Qt's pixel size sets; QtFont has to choose a size that makes up for the difference in each
      // face. One pixel of rounding is allowed.
      const QFont font = QtFont(MakeFont(weight, height, false, false, face.toStdString()), height, image);
      // QFontInfo reports the font in use after matching, while the QFont would just repeat the
      // requested name.
      QCOMPARE(QFontInfo(font).family(), family);
      const QFontMetricsF metrics(font, &image);
      QVERIFY2(std::abs(metrics.ascent() + metrics.descent() - height) <= 1.0,
               qPrintable(QString::number(metrics.ascent() + metrics.descent())));
    }
  }

  void opaqueBackgroundFillsTheCell() {
    const QImage image = Written(MakeFont(400, 20, false, false, "Times New Roman"),
                                 TextAlign{}, "Kelvaro", BackgroundMode::Opaque, kYellow);
    // Measured against the yellow canvas, both the red cell and the black glyphs count as ink, so
    // the box is that of the cell.
    const QRect cell = InkBox(image, kYellow);
    QCOMPARE(cell.topLeft(), QPoint(kX, kY));
    QVERIFY2(std::abs(cell.height() - 20) <= 1, qPrintable(QString::number(cell.height())));
    QVERIFY(cell.width() > 40);
    // The cell's corners lie outside every glyph.
    QCOMPARE(image.pixelColor(cell.topLeft()), kRed);
    QCOMPARE(image.pixelColor(cell.bottomRight()), kRed);
  }

  void transparentBackgroundLeavesTheCellUntouched() {
    const QImage image = Written(MakeFont(400, 20, false, false, "Times New Roman"),
                                 TextAlign{}, "Kelvaro", BackgroundMode::Transparent, kYellow);
    QCOMPARE(CountPixels(image, kRed), 0);
    // The cell's top left corner, which the opaque test finds red.
    QCOMPARE(image.pixelColor(kX, kY), kYellow);
    QVERIFY(!InkBox(image, kYellow).isNull());
  }

  void textIsAntialiased() {
    const QImage image = Written(MakeFont(400, 20, false, false, "BorlandTE"), TextAlign{}, "Kelvaro");
    const QRect ink = InkBox(image);
    const int black = CountPixels(image, kBlack);
    int inked = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
      for (int x = ink.left(); x <= ink.right(); ++x) inked += image.pixelColor(x, y) != Qt::white;
    }
    // Smoothed edges give pixels between black and white. Without them each inked pixel would be
    // black and both counts equal.
    QVERIFY(inked > black);
  }

  void textRunsUpwards_data() {
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<bool>("aboveThePoint");
    // The x-axis labels of the development chart hang below their tick; the
    // labels of the pin bars stand on the bar.
    QTest::newRow("right/base line") << int(HorizontalAlign::Right) << int(VerticalAlign::Baseline) << false;
    // Upward text starts at the bottom, so left alignment puts its start on the point and the text
    // rises from there; right alignment puts its end there, and the text lies below.
    QTest::newRow("left/bottom") << int(HorizontalAlign::Left) << int(VerticalAlign::Bottom) << true;
    QTest::newRow("left/base line") << int(HorizontalAlign::Left) << int(VerticalAlign::Baseline) << true;
  }
  void textRunsUpwards() {
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(bool, aboveThePoint);
    const TextAlign align{static_cast<HorizontalAlign>(horizontal),
                          static_cast<VerticalAlign>(vertical)};
    const QRect ink = InkBox(Written(MakeVerticalFont(400, 17, false, false, "Courier New"), align, "12.34"));
    // Text running across would be wider than high, so the proportion alone proves the turn.
    QVERIFY(ink.height() > 3 * ink.width());
    // The glyphs stand on a vertical base line with their tops to the left.
    QVERIFY2(ink.right() <= kX + 1, qPrintable(QString::number(ink.right())));
    // The base line or cell bottom is at x = 150 and the cell is 17 high, which now counts to the
    // left: the ink must stay at or right of 133.
    QVERIFY(ink.left() >= kX - 17);
    if (aboveThePoint) {
      QVERIFY2(ink.bottom() <= kY && ink.bottom() >= kY - 4, qPrintable(QString::number(ink.bottom())));
    } else {
      QVERIFY2(ink.top() >= kY && ink.top() <= kY + 4, qPrintable(QString::number(ink.top())));
    }
  }

  void windowsTextIsConverted() {
    const Font font = MakeFont(400, 20, false, false, "Times New Roman");
    // In Windows-1252 0xFC is u with diaeresis and 0x80 the euro sign. The euro tells this code
    // page from Latin-1, where 0x80 is a control character. The base line alignment is needed
    // because drawText below takes its point on the base line.
    const QImage drawn = Written(font, {HorizontalAlign::Left, VerticalAlign::Baseline}, "M\xFCller \x80");
    QImage expected = Canvas(300, 200);
    QPainter painter(&expected);
    painter.setFont(QtFont(font, 20, expected));
    painter.drawText(QPointF(kX, kY), QString::fromUtf8("Müller €"));
    painter.end();
    // Every pixel has to agree, so the font, the position and the smoothing must match besides the
    // characters.
    QCOMPARE(drawn, expected);
  }

  void faceNamesAreCutAtThirtyOneCharacters() {
    const std::string longName(40, 'F');
    // A Windows font description has room for 32 characters of face name, the last being the
    // terminating zero; of 40 letters 31 remain.
    QCOMPARE(MakeFont(400, 10, false, false, longName).face, QString(31, 'F'));
    QCOMPARE(MakeFont(700, 10, true, true, "Courier New").face, QString("Courier New"));
    QVERIFY(MakeVerticalFont(400, 10, false, false, "Courier New").upwards);
    QVERIFY(!MakeFont(400, 10, false, false, "Courier New").upwards);
  }

  void weightItalicAndUnderlineReachTheQtFont() {
    const QImage image = Canvas(10, 10);
    const QFont bold = QtFont(MakeFont(700, 20, true, true, "Times New Roman"), 20, image);
    QCOMPARE(bold.weight(), QFont::Bold);
    QVERIFY(bold.italic());
    QVERIFY(bold.underline());
    const QFont normal = QtFont(MakeFont(400, 20, false, false, "Times New Roman"), 20, image);
    QCOMPARE(normal.weight(), QFont::Normal);
    QVERIFY(!normal.italic());
    QVERIFY(!normal.underline());
  }

  void highDpiTextKeepsItsSizeInDeviceIndependentPixels() {
    QImage image = Canvas(600, 400);
    image.setDevicePixelRatio(2);
    {
      QPainter painter(&image);
      DeviceContext dc(painter);
      dc.SelectFont(MakeFont(400, 20, false, false, "BorlandTE"));
      dc.SetBackgroundColor(kRed);
      // The mode is left at its opaque default, so the red cell is what gets measured. The point
      // (10, 10) becomes device pixel (20, 20) and the height of 20 becomes 40, with the usual
      // tolerance of one doubled as well.
      dc.TextOut(10, 10, "Kelvaro");
    }
    const QRect cell = InkBox(image);
    QCOMPARE(cell.topLeft(), QPoint(20, 20));
    QVERIFY2(std::abs(cell.height() - 40) <= 2, qPrintable(QString::number(cell.height())));
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::TextOutTest)
#include "text_out_test.moc"
