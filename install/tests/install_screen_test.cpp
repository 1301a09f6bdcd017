/*
 * Paints the launcher's picture into images in memory and checks pixels: the gradient's blue per
 * row, the title with its shadow, the title's font and the limits of the painted area. The title
 * tests tell white text from shadow by colour and compare the bounding boxes of the two, so they
 * do not depend on exact letter shapes. Images start out magenta, a colour the gradient never has,
 * so a pixel left unpainted cannot pass for gradient.
 */
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "install_screen.h"

namespace kelvaro {

namespace {

QImage PaintedScreen(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  PaintInstallScreen(painter, image.rect());
  return image;
}

// Title pixels: white has red in it, which the blue gradient never has; the
// shadow is dark where the gradient near the top is bright blue.
bool IsWhiteText(QRgb pixel) { return qRed(pixel) > 127; }
bool IsShadow(QRgb pixel) { return qRed(pixel) < 64 && qBlue(pixel) < 100; }

// The smallest rectangle around the matching pixels in the first `rows` rows, empty when none
// match. The limit matters for IsShadow: from row 312 on the gradient itself is darker than blue
// 100 (band 156, 255 - 156 = 99), while row 99 still has 206.
QRect BoundsOf(const QImage& image, bool (*belongs)(QRgb), int rows) {
  QRect bounds;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Uniting with an empty rectangle gives the other one, so the first match starts the bounds.
      if (belongs(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

}  // namespace

class InstallScreenTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs the test of the same name without "_data" once per row of this table.
  void theBlueDarkensByOneStepEveryTwoRowsAndStartsAgainPast512_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("blue");
    QTest::newRow("top") << 0 << 255;
    QTest::newRow("second row of the first band") << 1 << 255;
    QTest::newRow("second band") << 2 << 254;
    QTest::newRow("third band") << 5 << 253;
    QTest::newRow("last band before the wrap") << 510 << 0;
    QTest::newRow("still black") << 511 << 0;
    QTest::newRow("blue again") << 512 << 255;
    QTest::newRow("and darkening again") << 514 << 254;
    // Row 599 lies in band 299: 255 - 299 = -44, and & 0xFF makes that 212.
    QTest::newRow("bottom row") << 599 << 212;
  }
  void theBlueDarkensByOneStepEveryTwoRowsAndStartsAgainPast512() {
    QFETCH(int, row);
    QFETCH(int, blue);
    const QImage image = PaintedScreen({800, 600});
    for (const int x : {0, 799, 400}) {
      if (row < 80 && x < 400) continue;  // the title lies there
      QCOMPARE(image.pixel(x, row), qRgb(0, 0, blue));
    }
  }

  void theGradientCoversAnAreaOfOddHeightToItsLastRow() {
    const QImage image = PaintedScreen({123, 601});
    // Row 600 is the upper half of band 300, which is still begun because 600 < 601; 255 - 300 =
    // -45 wraps to 211.
    QCOMPARE(image.pixel(0, 600), qRgb(0, 0, 211));
    QCOMPARE(image.pixel(122, 600), qRgb(0, 0, 211));
  }

  void theTitleIsWhiteWithABlackShadowTwoPixelsToTheRightAndBelow() {
    const QImage image = PaintedScreen({800, 600});
    const QRect white = BoundsOf(image, IsWhiteText, 100);
    const QRect shadow = BoundsOf(image, IsShadow, 100);
    QVERIFY(!white.isEmpty());
    QVERIFY(!shadow.isEmpty());
    // The text starts at (10, 10); its cell is 50 pixels high.
    QVERIFY2(white.left() >= 10 && white.top() >= 10 && white.bottom() < 60, qPrintable(QDebug::toString(white)));
    QVERIFY2(white.width() > 200 && white.width() < 500, qPrintable(QDebug::toString(white)));
    QVERIFY(white.height() > 20);
    // The shadow is the same text, two pixels further.
    QVERIFY(std::abs(shadow.right() - (white.right() + 2)) <= 1);
    // One pixel of slack, since a soft edge pixel may pass one colour test and fail the other.
    QVERIFY(std::abs(shadow.bottom() - (white.bottom() + 2)) <= 1);
    QVERIFY(std::abs(shadow.left() - (white.left() + 2)) <= 1);
    QVERIFY(std::abs(shadow.top() - (white.top() + 2)) <= 1);
    // Under nearly every white pixel, two down and two right, lies text
    // again or its shadow.
    int whitePixels = 0;
    int shadowed = 0;
    for (int y = white.top(); y <= white.bottom(); ++y) {
      for (int x = white.left(); x <= white.right(); ++x) {
        if (!IsWhiteText(image.pixel(x, y))) continue;
        ++whitePixels;
        const QRgb below = image.pixel(x + 2, y + 2);
        // Any red counts too: the gradient has none, so it marks a soft edge of the white text.
        if (IsWhiteText(below) || IsShadow(below) || qRed(below) > 0) ++shadowed;
      }
    }
    QVERIFY(whitePixels > 500);
    QVERIFY2(shadowed >= whitePixels * 95 / 100, qPrintable(QStringLiteral("%1 of %2").arg(shadowed).arg(whitePixels)));
  }

  void theTitleLeavesTheGradientVisibleBetweenItsLetters() {
    const QImage image = PaintedScreen({800, 600});
    const QRect text = BoundsOf(image, IsWhiteText, 100) | BoundsOf(image, IsShadow, 100);
    int gradient = 0;
    for (int y = text.top(); y <= text.bottom(); ++y) {
      for (int x = text.left(); x <= text.right(); ++x) {
        // The area starts at row 0, so y / 2 is the band. A filled box behind the letters would
        // leave hardly any pixel of exactly this colour.
        if (image.pixel(x, y) == qRgb(0, 0, (255 - y / 2) & 0xFF)) ++gradient;
      }
    }
    QVERIFY2(gradient > text.width() * text.height() / 3, qPrintable(QString::number(gradient)));
  }

  void theTitleFontIsBoldItalicTimesNewRomanWithACellOf50Pixels() {
    const QFont font = InstallTitleFont();
    QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
    // QFont repeats what was asked for; QFontInfo describes the font the system matched to it,
    // which may be a substitute.
    const QFontInfo actual(font);
    QVERIFY(actual.bold());
    QVERIFY(actual.italic());
    QVERIFY(!actual.fixedPitch());
    QVERIFY(!font.underline());
    // InstallTitleFont rounds to a whole pixel size, so the cell may miss 50 slightly.
    QVERIFY2(std::abs(QFontMetrics(font).height() - 50) <= 1, qPrintable(QString::number(QFontMetrics(font).height())));
  }

  // Bands count from the top of the area, not of the image: row 120 is 70 rows below it, so band
  // 35 and blue 220; row 149 is 99 below, so band 49 and 206. The area's last column is 249 and
  // its last row 149, so column 250 and row 150 must stay magenta.
  void onlyTheGivenAreaIsPainted() {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    PaintInstallScreen(painter, QRect(100, 50, 150, 100));
    painter.end();
    QCOMPARE(image.pixel(99, 120), QColor(Qt::magenta).rgb());
    QCOMPARE(image.pixel(100, 120), qRgb(0, 0, 220));
    QCOMPARE(image.pixel(249, 149), qRgb(0, 0, 206));
    QCOMPARE(image.pixel(250, 149), QColor(Qt::magenta).rgb());
    QCOMPARE(image.pixel(249, 150), QColor(Qt::magenta).rgb());
  }
};

}  // namespace kelvaro

// Fonts need a GUI application object, which the guiless main would not create.
QTEST_MAIN(kelvaro::InstallScreenTest)
#include "install_screen_test.moc"
