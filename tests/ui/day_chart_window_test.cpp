/*
 * Checks the chart of a competition day by the pixels it draws and the texts laid out for it. Day
 * builds three players with hand-picked totals and lays them out as pages. Most of the drawing
 * tests give those pages to a DayChartWindow, render it to an image without showing it, and
 * compare colours at positions worked out from the totals. PageAlone draws a page with no window
 * around it, which gives the paging test its expected images. The command test starts from stored
 * games instead and follows them through the selection dialog to the windows that open.
 */
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QtTest>

#include "base/qt/svg_image.h"
#include "chart_pictures.h"
#include "charts/qt/day_chart_drawing.h"
#include "charts/qt/day_chart_window.h"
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

namespace {

// The average covers two games, so the points are twice the average: 172.5 gives 345. An average
// in halves keeps the product whole; a finer fraction would be cut off by the cast.
DayPlayerSummary Summary(const char* player, std::int16_t maximum, double average, std::int16_t minimum) {
  DayPlayerSummary s{.playerNumber = player, .games = 2, .maxScore = maximum, .minScore = minimum, .average = average};
  s.points = static_cast<std::int32_t>(average * 2);
  return s;
}

// Anna has earlier games; Jan bowled for the first time; Eva is the last
// page.
struct Day {
  // Declared first, so it is constructed before the tables and destroyed after them.
  testing::TempDir dir;
  PlayerTable players;
  DayChartData data;
  std::vector<DayChartPage> pages;

  // The totals are picked to give easy rates. Anna's 3 strikes in 12 chances are 25 %, her 4
  // spares in 8 are 50 %, and 80 frame pins over 10 frames are 8. First-shot pins are averaged
  // over the strike chances, not the frames: 96 / 12 is 8 this day and 90 / 12 is 7.5 before it.
  // Changing a number here moves the pixels that the tests expect.
  Day() {
    testing::AddPlayer(players, "a", "Anna", "Berger");
    testing::AddPlayer(players, "b", "Jan", "Cerny");
    testing::AddPlayer(players, "c", "Eva", "Dvorak");
    DayPlayerSummary anna = Summary("a", 180, 172.5, 165);
    anna.strikes = 3, anna.strikeChances = 12, anna.spares = 4, anna.spareChances = 8;
    anna.firstShotPins = 96, anna.framePins = 80, anna.frames = 10;
    DayPlayerSummary annaBefore = Summary("a", 200, 180, 160);
    annaBefore.strikes = 6, annaBefore.strikeChances = 12, annaBefore.spares = 2, annaBefore.spareChances = 8;
    annaBefore.firstShotPins = 90, annaBefore.framePins = 70, annaBefore.frames = 10;
    DayPlayerSummary jan = Summary("b", 150, 150, 150);
    jan.strikes = 2, jan.strikeChances = 10, jan.spares = 5, jan.spareChances = 8;
    jan.firstShotPins = 80, jan.framePins = 75, jan.frames = 10;
    DayPlayerSummary eva = Summary("c", 120, 110, 100);
    eva.strikeChances = 10, eva.spareChances = 10, eva.firstShotPins = 60, eva.framePins = 60, eva.frames = 10;
    data.dayTotals = {anna, jan, eva};
    // Same player order as the day totals. Jan and Eva get entries with nothing but their number,
    // which is how a player without earlier games is given to the layout. The pages come last
    // because they are laid out from the totals as they stand.
    data.priorTotals = {annaBefore, DayPlayerSummary{.playerNumber = "b"}, DayPlayerSummary{.playerNumber = "c"}};
    pages = LayOutDayChartPages(data, players);
  }
};

// Draws at the window's image size and on the same light gray as the window's background, so that
// the result can be compared with RenderImage pixel for pixel.
QImage PageAlone(QSize size, const DayChartPage& page) {
  return testing::Drawn(size, kLightGray, [&](DeviceContext& dc) { DrawDayChartPage(dc, QRect(QPoint(0, 0), size), page); });
}

// The colour of the pie at `radius` pixels from its centre, `degrees`
// counter-clockwise from 12 o'clock.
QColor PieColor(const QImage& image, QPoint centre, int radius, int degrees) {
  const double angle = degrees * M_PI / 180;
  return image.pixelColor(centre.x() - qRound(radius * std::sin(angle)), centre.y() - qRound(radius * std::cos(angle)));
}

// sendEvent delivers the key at once and straight to the window, so the window needs neither focus
// nor to be shown, and the page has already changed when this returns.
void PressKey(QWidget& window, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &press);
}

}  // namespace

class DayChartWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::SubstituteChartFace(); }

  void drawsTheBackgroundFramesAndHeadings() {
    Day day;
    FakeServices services;
    DayChartWindow window("95030001 - 12.03.1995", day.pages, services);
    // The window's own background is light gray, but the page paints panel gray over it right up
    // to the edges, as the two corner samples below show.
    QCOMPARE(window.palette().color(window.backgroundRole()), kLightGray);
    const QImage image = window.RenderImage();
    QCOMPARE(image.size(), QSize(620, 430));
    QCOMPARE(image.pixelColor(5, 50), kPanelGray);
    QCOMPARE(image.pixelColor(615, 425), kPanelGray);
    // Sunken frames: gray at the left and top, white at the right and bottom.
    QCOMPARE(image.pixelColor(10, 150), kGray);
    QCOMPARE(image.pixelColor(200, 70), kGray);
    QCOMPARE(image.pixelColor(430, 150), kWhite);
    QCOMPARE(image.pixelColor(200, 230), kWhite);
    QCOMPARE(image.pixelColor(450, 300), kGray);
    QCOMPARE(image.pixelColor(610, 300), kWhite);
    QCOMPARE(image.pixelColor(300, 420), kWhite);
    QVERIFY(HasInk(image, QRect(10, 250, 60, 16), kBlue, kPanelGray));    // "Strikes"
    QVERIFY(HasInk(image, QRect(106, 250, 60, 16), kGreen, kPanelGray));  // "Spares"
    QVERIFY(HasInk(image, QRect(150, 10, 200, 16), kNavy, kPanelGray));   // "Statistics for Anna Berger"
    QCOMPARE(day.pages[0].titleText, "Statistics for Anna Berger");
    QCOMPARE(day.pages[0].pageText, "Page 01/03");
  }

  void scoreBarsEndOnePixelPerPointFromTheirStart() {
    Day day;
    FakeServices services;
    DayChartWindow window("95030001 - 12.03.1995", day.pages, services);
    const QImage image = window.RenderImage();
    // Best games 200 and 180, averages 180 and 172.5 (172 pixels, the half
    // to even), worst games 160 and 165; the bars start at x 60.
    const struct {
      int top, priorEnd, dayEnd;
    } bars[] = {{80, 260, 240}, {130, 240, 232}, {180, 220, 225}};
    // Each pair is 20 rows of maroon for the earlier games with 20 rows of blue for this day
    // directly below. A best game of 200 fills x 60 to 259, so x 260 is the first gray pixel.
    for (const auto& bar : bars) {
      const int priorEnd = bar.priorEnd, dayEnd = bar.dayEnd;
      QVERIFY(AllColor(image, QRect(60, bar.top, priorEnd - 60, 20), kMaroon));
      QCOMPARE(image.pixelColor(priorEnd, bar.top + 10), kPanelGray);
      QVERIFY(AllColor(image, QRect(60, bar.top + 20, dayEnd - 60, 20), kBlue));
      QCOMPARE(image.pixelColor(dayEnd, bar.top + 30), kPanelGray);
      // The values 20 pixels after their bars.
      QVERIFY(HasInk(image, QRect(priorEnd + 20, bar.top + 5, 50, 15), kMaroon, kPanelGray));
      QVERIFY(HasInk(image, QRect(dayEnd + 20, bar.top + 25, 50, 15), kBlue, kPanelGray));
    }
    // The text keeps the exact average, although the bar beside it is rounded to 172 pixels.
    QCOMPARE(day.pages[0].scores[1].dayText, "172.50");
    QCOMPARE(day.pages[0].scores[1].priorText, "180.00");
  }

  // Strikes on the outer ring, spares on the inner disc, each from 12
  // o'clock counter-clockwise over its own rate; the rest gray.
  void piesShowEachRateOnItsOwnCircle() {
    Day day;
    FakeServices services;
    DayChartWindow window("95030001 - 12.03.1995", day.pages, services);
    const QImage image = window.RenderImage();
    // This day: 3 strikes in 12 chances, a blue quarter of the ring from 12
    // to 9 o'clock; 4 spares in 8 chances, the left half of the disc green.
    const QPoint thisDay(320, 345);
    // The outer circle has a radius of 50 and the inner one of 30, so radius 40 samples the ring
    // and radius 15 the disc. 3 of 12 is 90 degrees, and 80 and 100 lie on either side of that
    // edge; 4 of 8 is 180 degrees, tested at 170 and 190.
    QCOMPARE(PieColor(image, thisDay, 40, 10), kBlue);
    QCOMPARE(PieColor(image, thisDay, 40, 80), kBlue);
    QCOMPARE(PieColor(image, thisDay, 40, 100), kGray);
    QCOMPARE(PieColor(image, thisDay, 40, 270), kGray);
    QCOMPARE(PieColor(image, thisDay, 40, 350), kGray);
    QCOMPARE(PieColor(image, thisDay, 15, 10), kBrightGreen);
    QCOMPARE(PieColor(image, thisDay, 15, 170), kBrightGreen);
    QCOMPARE(PieColor(image, thisDay, 15, 190), kGray);
    QCOMPARE(PieColor(image, thisDay, 15, 350), kGray);
    QCOMPARE(image.pixelColor(thisDay.x(), thisDay.y() - 50), kBlack);  // outlines
    QCOMPARE(image.pixelColor(thisDay.x() - 30, thisDay.y()), kBlack);
    QVERIFY(HasInk(image, QRect(thisDay.x() - 25, thisDay.y() - 65, 50, 13), kBlue, kPanelGray));    // 25.00 above
    QVERIFY(HasInk(image, QRect(thisDay.x() - 25, thisDay.y() + 52, 50, 16), kGreen, kPanelGray));   // 50.00 below
    QVERIFY(!HasInk(image, QRect(thisDay.x() + 52, thisDay.y() - 20, 50, 40), kGreen, kPanelGray));  // nothing beside
    QCOMPARE(day.pages[0].dayPie->strikeText, "25.00");
    QCOMPARE(day.pages[0].dayPie->spareText, "50.00");
    // So far: 6 strikes in 12, the left half of the ring; 2 spares in 8,
    // the upper left quarter of the disc.
    const QPoint prior(120, 345);
    QCOMPARE(PieColor(image, prior, 40, 170), kBlue);
    QCOMPARE(PieColor(image, prior, 40, 190), kGray);
    QCOMPARE(PieColor(image, prior, 15, 80), kBrightGreen);
    QCOMPARE(PieColor(image, prior, 15, 100), kGray);
  }

  // 58.82 % strikes and 85.71 % spares add up to more than the circle;
  // each still covers its own share, and the labels stay apart.
  void ratesAddingUpToMoreThanTheWholeShowTruthfully() {
    Day day;
    // Works on copies of Anna's totals and page, replacing just the pie of this day.
    DayPlayerSummary strong = day.data.dayTotals[0];
    strong.strikes = 10, strong.strikeChances = 17, strong.spares = 6, strong.spareChances = 7;
    DayChartPage page = day.pages[0];
    page.dayPie = MakeRatePie({320, 345}, strong);
    const QImage image = PageAlone(QSize(620, 430), page);
    const QPoint centre(320, 345);
    // 10 of 17 is about 212 degrees, so 205 is still blue and 220 is gray. On the disc, 6 of 7 is
    // about 309 degrees, so 300 is green and 320 is gray.
    for (const int angle : {10, 90, 180, 205}) QCOMPARE(PieColor(image, centre, 40, angle), kBlue);
    for (const int angle : {220, 270, 350}) QCOMPARE(PieColor(image, centre, 40, angle), kGray);
    for (const int angle : {10, 90, 180, 270, 300}) QCOMPARE(PieColor(image, centre, 15, angle), kBrightGreen);
    QCOMPARE(PieColor(image, centre, 15, 320), kGray);
    // The labels, centred above and below the pie.
    const QRect above(centre.x() - 40, centre.y() - 70, 80, 19), below(centre.x() - 40, centre.y() + 52, 80, 19);
    QVERIFY(HasInk(image, above, kBlue, kPanelGray));
    QVERIFY(HasInk(image, below, kGreen, kPanelGray));
    for (const QRect& label : {above, below}) {
      // InkBox answers in the coordinates of the cut-out, so the box is moved back to page
      // coordinates before its middle is compared with the pie's. The strips stop short of the
      // pie's outline, which would otherwise count as ink.
      const QRect ink = testing::InkBox(image.copy(label), kPanelGray).translated(label.topLeft());
      QVERIFY2(std::abs(ink.center().x() - centre.x()) <= 3, qPrintable(QString::number(ink.center().x())));
    }
  }

  void noSoFarPieAndFirstShotBarsAtX460WithoutEarlierGames() {
    Day day;
    FakeServices services;
    DayChartWindow window("95030001 - 12.03.1995", day.pages, services);
    // Turns to Jan's page, the one without earlier games.
    PressKey(window, Qt::Key_PageDown);
    QCOMPARE(window.Page(), std::size_t{1});
    const QImage image = window.RenderImage();
    // The square spans 50 pixels to each side of the earlier pie's centre at (120, 345), so even
    // an outline left behind would show.
    QVERIFY(AllColor(image, QRect(70, 295, 101, 101), kPanelGray));
    // Straight down is 180 degrees; Jan's 5 spares in 8 reach 225, so this point of the disc is
    // green.
    QCOMPARE(image.pixelColor(320, 345 + 25), kBrightGreen);  // this day's pie
    // 80 pins in 10 first shots: 8 pins, 200 pixels, from x 460 + 20.
    QVERIFY(AllColor(image, QRect(480, 190, 20, 200), kBlue));
    QCOMPARE(image.pixelColor(480, 189), kPanelGray);
    QCOMPARE(image.pixelColor(500, 300), kPanelGray);
    QCOMPARE(image.pixelColor(479, 300), kPanelGray);
    // No earlier minimum: a line at the bars' start and the text "0".
    QCOMPARE(image.pixelColor(60, 190), kMaroon);
    QCOMPARE(image.pixelColor(61, 190), kPanelGray);
    QVERIFY(HasInk(image, QRect(80, 185, 20, 15), kMaroon, kPanelGray));
  }

  void pinBarsStandTwentyFivePixelsPerPin() {
    Day day;
    FakeServices services;
    DayChartWindow window("95030001 - 12.03.1995", day.pages, services);
    const QImage image = window.RenderImage();
    // First shots: 7.5 pins so far (188 pixels, the half to even), 8 this day.
    QVERIFY(AllColor(image, QRect(470, 390 - 188, 20, 188), kMaroon));
    // Bars stand on y 390, with row 389 as their lowest. 188 pixels reach up to row 202, which
    // leaves row 201 gray.
    QCOMPARE(image.pixelColor(480, 390 - 189), kPanelGray);
    QVERIFY(AllColor(image, QRect(490, 190, 20, 200), kBlue));
    QCOMPARE(image.pixelColor(500, 189), kPanelGray);
    QCOMPARE(image.pixelColor(469, 300), kPanelGray);
    QCOMPARE(image.pixelColor(510, 300), kPanelGray);
    // Frame pins: 7 so far, 8 this day.
    QVERIFY(AllColor(image, QRect(540, 390 - 175, 20, 175), kMaroon));
    QVERIFY(AllColor(image, QRect(560, 190, 20, 200), kBlue));
    QCOMPARE(image.pixelColor(550, 390 - 176), kPanelGray);
    QCOMPARE(image.pixelColor(570, 390), kPanelGray);
    // The values above the bars, running upwards.
    QVERIFY(HasInk(image, QRect(470, 120, 20, 80), kMaroon, kPanelGray));
    // The searched strip ends at row 189, just above the bar's top at 190, and the value is navy
    // while its bar is blue.
    QVERIFY(HasInk(image, QRect(490, 110, 20, 80), kNavy, kPanelGray));
  }

  void pageKeysWrapAround() {
    Day day;
    FakeServices services;
    DayChartWindow window("95030001 - 12.03.1995", day.pages, services);
    PressKey(window, Qt::Key_PageUp);
    QCOMPARE(window.Page(), std::size_t{2});
    QImage image = window.RenderImage();
    // Equality over the whole image also shows that nothing of the page drawn before remains.
    QCOMPARE(image, PageAlone(image.size(), day.pages[2]));
    QCOMPARE(day.pages[2].pageText, "Page 03/03");
    PressKey(window, Qt::Key_PageDown);
    QCOMPARE(window.Page(), std::size_t{0});
    QCOMPARE(window.RenderImage(), PageAlone(image.size(), day.pages[0]));
    // The arrow key must leave the page as it is.
    PressKey(window, Qt::Key_Down);
    QCOMPARE(window.Page(), std::size_t{0});
  }

  void dayWithoutGamesShowsItsText() {
    FakeServices services;
    DayChartWindow window("95030001 - 12.03.1995", {}, services);
    // With no pages there is nothing to wrap around to, and the page number has to stay 0.
    PressKey(window, Qt::Key_PageUp);
    PressKey(window, Qt::Key_PageDown);
    QCOMPARE(window.Page(), std::size_t{0});
    const QImage image = window.RenderImage();
    const QImage text = testing::Drawn(image.size(), kLightGray, [&](DeviceContext& dc) {
      dc.SetBackgroundColor(kPanelGray);
      // The pen has the brush's colour, so the outline merges with the filling and the whole image
      // turns panel gray.
      dc.SelectPen(Pen{kPanelGray, 1});
      dc.SelectBrush(MakeBrush(kPanelGray, BrushStyle::Solid));
      dc.Rectangle(0, 0, image.width(), image.height());
      dc.SelectFont(MakeFont(400, 16, false, false, "BorlandTE"));
      dc.TextOut(10, 10, kNoGamesText);
    });
    QCOMPARE(image, text);
    // Without this, two images that both lack the text would pass as equal.
    QVERIFY(!testing::InkBox(image, kPanelGray).isNull());
  }

  void commandOpensOneChartPerChosenDay() {
    CommandFixture f;
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    f.context.mdiArea = &area;
    f.AddPlayer("94030001", "Anna", "Berger");
    f.AddCompDay("95030001", "05.03.1995");
    f.AddCompDay("95030002", "12.03.1995");
    testing::AppendGame(f.games, testing::GameOf(testing::Frames("81", 10), "94030001", "95030001"));
    testing::AppendGame(f.games, testing::GameOf(testing::Frames("72", 10), "94030001", "95030002"));
    // This player number is not in the player table, yet its game still brings a second page for
    // the day, which the page count below relies on.
    testing::AppendGame(f.games, testing::GameOf(testing::Frames("63", 10), "94030002", "95030002"));
    // The answer to the dialog is queued before the command runs, because the command asks for the
    // days while it is running.
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Competition Day"));
      testing::Control<QListWidget>(&dialog, select_dialog::kList)->selectAll();
      testing::Click(&dialog, kOk);
    });
    CompDayChartCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    // Creation order makes the first child the first chosen day. The window opened last is
    // maximized and the one before it is minimized.
    const auto children = area.subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(children.size(), 2);
    QVERIFY(children[0]->isMinimized());
    QVERIFY(children[1]->isMaximized());
    QCOMPARE(children[0]->widget()->windowTitle(), QStringLiteral("95030001 - 05.03.1995"));
    QCOMPARE(children[1]->widget()->windowTitle(), QStringLiteral("95030002 - 12.03.1995"));
    auto* window = qobject_cast<DayChartWindow*>(children[1]->widget());
    QVERIFY(window != nullptr);
    QCOMPARE(window->ClassName(), QStringLiteral("SCompDayWindow"));
    // Icons are compared as rendered 16-pixel images, since QIcon has no comparison of its own.
    for (QMdiSubWindow* child : children)
      QCOMPARE(child->windowIcon().pixmap(16).toImage(), SvgPixmap(kSCompDayWindowIcon, QSize(16, 16)).toImage());
    QCOMPARE(window->PageCount(), std::size_t{2});
    QVERIFY(window->findChild<QScrollBar*>() == nullptr);
  }
};

}  // namespace kelvaro

// Supplies main with a QApplication and runs the private slots as tests. The moc include must
// follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(kelvaro::DayChartWindowTest)
#include "day_chart_window_test.moc"
