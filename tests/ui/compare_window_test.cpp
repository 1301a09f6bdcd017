/*
 * Compares pictures of the player comparison window with text drawn alone on white at the place,
 * weight and color it should have. Seven made-up rows go through LayOutComparison into a table, a
 * window is built over it with fake services, and RenderImage gives the picture whose regions are
 * checked. Other tests cover scrolling, saving to a file and a table without rows. The last one
 * starts from the command table and looks at the window the command opens in an MDI area. The
 * chart face is substituted before any picture is drawn, so both sides of a comparison use the
 * same face.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "base/qt/svg_image.h"
#include "chart_pictures.h"
#include "charts/qt/compare_window.h"
#include "command_fixture.h"
#include "core/game_fixture.h"
#include "paint/canvas.h"
#include "paint/colors.h"
#include "shell/command_number.h"
#include "shell/command_table.h"

namespace kelvaro {

using testing::CommandFixture;
using testing::Drawn;
using testing::FakeServices;
using testing::SameInRegion;

namespace {

// With right alignment x is the right edge of the text, so a column's heading and its numbers
// share one x.
constexpr TextAlign kRightTop{HorizontalAlign::Right, VerticalAlign::Top};
constexpr TextAlign kLeftTop{HorizontalAlign::Left, VerticalAlign::Top};

// Two games per player: averages 180, 180, 150, then 160; player 4 has
// the fewest gutterballs per shot, player 2 the most.
std::vector<PlayerComparisonRow> SevenRows() {
  std::vector<PlayerComparisonRow> rows;
  for (int i = 0; i < 7; ++i) {
    PlayerStats s;
    s.games = 2;
    // Over two games 360 points average 180, 300 average 150 and 320 average 160.
    s.points = i < 2 ? 360 : i == 2 ? 300 : 320;
    // Max and min rise by one a row: row 0 has the lowest best game, 190, and row 6 the highest,
    // 196.
    s.maxScore = static_cast<std::int16_t>(190 + i);
    s.minScore = static_cast<std::int16_t>(140 + i);
    s.strikes = 5;
    s.strikeChances = 20;
    s.spares = 6;
    s.spareChances = 15;
    s.shots = 36;
    // Rows count from zero here. Over 36 shots, 1 gutterball is 2.78 percent, 9 are 25.00 and 4
    // are 11.11.
    s.gutterballs = i == 4 ? 1 : i == 2 ? 9 : 4;
    rows.push_back({"9403000" + std::to_string(i + 1), s});
  }
  return rows;
}

// The folder is declared before the tables, so it is made first and outlives them.
struct Table {
  testing::TempDir dir;
  PlayerTable players;
  ComparisonTable table;

  Table() {
    const char* names[][2] = {{"Anna", "Berger"}, {"Jan", "Cerny"}, {"Eva", "Dvorak"}, {"Petr", "Novak"},
                              {"Olga", "Marek"},  {"Ivan", "Horak"}, {"Lena", "Kral"}};
    for (int i = 0; i < 7; ++i)
      testing::AddPlayer(players, "9403000" + std::to_string(i + 1), names[i][0], names[i][1]);
    // The players carry the numbers 94030001 to 94030007 that SevenRows uses; a row finds its name
    // through that number.
    table = LayOutComparison(SevenRows(), players);
  }
};

Font TableFont(int weight) { return MakeFont(weight, 11, false, false, "BorlandTE"); }

// The text as the table should show it, alone on a white picture.
QImage Expected(QSize size, int x, int y, TextAlign align, const Font& font, QColor color, std::string_view text) {
  // The size must be that of the picture under test, as SameInRegion looks at the same rectangle
  // in both.
  return Drawn(size, kWhite, [&](DeviceContext& dc) {
    dc.SelectFont(font);
    dc.SetTextColor(color);
    dc.SetTextAlign(align);
    dc.TextOut(x, y, text);
  });
}

// The band of one row in one column, right of the vertical line.
QRect CellBand(int right, int y) { return QRect(right - 55, y, 58, 15); }

// InkBox counts from the top of the cut-out band, so the band's own top is added to get back to
// the picture's coordinates.
int InkTop(const QImage& image, const QRect& band) { return testing::InkBox(image.copy(band)).top() + band.top(); }

}  // namespace

// The tests share no objects: each builds its own table, services and window, so they can run
// alone or in any order.
class CompareWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::SubstituteChartFace(); }

  void marksTheBestInBoldMaroonAndTheWorstInBoldNavy() {
    Table t;
    FakeServices services;
    CompareWindow window(t.table, services);
    window.resize(640, 480);
    const QImage image = window.RenderImage();
    const QSize size = image.size();
    // Two players share the best average: both are marked.
    for (int row : {0, 1}) {
      const int y = ComparisonRowY(row);
      // For the column at 220 the band spans x 165 to 222, which keeps the vertical line at x 160
      // out of the comparison.
      QVERIFY2(SameInRegion(image, Expected(size, 220, y, kRightTop, TableFont(700), kMaroon, "180.00"), CellBand(220, y)),
               qPrintable(QString::number(row)));
    }
    const int worst = ComparisonRowY(2);
    QVERIFY(SameInRegion(image, Expected(size, 220, worst, kRightTop, TableFont(700), kNavy, "150.00"), CellBand(220, worst)));
    // 160 is neither the highest nor the lowest average, so it keeps normal weight and black.
    const int plain = ComparisonRowY(3);
    QVERIFY(SameInRegion(image, Expected(size, 220, plain, kRightTop, TableFont(400), kBlack, "160.00"), CellBand(220, plain)));
    // Gutterballs: fewer is better.
    const int fewest = ComparisonRowY(4);
    QVERIFY(SameInRegion(image, Expected(size, 575, fewest, kRightTop, TableFont(700), kMaroon, "2.78"), CellBand(575, fewest)));
    QVERIFY(SameInRegion(image, Expected(size, 575, worst, kRightTop, TableFont(700), kNavy, "25.00"), CellBand(575, worst)));
    // Max: the last row has the best game, the first the worst.
    QVERIFY(SameInRegion(image, Expected(size, 285, ComparisonRowY(6), kRightTop, TableFont(700), kMaroon, "196"),
                         CellBand(285, ComparisonRowY(6))));
    QVERIFY(SameInRegion(image, Expected(size, 285, ComparisonRowY(0), kRightTop, TableFont(700), kNavy, "190"),
                         CellBand(285, ComparisonRowY(0))));
  }

  void rowsStandInGroupsOfThree() {
    Table t;
    FakeServices services;
    CompareWindow window(t.table, services);
    window.resize(640, 480);
    const QImage image = window.RenderImage();
    // Rows are 15 pixels apart, with 7 more after each third row: 90 + 15 + 7 = 112 for the
    // fourth.
    const int expected[] = {60, 75, 90, 112};
    const char* names[] = {"A. Berger", "J. Cerny", "E. Dvorak", "P. Novak"};
    for (int row = 0; row < 4; ++row) {
      QCOMPARE(t.table.rows[row].y, expected[row]);
      const QImage alone = Expected(image.size(), 20, expected[row], kLeftTop, TableFont(700), kBlack, names[row]);
      // The band begins two pixels above the row, so that ink standing too high shows up in
      // InkTop. It ends at x 154, short of the vertical line.
      const QRect band(20, expected[row] - 2, 135, 16);
      QCOMPARE(InkTop(image, band), InkTop(alone, band));
      QVERIFY(SameInRegion(image, alone, band.adjusted(0, 2, 0, -2)));
    }
  }

  void drawsTheHeadingAndItsLines() {
    Table t;
    FakeServices services;
    CompareWindow window(t.table, services);
    window.resize(640, 480);
    const QImage image = window.RenderImage();
    QVERIFY(testing::AllColor(image, QRect(20, 45, 570, 1), kBlack));
    // The line covers x 20 to 589; the white pixel after it proves that it is not longer.
    QCOMPARE(image.pixelColor(590, 45), kWhite);
    // Seven rows fill two groups of three, so two gaps count: 60 + 105 + 14 = 179.
    QCOMPARE(t.table.lineBottom, 60 + 7 * 15 + 2 * 7);
    QVERIFY(testing::AllColor(image, QRect(160, 20, 1, t.table.lineBottom - 20), kBlack));
    QCOMPARE(image.pixelColor(160, t.table.lineBottom), kWhite);
    for (const ComparisonColumn& column : kComparisonColumnList) {
      const QImage heading = Expected(image.size(), column.x, 20, kRightTop, TableFont(700), kBlack, column.name);
      QVERIFY2(SameInRegion(image, heading, QRect(column.x - 30, 18, 31, 14)), column.name);
    }
  }

  void scrollsByFiftyPixelsOverAThirdOfTheRows() {
    Table t;
    FakeServices services;
    CompareWindow window(t.table, services);
    window.resize(640, 120);
    auto* bar = window.findChild<QScrollBar*>();
    QVERIFY(bar != nullptr);
    // Integer division: seven rows give positions 0 to 2.
    QCOMPARE(bar->maximum(), 7 / 3);
    window.ScrollTo(1);
    const QImage image = window.RenderImage();
    // One step moves the picture up by 50, so the fourth row goes from 112 to 62.
    const QImage alone = Expected(image.size(), 20, 112 - 50, kLeftTop, TableFont(700), kBlack, "P. Novak");
    QVERIFY(SameInRegion(image, alone, QRect(20, 62, 135, 15)));
    // A position beyond the end is held at the maximum, 2.
    window.ScrollTo(5);
    QCOMPARE(window.ScrollPosition(), 2);
    // Keys do not scroll.
    window.ScrollTo(0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the position can be read at once.
    QCoreApplication::sendEvent(&window, &press);
    QCOMPARE(window.ScrollPosition(), 0);
  }

  // Save as Image writes the heading and every row, also those below a
  // low window, whatever it shows at the moment.
  void savesTheWholeTable() {
    Table t;
    FakeServices services;
    CompareWindow window(t.table, services);
    window.resize(640, 120);
    // Scrolled by one step, a picture that followed the view would have its heading 50 pixels too
    // high.
    window.ScrollTo(1);
    QTemporaryDir dir;
    // The name is given without an extension; the file is then expected as table.png.
    services.SetNextSaveFileName(dir.filePath("table"));
    window.SaveAsImage();
    QCOMPARE(services.proposedNames.front(), QDir::current().filePath("Compare Players.png"));
    const QImage saved(dir.filePath("table.png"));
    // 179 + 10 = 189, more than the window's height of 120.
    QCOMPARE(saved.height(), t.table.lineBottom + 10);
    QCOMPARE(saved.width(), 610);
    const QImage heading = Expected(saved.size(), 220, 20, kRightTop, TableFont(700), kBlack, "Avg");
    QVERIFY(SameInRegion(saved, heading, QRect(180, 20, 41, 15)));
    // The seventh row stands below two gaps: 60 + 90 + 14 = 164.
    const int lastRow = 60 + 15 * 6 + 7 * 2;
    const QImage last = Expected(saved.size(), 20, lastRow, kLeftTop, TableFont(700), kBlack, "L. Kral");
    QVERIFY(SameInRegion(saved, last, QRect(20, lastRow, 135, 15)));
  }

  void withoutGamesShowsTheHeadingAndTheLines() {
    testing::TempDir dir;
    PlayerTable players;
    FakeServices services;
    CompareWindow window(LayOutComparison({}, players), services);
    window.resize(640, 480);
    const QImage image = window.RenderImage();
    QVERIFY(testing::AllColor(image, QRect(160, 20, 1, 40), kBlack));
    QCOMPARE(image.pixelColor(160, 60), kWhite);
    // Between the heading's line at 45 and the first row's place at 60, the vertical line is the
    // sole ink. The box is relative to the cut-out strip, hence its top of 0.
    QCOMPARE(testing::InkBox(image.copy(0, 46, image.width(), 14)), QRect(160, 0, 1, 14));
    QVERIFY(testing::InkBox(image.copy(0, 60, image.width(), image.height() - 60)).isNull());
  }

  void commandOpensTheTableMaximisedAfterTheWaitCursor() {
    CommandFixture f;
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    f.context.mdiArea = &area;
    f.AddPlayer("94030001", "Anna", "Berger");
    testing::AppendGame(f.games, testing::GameOf(testing::Frames("81", 10), "94030002"));
    testing::AppendGame(f.games, testing::GameOf(testing::Frames("X ", 9) + "XXX", "94030001"));
    FindCommand(kComparePlayers)(f.context);
    QCOMPARE(f.services.waits, 1);
    // A depth of zero after one wait means that the wait cursor was taken back.
    QCOMPARE(f.services.waitDepth, 0);
    const auto children = area.subWindowList();
    QCOMPARE(children.size(), 1);
    QVERIFY(children[0]->isMaximized());
    auto* window = qobject_cast<CompareWindow*>(children[0]->widget());
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Compare Players"));
    QCOMPARE(window->ClassName(), QStringLiteral("CompareWindow"));
    QCOMPARE(children[0]->windowIcon().pixmap(16).toImage(), SvgPixmap(kCompareWindowIcon, QSize(16, 16)).toImage());
    QCOMPARE(window->Table().rows.size(), std::size_t{2});
    // Player 94030002 has a game but no entry in the player table, so both parts of the name are
    // empty and the dot and space remain.
    QCOMPARE(window->Table().rows[0].name, ". ");
    QCOMPARE(window->Table().rows[1].name, "A. Berger");
    QCOMPARE(window->Table().rows[1].cells[4].text, "100.00");
    // Restored, it keeps a window's default size instead of a bare title bar.
    children[0]->showNormal();
    // The window was opened maximized, so its normal size shows up here for the first time.
    QCOMPARE(window->size(), QSize(CompareWindow::kWidth, CompareWindow::kHeight));
    QCOMPARE(children[0]->pos(), QPoint(0, 0));
  }
};

}  // namespace kelvaro

// QTEST_MAIN creates the application object, which must exist before any widget.
QTEST_MAIN(kelvaro::CompareWindowTest)
#include "compare_window_test.moc"
