/*
 * Draws boxes, lines, frames and pies through a device context on small images and checks single
 * pixels, pixel counts and ink bounds. The expected results follow the Windows GDI conventions:
 * right and bottom edges are left out, a line omits its end point, and pies run counter-clockwise
 * between two radials. Further tests cover the context's state, where selecting a value hands back
 * the previous one, and its manners towards the painter it borrows, whose own transform, pen and
 * brush must survive it. Most drawings go through one helper that runs a callback on a fresh
 * canvas; tests that need the painter itself set it up by hand.
 */
#include <QPainter>
#include <QtTest>
#include <array>
#include <functional>

#include "paint/canvas.h"
#include "paint/chart_primitives.h"
#include "paint/colors.h"

namespace kelvaro {

using testing::Canvas;
using testing::CountPixels;
using testing::InkBox;

namespace {

// Paints on a fresh 200×200 canvas through a device context.
QImage Painted(const std::function<void(DeviceContext&)>& draw, QColor fill = Qt::white) {
  // The callback receives a context in its starting state, so a test that selects no pen draws
  // with the thin black one. The fill matters when white itself has to be seen, as in the sunken
  // frame.
  QImage image = Canvas(200, 200, fill);
  QPainter painter(&image);
  DeviceContext dc(painter);
  draw(dc);
  return image;
}

// The box of the circle of radius 50 around (100, 100), as the rate pies use.
void PieAround(DeviceContext& dc, QPoint from, QPoint to) {
  // The two points give directions from the centre (100, 100), and the slice runs
  // counter-clockwise from the first to the second. Swapping them yields the complementary slice.
  dc.Pie(50, 50, 150, 150, from.x(), from.y(), to.x(), to.y());
}

// Y grows downwards, so twelve o'clock has the smaller y. The first three points lie on the circle
// and serve as radials. The other four are probes, one per quarter, about 28 pixels from the
// centre: well inside the radius of 50 and clear of the outlines.
constexpr QPoint kTwelve{100, 50};
constexpr QPoint kNine{50, 100};
constexpr QPoint kSix{100, 150};
constexpr QPoint kUpperLeft{80, 80};
constexpr QPoint kUpperRight{120, 80};
constexpr QPoint kLowerLeft{80, 120};
constexpr QPoint kLowerRight{120, 120};

}  // namespace

class ShapesTest : public QObject {
  Q_OBJECT
 private slots:
  void aNewContextStartsWithTheClassicState() {
    QImage image = Canvas(10, 10);
    QPainter painter(&image);
    DeviceContext dc(painter);
    // Each call selects a new value just to learn the old one, so this reads the defaults without
    // getters. A second call on the same setting would return the value chosen here.
    QCOMPARE(dc.SelectPen(Pen{kRed, 2}), (Pen{kBlack, 0}));
    QCOMPARE(dc.SelectBrush(MakeBrush(kRed, BrushStyle::Hollow)), MakeBrush(kWhite, BrushStyle::Solid));
    QCOMPARE(dc.SetTextColor(kNavy), kBlack);
    QCOMPARE(dc.SetTextAlign({HorizontalAlign::Right, VerticalAlign::Bottom}), TextAlign{});
    QCOMPARE(dc.SetBackgroundMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
    QCOMPARE(dc.SetBackgroundColor(kPanelGray), kWhite);
    QCOMPARE(dc.SetMapping(Mapping::FineUnits), Mapping::Pixels);
    const Font font = dc.SelectFont(MakeFont(700, 20, false, false, "Courier New"));
    QCOMPARE(font.height, 16);
    QCOMPARE(font.weight, 400);
    QVERIFY(!font.upwards);
  }

  void everySetterGivesBackWhatWasSetBefore() {
    QImage image = Canvas(10, 10);
    QPainter painter(&image);
    DeviceContext dc(painter);
    // The values set first differ from the defaults, so a setter that returned the default instead
    // of the last value would fail.
    dc.SelectPen(Pen{kRed, 2});
    QCOMPARE(dc.SelectPen(Pen{kBlue, 1}), (Pen{kRed, 2}));
    dc.SelectBrush(MakeBrush(kYellow, BrushStyle::Solid));
    QCOMPARE(dc.SelectBrush(Brush{}), MakeBrush(kYellow, BrushStyle::Solid));
    const Font courier = MakeFont(700, 20, false, false, "Courier New");
    dc.SelectFont(courier);
    QCOMPARE(dc.SelectFont(MakeVerticalFont(400, 11, false, false, "Times New Roman")), courier);
    dc.SetTextColor(kMaroon);
    QCOMPARE(dc.SetTextColor(kBlack), kMaroon);
    dc.SetTextAlign(TextAlign::FromCode(30));
    QCOMPARE(dc.SetTextAlign({}), TextAlign::FromCode(30));
    dc.SetMapping(Mapping::CoarseUnits);
    QCOMPARE(dc.SetMapping(Mapping::Pixels), Mapping::CoarseUnits);
  }

  void fillBoxLeavesOutTheRightAndBottomEdges() {
    const QImage image = Painted([](DeviceContext& dc) { FillBox(dc, 10, 20, 30, 25, kNavy); });
    // From 10 to 30 covers columns 10 to 29, and from 20 to 25 rows 20 to 24: 20 by 5 pixels. The
    // count then shows that the box is solid and has no outline in another colour.
    QCOMPARE(InkBox(image), QRect(10, 20, 20, 5));
    QCOMPARE(CountPixels(image, kNavy), 20 * 5);
  }

  void fillingAnEmptyOrInvertedBoxDrawsNothing() {
    const QImage image = Painted([](DeviceContext& dc) {
      // Zero width, then corners in reverse order, then a proper box with a hollow brush. Unlike
      // Rectangle, a fill does not swap reversed corners.
      FillBox(dc, 10, 10, 10, 30, kNavy);
      FillBox(dc, 30, 30, 20, 20, kNavy);
      dc.FillRect(40, 40, 60, 60, MakeBrush(kNavy, BrushStyle::Hollow));
    });
    QVERIFY(InkBox(image).isNull());
  }

  void rectangleIsOutlinedWithThePenAndFilledWithTheBrush() {
    const QImage image = Painted([](DeviceContext& dc) {
      dc.SelectBrush(MakeBrush(kYellow, BrushStyle::Solid));
      // The right and bottom are left out, so the outline runs through columns 10 and 50 and rows
      // 20 and 49. Inside remain columns 11 to 49 and rows 21 to 48, the 39 by 28 yellow pixels
      // counted below.
      dc.Rectangle(10, 20, 51, 50);
    });
    QCOMPARE(InkBox(image), QRect(QPoint(10, 20), QPoint(50, 49)));
    for (QPoint edge : {QPoint(10, 30), QPoint(50, 30), QPoint(30, 20), QPoint(30, 49)}) {
      QCOMPARE(image.pixelColor(edge), kBlack);
    }
    QCOMPARE(image.pixelColor(11, 21), kYellow);
    QCOMPARE(image.pixelColor(49, 48), kYellow);
    QCOMPARE(CountPixels(image, kYellow), 39 * 28);
  }

  void rectangleTakesItsCornersInEitherOrder() {
    const auto draw = [](int left, int top, int right, int bottom) {
      return Painted([=](DeviceContext& dc) { dc.Rectangle(left, top, right, bottom); });
    };
    // Compares whole images, so outline and fill must both match, including which edges are left
    // out after the corners are swapped.
    QCOMPARE(draw(51, 50, 10, 20), draw(10, 20, 51, 50));
  }

  void hollowBrushLeavesTheInsideAlone() {
    const QImage image = Painted(
        [](DeviceContext& dc) {
          dc.SelectBrush(MakeBrush(kRed, BrushStyle::Hollow));
          dc.Rectangle(10, 10, 40, 40);
        },
        kYellow);
    // The canvas is yellow so that an inside painted white would show as well as one painted in
    // the brush's red.
    QCOMPARE(image.pixelColor(25, 25), kYellow);
    QCOMPARE(image.pixelColor(10, 25), kBlack);
    QCOMPARE(CountPixels(image, kRed), 0);
  }

  void linesLeaveOutTheirEndPoint() {
    const QImage image = Painted([](DeviceContext& dc) {
      DrawLine(dc, 10, 10, 20, 10);
      dc.MoveTo(30, 10);
      dc.LineTo(30, 20);
      dc.LineTo(40, 20);  // continues from the current position
    });
    QCOMPARE(image.pixelColor(10, 10), kBlack);
    QCOMPARE(image.pixelColor(19, 10), kBlack);
    QCOMPARE(image.pixelColor(20, 10), kWhite);
    QCOMPARE(image.pixelColor(30, 19), kBlack);
    QCOMPARE(image.pixelColor(30, 20), kBlack);  // the start of the second segment
    QCOMPARE(image.pixelColor(39, 20), kBlack);
    QCOMPARE(image.pixelColor(40, 20), kWhite);
    // Three strokes of 10 pixels each. The corner (30, 20) is left out by the first LineTo and
    // drawn by the second, so it counts once; including end points would give more than 30.
    QCOMPARE(CountPixels(image, kBlack), 10 + 10 + 10);
  }

  void colorLinePutsThePreviousPenBack() {
    const QImage image = Painted([](DeviceContext& dc) {
      // A pen of width 3 makes its return visible: the red line is one row thick, while the line
      // after it covers rows 29 to 31 in blue again.
      dc.SelectPen(Pen{kBlue, 3});
      DrawColorLine(dc, 10, 10, 50, 10, kRed);
      DrawLine(dc, 10, 30, 50, 30);
    });
    QCOMPARE(image.pixelColor(30, 10), kRed);
    QCOMPARE(image.pixelColor(30, 9), kWhite);
    QCOMPARE(image.pixelColor(30, 11), kWhite);
    QCOMPARE(image.pixelColor(30, 29), kBlue);
    QCOMPARE(image.pixelColor(30, 30), kBlue);
    QCOMPARE(image.pixelColor(30, 31), kBlue);
  }

  void polylineUsesThePenWidth() {
    const std::array<QPoint, 3> points{QPoint(10, 50), QPoint(60, 50), QPoint(110, 100)};
    const QImage image = Painted([&](DeviceContext& dc) {
      dc.SelectPen(Pen{kBlack, 2});
      dc.Polyline(points);
    });
    int thickness = 0;
    // Column 35 crosses the level first segment, so the black pixels in rows 45 to 54 are the
    // stroke's thickness.
    for (int y = 45; y < 55; ++y) thickness += image.pixelColor(35, y) == kBlack;
    QCOMPARE(thickness, 2);
    // Halfway along the second segment, which falls from (60, 50) to (110, 100).
    QCOMPARE(image.pixelColor(85, 75), kBlack);
    // The last point is at x = 110; one more column is allowed for the pen's width, and a cap
    // reaching further would fail.
    QVERIFY(InkBox(image).right() <= 111);
  }

  void sunkenFrameIsGrayAboveAndLeftWhiteBelowAndRight() {
    const QImage image =
        Painted([](DeviceContext& dc) { DrawSunkenFrame(dc, 10, 70, 150, 130); }, kPanelGray);
    // Here the right and bottom coordinates are themselves painted, unlike those of Rectangle. The
    // left column is gray down to its lowest corner and the right column white up to its top one,
    // so the order in which the sides are drawn matters at these two corners.
    QCOMPARE(image.pixelColor(10, 90), kGray);
    QCOMPARE(image.pixelColor(50, 70), kGray);
    QCOMPARE(image.pixelColor(10, 70), kGray);
    QCOMPARE(image.pixelColor(10, 130), kGray);
    QCOMPARE(image.pixelColor(150, 90), kWhite);
    QCOMPARE(image.pixelColor(50, 130), kWhite);
    QCOMPARE(image.pixelColor(150, 70), kWhite);
    QCOMPARE(image.pixelColor(150, 130), kWhite);
    QCOMPARE(image.pixelColor(11, 71), kPanelGray);
    QCOMPARE(InkBox(image, kPanelGray), QRect(QPoint(10, 70), QPoint(150, 130)));
  }

  void quarterPieFromTwelveCounterClockwiseIsTheUpperLeft() {
    const QImage image = Painted([](DeviceContext& dc) {
      dc.SelectBrush(MakeBrush(kBlue, BrushStyle::Solid));
      PieAround(dc, kTwelve, kNine);
    });
    QCOMPARE(image.pixelColor(kUpperLeft), kBlue);
    QCOMPARE(image.pixelColor(kUpperRight), kWhite);
    QCOMPARE(image.pixelColor(kLowerLeft), kWhite);
    QCOMPARE(image.pixelColor(kLowerRight), kWhite);
    // The box reaches column 100 and row 100 because the outline follows both radials to the
    // centre; the blue area alone would not have to touch them.
    QCOMPARE(InkBox(image), QRect(QPoint(50, 50), QPoint(100, 100)));
  }

  void equalRadialsGiveTheWholeCircle() {
    const QImage image = Painted([](DeviceContext& dc) {
      dc.SelectBrush(MakeBrush(kBlue, BrushStyle::Solid));
      // Equal radials could also mean an empty slice. The full circle is what a rate of 100 %
      // needs, where start and end meet.
      PieAround(dc, kTwelve, kTwelve);
    });
    for (QPoint inside : {kUpperLeft, kUpperRight, kLowerLeft, kLowerRight}) {
      QCOMPARE(image.pixelColor(inside), kBlue);
    }
    // 45 pixels across and 45 up from the centre make a distance of about 64, beyond the radius of
    // 50.
    QCOMPARE(image.pixelColor(55, 55), kWhite);  // outside the circle, inside its box
    // Columns and rows 50 to 149: the box's right and bottom edges at 150 are left out.
    QCOMPARE(InkBox(image), QRect(50, 50, 100, 100));
  }

  void radialsOfOneDirectionAtDifferentPointsAreEqual() {
    const QImage image = Painted([](DeviceContext& dc) {
      dc.SelectBrush(MakeBrush(kBlue, BrushStyle::Solid));
      // (100, 0) and (100, 60) both lie straight above the centre, one outside the circle and one
      // inside. Comparing the points instead of their directions would miss that they are equal.
      dc.Pie(50, 50, 150, 150, 100, 0, 100, 60);
    });
    QCOMPARE(image.pixelColor(kLowerRight), kBlue);
  }

  void nearlyEqualRadialsStayASlice() {
    // From 12 o'clock a hair counter-clockwise: a sliver, not a circle; the
    // other way round, all but that sliver.
    const QPoint hairLeft{99, 50};
    const QImage sliver = Painted([&](DeviceContext& dc) {
      dc.SelectBrush(MakeBrush(kBlue, BrushStyle::Solid));
      PieAround(dc, kTwelve, hairLeft);
    });
    // One pixel aside at a height of 50 is about 1.1 degrees, a sector of some 25 pixels, and the
    // black outline takes part of them. A circle would have thousands.
    QVERIFY(CountPixels(sliver, kBlue) < 20);
    QCOMPARE(sliver.pixelColor(kLowerRight), kWhite);
    const QImage rest = Painted([&](DeviceContext& dc) {
      dc.SelectBrush(MakeBrush(kBlue, BrushStyle::Solid));
      PieAround(dc, hairLeft, kTwelve);
    });
    for (QPoint inside : {kUpperLeft, kUpperRight, kLowerLeft, kLowerRight}) {
      QCOMPARE(rest.pixelColor(inside), kBlue);
    }
  }

  void laterSlicesCoverAFullCircle() {
    // A strike rate of 100 % and a spare rate of 50 %: the strike slice is
    // the whole circle, the spare slice covers the left half from 12 to
    // 6 o'clock and the rest slice from there round to just past 12 o'clock.
    const QImage image = Painted([](DeviceContext& dc) {
      dc.SelectBrush(MakeBrush(kBlue, BrushStyle::Solid));
      PieAround(dc, kTwelve, kTwelve);
      dc.SelectBrush(MakeBrush(kBrightGreen, BrushStyle::Solid));
      PieAround(dc, kTwelve, kSix);
      dc.SelectBrush(MakeBrush(kGray, BrushStyle::Solid));
      PieAround(dc, kSix, QPoint(99, 50));
    });
    // No blue may show through, even along the seams. Drawing order matters here: the circle comes
    // first and each later slice paints over it, the last one overlapping the green by the sliver
    // up to (99, 50).
    QCOMPARE(CountPixels(image, kBlue), 0);
    QCOMPARE(image.pixelColor(kUpperLeft), kBrightGreen);
    QCOMPARE(image.pixelColor(kLowerLeft), kBrightGreen);
    QCOMPARE(image.pixelColor(kUpperRight), kGray);
    QCOMPARE(image.pixelColor(kLowerRight), kGray);
  }

  void thePaintersOwnTransformStaysUnderneath() {
    QImage image = Canvas(100, 100);
    QPainter painter(&image);
    // Row 100 in the context's coordinates lands on image row 100 - 90 = 10. A context that
    // replaced the transform instead of adding to it would draw outside the 100-pixel image.
    painter.translate(0, -90);  // a window scrolled down by one unit
    {
      DeviceContext dc(painter);
      FillBox(dc, 10, 100, 20, 110, kNavy);
    }
    // The painter lives outside the block, so it has to be ended by hand before the image is read,
    // and after the context, which gives the painter its state back on leaving the block.
    painter.end();
    QCOMPARE(InkBox(image), QRect(10, 10, 10, 10));
  }

  void thePainterIsGivenBackAsItWas() {
    QImage image = Canvas(100, 100);
    QPainter painter(&image);
    // Pen, brush and transform are set to values the context does not use itself, and the block
    // changes all three; the comparisons after it show what is restored when the context is
    // destroyed.
    painter.setPen(QPen(kMaroon, 5));
    painter.setBrush(kGreen);
    painter.translate(3, 4);
    {
      DeviceContext dc(painter);
      dc.SetMapping(Mapping::FineUnits);
      dc.SelectPen(Pen{kRed, 1});
      dc.SelectBrush(MakeBrush(kBlue, BrushStyle::Solid));
      dc.Rectangle(0, 0, 10, 10);
      dc.TextOut(0, 0, "x");
    }
    QCOMPARE(painter.pen(), QPen(kMaroon, 5));
    QCOMPARE(painter.brush(), QBrush(kGreen));
    QCOMPARE(painter.worldTransform(), QTransform::fromTranslate(3, 4));
  }

  void highDpiShapesKeepTheirSizeInDeviceIndependentPixels() {
    QImage image = Canvas(200, 200);
    image.setDevicePixelRatio(2);
    {
      QPainter painter(&image);
      DeviceContext dc(painter);
      FillBox(dc, 10, 10, 20, 20, kNavy);
      DrawLine(dc, 10, 50, 40, 50);
    }
    // Ten units at a ratio of 2 are 20 device pixels, from 20 to 39 each way, which is why (40,
    // 40) is still white. The pixel checks use device coordinates, not the drawing's.
    QCOMPARE(CountPixels(image, kNavy), 20 * 20);
    QCOMPARE(image.pixelColor(20, 20), kNavy);
    QCOMPARE(image.pixelColor(40, 40), kWhite);
    // The thinnest pen is one device-independent pixel: two rows here.
    QCOMPARE(image.pixelColor(40, 100), kBlack);
    QCOMPARE(image.pixelColor(40, 101), kBlack);
    QCOMPARE(image.pixelColor(40, 102), kWhite);
    QCOMPARE(image.pixelColor(40, 99), kWhite);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::ShapesTest)
#include "shapes_test.moc"
