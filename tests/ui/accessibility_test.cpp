// The drawing windows are not blank to assistive technology: through
// QAccessible each is a chart with a name and a description, in words, of
// what it draws, from the same data as the drawing.
#include <QtTest>

#include <QAccessible>

#include "charts/qt/comp_day_window.h"
#include "charts/qt/compare_window.h"
#include "charts/qt/day_chart_window.h"
#include "charts/qt/develop_window.h"
#include "day_games_fixture.h"

namespace kelvaro {

using testing::DayGamesFixture;
using testing::kOpenGame;
using testing::kPerfectGame;
using testing::kSpareGame;

namespace {

// Ten frames of 8 and a miss: 80, with ten gutterballs.
const std::string kGutterGame = testing::Frames("8-", 10);

// Anna bowls 300 and 190 on the day, Karl 80; Anna 190 again a week later.
struct League : DayGamesFixture {
  League() {
    AddGame(kPerfectGame, kAnna, "1");
    AddGame(kGutterGame, kKarl, "1");
    AddGame(kSpareGame, kAnna, "2");
    AddGame(kSpareGame, kAnna, "1", kOtherDay);
  }
};

QAccessibleInterface* Accessible(QWidget& window) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
  [&] {
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Chart);
  }();
  return accessible;
}

QString Description(QWidget& window) { return Accessible(window)->text(QAccessible::Description); }

// The lines of the text in the order given, each found after the one
// before it.
bool InOrder(const QString& text, const QStringList& parts) {
  qsizetype at = 0;
  for (const QString& part : parts) {
    at = text.indexOf(part, at);
    if (at < 0) return false;
    at += part.size();
  }
  return true;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void theGamesWindowTellsTheDayAndThePlayersTotals() {
    League f;
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    QCOMPARE(Accessible(window)->text(QAccessible::Name), QString("Games of competition day 95030001 (05.03.1995)"));
    const QString text = Description(window);
    QVERIFY2(InOrder(text, {"3 games in 2 rounds.",
                            "Anna Berger: 2 games, 490 pins, average 245.00, best game 300, worst game 190, 12 strikes, "
                            "10 spares.",
                            "Karl Huber: 1 game, 80 pins, average 80.00, best game 80, worst game 80, 0 strikes, 0 spares."}),
             qPrintable(text));
    QVERIFY(!text.contains("Eva"));

    // The text follows the window when its games change.
    f.AddGame(kPerfectGame, f.kEva, "2");
    window.ReceiveRefreshNotice(95030001);
    QVERIFY2(InOrder(Description(window), {"4 games in 2 rounds.", "Eva Moser: 1 game, 300 pins", "Anna Berger"}),
             qPrintable(Description(window)));
    // A round " 2", right-aligned as other tools write it, is round 2.
    f.AddGame(kPerfectGame, f.kKarl, " 2");
    window.ReceiveRefreshNotice(95030001);
    QVERIFY2(Description(window).startsWith("5 games in 2 rounds."), qPrintable(Description(window)));
  }

  void aDayWithoutGamesSaysSo() {
    DayGamesFixture f;
    CompDayWindow window(f.kDay, "05.03.1995", f.players, f.games, f.services);
    QCOMPARE(Description(window), QString("No games on this day."));
  }

  // The best and worst of each column, which the table marks by colour,
  // are told in words, with the players who hold them.
  void theComparisonTellsTheBestAndWorstOfEachColumn() {
    League f;
    CompareWindow window(LayOutComparison(BuildComparisonRows(f.games), f.players), f.services);
    QCOMPARE(Accessible(window)->text(QAccessible::Name), QString("Compare Players"));
    const QString text = Description(window);
    QVERIFY2(InOrder(text, {"2 players.", "\naverage: best 226.67 (A. Berger), worst 80.00 (K. Huber).",
                            "\nbest game: best 300 (A. Berger), worst 80 (K. Huber).",
                            "\nworst game: best 190 (A. Berger), worst 80 (K. Huber).",
                            "\ngutterball rate: best 0.00 (A. Berger), worst ",
                            "\nA. Berger: average 226.67 (best), best game 300 (best), worst game 190 (best),",
                            "gutterball rate 0.00 (best).",
                            "\nK. Huber: average 80.00 (worst), best game 80 (worst), worst game 80 (worst),"}),
             qPrintable(text));
  }

  // A column of equal values is all best (or, where lower is better, all
  // worst), as the table marks it.
  void aColumnOfEqualValuesHasOneMark() {
    DayGamesFixture f;
    f.AddGame(kOpenGame, f.kAnna, "1");
    f.AddGame(kOpenGame, f.kKarl, "1");
    CompareWindow window(LayOutComparison(BuildComparisonRows(f.games), f.players), f.services);
    const QString text = Description(window);
    QVERIFY2(text.contains("\naverage: best 90.00 (A. Berger, K. Huber).\n"), qPrintable(text));
    QVERIFY2(text.contains("\ngutterball rate: worst 0.00 (A. Berger, K. Huber).\n"), qPrintable(text));
  }

  void theDevelopmentChartTellsItsDatesAndExtremes() {
    League f;
    DevelopWindow window("94030001 Anna", DevelopmentData::Build(f.games, f.compDays, f.kAnna), f.services, f.runner);
    QCOMPARE(Accessible(window)->text(QAccessible::Name), QString("Development of 94030001 Anna"));
    QCOMPARE(Description(window), QString("2 dates from 05.03.95 to 12.03.95.\n"
                                          "Best game 300 on 05.03.95, worst game 190 on 05.03.95.\n"
                                          "On 12.03.95: average 190.00, average up to that date 226.67."));
  }

  void theDayChartTellsThePageShown() {
    League f;
    const DayChartData data = BuildDayChart(f.games, f.compDays, f.kOtherDay, "12.03.1995");
    DayChartWindow window("95030002 - 12.03.1995", LayOutDayChartPages(data, f.players), f.services);
    QCOMPARE(Accessible(window)->text(QAccessible::Name), QString("Competition day chart 95030002 - 12.03.1995"));
    QVERIFY2(InOrder(Description(window), {"Page 01/01. Statistics for Anna Berger.",
                                           "Best game: this day 190, earlier days 300.",
                                           "Average: this day 190, earlier days 245.",
                                           "Worst game: this day 190, earlier days 190.",
                                           "Strike and spare rates: this day strikes "}),
             qPrintable(Description(window)));
  }

  void theDayChartTextTurnsWithThePage() {
    League f;
    const DayChartData data = BuildDayChart(f.games, f.compDays, f.kDay, "05.03.1995");
    DayChartWindow window("95030001 - 05.03.1995", LayOutDayChartPages(data, f.players), f.services);
    QVERIFY(Description(window).startsWith("Page 01/02. Statistics for Anna Berger."));
    QTest::keyClick(&window, Qt::Key_PageDown);
    QVERIFY2(InOrder(Description(window), {"Page 02/02. Statistics for Karl Huber.",
                                           "Worst game: this day 80, earlier days none."}),
             qPrintable(Description(window)));
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::AccessibilityTest)
#include "accessibility_test.moc"
