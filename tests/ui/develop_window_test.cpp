/*
 * Checks the curves of a player's development over several dates, along with the dialog that a
 * double click opens and the command that creates the windows. PointOf and ElevenPoints make data
 * whose scale and positions can be worked out by hand, and the drawing tests compare the rendered
 * image with them. A ScriptedRunner takes the place of the user: a test queues what to do with the
 * next dialog, then triggers it, and afterwards checks how many dialogs ran. Mouse tests show the
 * window and wait until it is exposed, while pure drawing tests render it unseen.
 */
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "base/qt/svg_image.h"
#include "chart_pictures.h"
#include "charts/qt/develop_window.h"
#include "charts/qt/point_dialog.h"
#include "charts/qt/point_dialog_controls.h"
#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "dialogs/qt/select_dialog_controls.h"
#include "paint/canvas.h"
#include "paint/colors.h"

namespace kelvaro {

using testing::AllColor;
using testing::CommandFixture;
using testing::FakeServices;
using testing::HasColor;
using testing::HasInk;
using testing::ScriptedRunner;
using testing::Text;

namespace {

constexpr int kX0 = DevelopmentChart::kLeft;

// With one game per date, the points equal the average. The strikes equal the day and the chances
// are ten times that, so the count tells the points apart while the rate stays at 10 %; spares
// stay at 2 in 8, or 25 %. The arguments run maximum, minimum, average. The day must not be 0, or
// there would be no strike chances.
DevelopmentPoint PointOf(int day, int maximum, int minimum, int average) {
  DevelopmentPoint point;
  point.dateText = (day < 10 ? "0" : "") + std::to_string(day) + ".03.1995";
  point.stats.games = 1;
  point.stats.points = average;
  point.stats.maxScore = static_cast<std::int16_t>(maximum);
  point.stats.minScore = static_cast<std::int16_t>(minimum);
  point.stats.strikes = day;
  point.stats.strikeChances = 10 * day;
  point.stats.spares = 2;
  point.stats.spareChances = 8;
  return point;
}

// Eleven points: after a low first point the best game is 225, the worst
// 75 and the average 150, until a best game of 290 at the last point makes
// the top of the scale 300. Each value v lies at y = 300 - v * 200 / 300.
DevelopmentData ElevenPoints() {
  // One low point, nine equal ones and one with the high best game. The low start keeps the up to
  // date average away from the plain average for the rest of the chart, so the two curves can be
  // told apart.
  std::vector<DevelopmentPoint> points{PointOf(1, 80, 40, 60)};
  for (int day = 2; day <= 10; ++day) points.push_back(PointOf(day, 225, 75, 150));
  points.push_back(PointOf(11, 290, 75, 150));
  return DevelopmentData("95030001", std::move(points));
}

// Whether the column at x holds the colour within one pixel of y.
bool CurveAt(const QImage& image, int x, int y, QColor color) { return HasColor(image, QRect(x, y - 1, 1, 3), color); }

}  // namespace

class DevelopWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::SubstituteChartFace(); }

  void drawsTheBoxAndTheAxes() {
    FakeServices services;
    ScriptedRunner runner;
    DevelopWindow window("95030001 - Anna", ElevenPoints(), services, runner);
    const QImage image = window.RenderImage();
    // The three interior samples include the pixels just inside the lower right and upper left
    // corners, which pins down the box together with the border checks.
    QCOMPARE(image.pixelColor(100, 120), kLightGray);
    QCOMPARE(image.pixelColor(579, 299), kLightGray);
    QCOMPARE(image.pixelColor(41, 101), kLightGray);
    QCOMPARE(image.pixelColor(300, 100), kBlack);  // top border
    QCOMPARE(image.pixelColor(580, 200), kBlack);  // right border
    // One pixel further out is white again, so the border is a single pixel wide.
    QCOMPARE(image.pixelColor(581, 200), kWhite);
    QCOMPARE(image.pixelColor(300, 99), kWhite);
    // The y axis with its arrowhead up to y 85 (below y 240 the curves
    // start on it), the x axis.
    QVERIFY(AllColor(image, QRect(kX0, 85, 1, 155), kBlack));
    QCOMPARE(image.pixelColor(kX0, 84), kWhite);
    QVERIFY(AllColor(image, QRect(kX0, 300, 540, 1), kBlack));
    QVERIFY(HasColor(image, QRect(kX0 - 3, 86, 2, 9), kBlack));
    // Ticks on the y axis every 50 pixels, their labels right of x 33.
    for (int y : {100, 150, 200, 250}) {
      // The tick covers five pixels left of the axis, the axis itself and four to its right. With
      // a top of 300, the ticks at 100, 150, 200 and 250 stand for 300, 225, 150 and 75.
      QVERIFY(AllColor(image, QRect(kX0 - 5, y, 10, 1), kBlack));
      // The cut-out ends before the tick begins, so any ink in it belongs to the label.
      const QRect label = testing::InkBox(image.copy(0, y - 10, kX0 - 6, 14));
      QVERIFY2(!label.isNull() && label.right() <= kX0 - 7, qPrintable(QString::number(y)));
    }
    // A tick at each point's x across the x axis, the label below it.
    for (int i = 0; i < 11; ++i) {
      // Eleven points leave ten gaps in 540 pixels, hence a step of 54.
      const int x = kX0 + 54 * i;
      QCOMPARE(image.pixelColor(x, 302), kBlack);
      QVERIFY(!testing::InkBox(image.copy(x - 12, 305, 13, 60)).isNull());
    }
    // Title and legend above the box.
    QVERIFY(!testing::InkBox(image.copy(kX0, 40, 200, 12)).isNull());
    QVERIFY(HasInk(image, QRect(kX0, 64, 60, 12), kGreen, kWhite));
    QVERIFY(HasInk(image, QRect(kX0 + 100, 64, 60, 12), kRed, kWhite));
    QVERIFY(HasInk(image, QRect(kX0 + 200, 64, 60, 12), kBlue, kWhite));
    // Guards against a legend entry in the colour of its neighbour.
    QVERIFY(!HasInk(image, QRect(kX0 + 200, 64, 60, 12), kRed, kWhite));
  }

  void drawsTheFourCurvesScaledToTheTopOfTheScale() {
    FakeServices services;
    ScriptedRunner runner;
    DevelopWindow window("95030001 - Anna", ElevenPoints(), services, runner);
    QCOMPARE(window.Chart()->maxv, 300);
    QCOMPARE(window.Chart()->axisTexts[0], "300");
    // The axis texts run from the top down: index 0 is the top of the scale and index 3 the lowest
    // tick.
    QCOMPARE(window.Chart()->axisTexts[3], "75");
    const QImage image = window.RenderImage();
    // The sixth point lies inside the stretch of equal values, so the best, worst and average
    // curves are level here and a slope cannot shift them.
    const int x = kX0 + 54 * 5;
    QVERIFY(CurveAt(image, x, 150, kGreen));  // best game 225
    QVERIFY(CurveAt(image, x, 200, kBlue));   // average 150
    QVERIFY(CurveAt(image, x, 250, kRed));    // worst game 75
    // Up to date average (60 + 5 * 150) / 6 = 135, drawn two pixels wide.
    QVERIFY(AllColor(image, QRect(x, 209, 1, 2), kBlack) || AllColor(image, QRect(x, 210, 1, 2), kBlack));
    // Not at one pixel per point, where the best game would lie at y 75.
    QVERIFY(!CurveAt(image, x, 75, kGreen));
    // The first point's values: 80, 40, 60 and its own average 60.
    QVERIFY(CurveAt(image, kX0, ValueY(80, 300), kGreen));
    // 40 of 300 is about 27 pixels above the x axis, so this curve starts near y 273; 60 of 300 is
    // 40 pixels, which gives y 260.
    QVERIFY(CurveAt(image, kX0, ValueY(40, 300), kRed));
    QVERIFY(CurveAt(image, kX0, ValueY(60, 300), kBlack));
    // The last point's best game of 290.
    // (A line leaves out its last point.)
    QVERIFY(CurveAt(image, kX0 + 539, ValueY(290, 300), kGreen));
  }

  void staysSharpOnAHighDensityScreen() {
    FakeServices services;
    ScriptedRunner runner;
    DevelopWindow window("95030001 - Anna", ElevenPoints(), services, runner);
    const QImage image = window.RenderImage(2.0);
    // At twice the density, the border at y 100 becomes rows 200 and 201, and x 600 is the former
    // x 300. Rows 199 and 202 must have their plain colours; a picture merely enlarged with
    // smoothing would blend them.
    QCOMPARE(image.pixelColor(600, 199), kWhite);
    QCOMPARE(image.pixelColor(600, 200), kBlack);
    QCOMPARE(image.pixelColor(600, 201), kBlack);
    QCOMPARE(image.pixelColor(600, 202), kLightGray);
  }

  void doubleClickShowsThePointAtOrRightOfIt() {
    FakeServices services;
    ScriptedRunner runner;
    DevelopWindow window("95030001 - Anna", ElevenPoints(), services, runner);
    window.show();
    // The mouse events below go to a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.Chart()->pointStep, 54);
    // Queued before the click, since the dialog runs while the click is being handled. Pixel 100
    // lies between the points at 54 and 108, so the right one is taken, which is 03.03. Its 3
    // strikes in 30 chances give 10.00.
    runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, point_dialog::kDate), QStringLiteral("03.03.95"));
      QCOMPARE(Text(&dialog, point_dialog::kGames), QStringLiteral("1"));
      QCOMPARE(Text(&dialog, point_dialog::kMaximum), QStringLiteral("225"));
      QCOMPARE(Text(&dialog, point_dialog::kMinimum), QStringLiteral("75"));
      QCOMPARE(Text(&dialog, point_dialog::kAverage), QStringLiteral("150.00"));
      QCOMPARE(Text(&dialog, point_dialog::kStrikes), QStringLiteral("3"));
      QCOMPARE(Text(&dialog, point_dialog::kSpares), QStringLiteral("2"));
      QCOMPARE(Text(&dialog, point_dialog::kStrikeRate), QStringLiteral("10.00"));
      QCOMPARE(Text(&dialog, point_dialog::kSpareRate), QStringLiteral("25.00"));
      testing::Click(&dialog, kOk);
    });
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(kX0 + 100, 200));
    runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, point_dialog::kDate), QStringLiteral("02.03.95"));
      testing::Click(&dialog, kOk);
    });
    // Pixel 10 lies between the first point at 0 and the second at 54, so the second is shown.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(kX0 + 10, 200));
    runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, point_dialog::kDate), QStringLiteral("01.03.95"));
      testing::Click(&dialog, kOk);
    });
    // A click just left of the first point still finds that point.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(kX0 - 1, 200));
    QCOMPARE(runner.runs, 3);
    QVERIFY(runner.AllPlayed());
  }

  void doubleClickBeyondThePointsOpensNothing() {
    FakeServices services;
    ScriptedRunner runner;
    DevelopWindow window("95030001 - Anna", ElevenPoints(), services, runner);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Ten steps of 54 make 540, and a click there already counts as beyond the points.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(kX0 + 540, 200));  // right of the last point
    // The same place opens a dialog with the left button in the test above, so here the button
    // alone makes the difference.
    QTest::mouseDClick(&window, Qt::RightButton, {}, QPoint(kX0 + 100, 200));
    QCOMPARE(runner.runs, 0);
  }

  // A player with one date, or none, gets a short note in the middle of
  // the chart's place instead of a blank window.
  void fewerThanTwoPointsShowANoteAndOpenNothing_data() {
    // Qt Test runs the test once for each row added here. The column names must match those that
    // QFETCH reads, and so must their types.
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("note");
    QTest::newRow("one date") << 1 << "One date only: the chart needs two.";
    QTest::newRow("no games") << 0 << "No games: the chart needs two dates.";
  }
  void fewerThanTwoPointsShowANoteAndOpenNothing() {
    QFETCH(int, points);
    QFETCH(QString, note);
    FakeServices services;
    ScriptedRunner runner;
    std::vector<DevelopmentPoint> dates;
    if (points == 1) dates.push_back(PointOf(1, 200, 100, 150));
    DevelopWindow window("95030001 - Anna", DevelopmentData("95030001", std::move(dates)), services, runner);
    // Without two dates there is no chart at all, so callers have to test for it before using it.
    QVERIFY(!window.Chart());
    const QImage image = window.RenderImage();
    const QImage expected = testing::Drawn(image.size(), kWhite, [&](DeviceContext& dc) {
      dc.SelectFont(MakeFont(400, 16, false, false, "BorlandTE"));
      // The text is centred on kX0 + 270, half of the box's 540 pixels, and y 200 is its baseline,
      // not its top.
      dc.SetTextAlign({HorizontalAlign::Center, VerticalAlign::Baseline});
      dc.TextOut(kX0 + 270, 200, note.toStdString());
    });
    QCOMPARE(image, expected);
    // Centred on the chart's box, and nothing else.
    const QRect ink = testing::InkBox(image);
    QVERIFY(!ink.isNull());
    QVERIFY(std::abs(ink.center().x() - (kX0 + 270)) <= 2);
    // The limits leave room for one line of 16-pixel text around the baseline at 200, so a frame
    // or an axis drawn as well would break them.
    QVERIFY(ink.top() > 180 && ink.bottom() < 206);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(kX0 + 10, 200));
    QCOMPARE(runner.runs, 0);
  }

  void keysAreTakenAndChangeNothing() {
    FakeServices services;
    ScriptedRunner runner;
    DevelopWindow window("95030001 - Anna", ElevenPoints(), services, runner);
    const QImage before = window.RenderImage();
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_A}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      // A new key event starts out accepted. Ignoring it first means that the check below passes
      // because the window accepted it.
      press.ignore();
      QCoreApplication::sendEvent(&window, &press);
      QVERIFY(press.isAccepted());
    }
    QCOMPARE(window.RenderImage(), before);
    QCOMPARE(window.ScrollPosition(), 0);
  }

  void pointDialogLaysOutItsFigures() {
    // The figures are in the order date, games, maximum, minimum, average, strikes, spares, strike
    // rate, spare rate, and are already formatted as text.
    PointFigures figures{"03.03.95", "4", "225", "75", "150.00", "3", "2", "10.00", "25.00"};
    PointDialog dialog(figures);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Competionday Info"));
    QCOMPARE(ControlId(&dialog), point_dialog::kDialog);
    const struct {
      int id;
      Qt::Alignment horizontal;
    } fields[] = {{point_dialog::kDate, Qt::AlignHCenter},   {point_dialog::kGames, Qt::AlignHCenter},
                  {point_dialog::kMaximum, Qt::AlignRight},  {point_dialog::kMinimum, Qt::AlignRight},
                  {point_dialog::kAverage, Qt::AlignRight},  {point_dialog::kStrikes, Qt::AlignLeft},
                  {point_dialog::kSpares, Qt::AlignLeft},    {point_dialog::kStrikeRate, Qt::AlignRight},
                  {point_dialog::kSpareRate, Qt::AlignRight}};
    for (const auto& field : fields) {
      auto* label = testing::Control<QLabel>(&dialog, field.id);
      // The mask drops the vertical part of the alignment, which this test leaves open.
      QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, field.horizontal);
    }
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      // Fixed captions have the control id 0, which separates them from the value fields. They are
      // sorted below so that the order in which the dialog creates them does not matter.
      if (ControlId(label) == 0) labels << label->text();
    }
    labels.sort();
    QCOMPARE(labels, (QStringList{"%", "%", "Avg", "Date", "Games :", "Max", "Min", "Spares", "Strikes"}));
    auto* ok = testing::Control<QPushButton>(&dialog, kOk);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // Shown without exec, the dialog does not block, and the click can be sent from here.
    dialog.show();
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  void commandOpensOneWindowPerChosenPlayer() {
    CommandFixture f;
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    f.context.mdiArea = &area;
    f.AddPlayer("94030001", "Anna", "Berger");
    f.AddPlayer("94030002", "Jan", "Cerny");
    f.AddPlayer("94030003", "Eva", "Dvorak");
    f.AddCompDay("95030001", "05.03.1995");
    f.AddCompDay("95030002", "12.03.1995");
    // Two games each for Anna and Eva and none for Jan, whose window must open all the same, with
    // no points.
    for (const char* day : {"95030001", "95030002"}) {
      for (const char* player : {"94030001", "94030003"})
        testing::AppendGame(f.games, testing::GameOf(testing::Frames("81", 10), player, day));
    }
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Player"));
      testing::Control<QListWidget>(&dialog, select_dialog::kList)->selectAll();
      testing::Click(&dialog, kOk);
    });
    PlayerDevelopmentCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    const auto children = area.subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(children.size(), 3);
    // The windows opened earlier are minimized and the last one is maximized.
    QVERIFY(children[0]->isMinimized());
    QVERIFY(children[1]->isMinimized());
    QVERIFY(children[2]->isMaximized());
    QCOMPARE(children[0]->widget()->windowTitle(), QStringLiteral("94030001 - Anna"));
    QCOMPARE(children[1]->widget()->windowTitle(), QStringLiteral("94030002 - Jan"));
    QCOMPARE(children[2]->widget()->windowTitle(), QStringLiteral("94030003 - Eva"));
    auto* first = qobject_cast<DevelopWindow*>(children[0]->widget());
    QVERIFY(first != nullptr);
    QCOMPARE(first->ClassName(), QStringLiteral("DevelopWindow"));
    for (QMdiSubWindow* child : children)
      QCOMPARE(child->windowIcon().pixmap(16).toImage(), SvgPixmap(kDevelopWindowIcon, QSize(16, 16)).toImage());
    QCOMPARE(first->Data().Count(), std::size_t{2});
    // Two dates are just enough for a chart.
    QVERIFY(first->Chart().has_value());
    QCOMPARE(qobject_cast<DevelopWindow*>(children[1]->widget())->Data().Count(), std::size_t{0});
    // A scroll bar with nothing to scroll.
    auto* bar = first->findChild<QScrollBar*>();
    QVERIFY(bar != nullptr);
    QCOMPARE(bar->maximum(), 0);
    // Restored, a window has its size of 610 by 450 at the top left.
    children[2]->showNormal();
    // Measured on the widget inside, so the frame and title bar of the subwindow do not count.
    QCOMPARE(children[2]->widget()->size(), QSize(610, 450));
    QCOMPARE(children[2]->pos(), QPoint(0, 0));
  }

  void cancelledSelectionOpensNothing() {
    CommandFixture f;
    QMdiArea area;
    f.context.mdiArea = &area;
    f.AddPlayer("94030001", "Anna", "Berger");
    // Cancelling must end the command before it creates any window, although there is a player to
    // choose.
    f.runner.Then([](QDialog& dialog) { testing::Click(&dialog, kCancel); });
    PlayerDevelopmentCommand(f.context, f.runner);
    QVERIFY(area.subWindowList().isEmpty());
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::DevelopWindowTest)
#include "develop_window_test.moc"
