/*
 * Checks the ranking command with its progress window and the ranking dialog, from the figures in
 * the list down to the pixels of its columns. RankingFixture is a small league whose results are
 * spelled out in the tests; LargeLeague has enough players for ranks of three digits and names too
 * wide for the list. Tests of the command queue a script for the ranking dialog before they run
 * it, and PaintedProgress must exist by then to see the progress window. Tests of layout and keys
 * build the dialog directly and show it.
 */
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "ranking/qt/ranking_dialog.h"
#include "ranking/qt/ranking_dialog_controls.h"
#include "ranking/qt/ranking_progress_window.h"
#include "ranking/qt/ranking_progress_window_controls.h"

namespace kelvaro {

using namespace testing;

namespace {

// The twelve result rows: date and points of each.
QStringList ResultRows(const QDialog& dialog) {
  // The controls of the rows have consecutive ids, so row k is found by adding k to the first. A
  // row without a result comes out as a bare "|", the form that EmptyRows() gives.
  QStringList rows;
  for (int k = 0; k < ranking_dialog::kResults; ++k)
    rows << Text(&dialog, ranking_dialog::kFirstDate + k) + "|" + Text(&dialog, ranking_dialog::kFirstPoints + k);
  return rows;
}

// Fills up an expected list from row `from` to the end: after one row with a result, EmptyRows(1)
// adds the other eleven of the twelve.
QStringList EmptyRows(int from = 0) {
  QStringList rows;
  for (int k = from; k < ranking_dialog::kResults; ++k) rows << "|";
  return rows;
}

// What the progress window showed each time it was painted: number, total,
// day and the bar's position of its range; a repeated picture once.
class PaintedProgress : public QObject {
 public:
  // The command makes its progress window itself, so a test has no object to put a filter on; a
  // filter on the application sees the events of any widget.
  PaintedProgress() { qApp->installEventFilter(this); }
  ~PaintedProgress() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Paints of the labels and the bar inside the window also pass here; the cast lets through
    // just those of the window itself.
    auto* window = qobject_cast<RankingProgressWindow*>(watched);
    if (window != nullptr && event->type() == QEvent::Paint) {
      auto* bar = Control<QProgressBar>(window, ranking_progress_window::kBar);
      // While the games are collected there is no day yet, which leaves two blanks in a row: "1 of
      // 6  1/6".
      const QString picture =
          QString("%1 of %2 %3 %4/%5")
              .arg(Text(window, ranking_progress_window::kCurrent), Text(window, ranking_progress_window::kTotal),
                   Text(window, ranking_progress_window::kDay))
              .arg(bar->value())
              .arg(bar->maximum());
      if (pictures.isEmpty() || pictures.back() != picture) pictures << picture;
      // QCOMPARE cannot stand here, since it returns without a value. An extra entry in the list
      // does the same work: it makes the comparison in the test fail.
      if (window->windowTitle() != QStringLiteral("Please Wait ...")) pictures << "wrong title";
      if (!window->findChild<QLabel*>("heading") ||
          window->findChild<QLabel*>("heading")->text() != QStringLiteral("Calculating ranks for player"))
        pictures << "wrong heading";
    }
    // Lets the event go on, so the window is really painted.
    return false;
  }
  QStringList pictures;
};

// Three players; on 12.03.1995 round 1 Anna 200, Jan 150, Eva 100, on
// 19.03.1995 Anna 100 and Jan 180; a day a year before today does not count.
struct RankingFixture : CommandFixture {
  // Today is 20.03.1995, so of the three days below that of 20.03.1994 is just too old.
  RankingFixture() : CommandFixture("19950320") {
    AddPlayer("94030001", "Anna", "Berger");
    AddPlayer("94030002", "Jan", "Cerny");
    AddPlayer("94030003", "Eva", "Dvorak");
    AddCompDay("94030001", "20.03.1994");
    AddCompDay("95030001", "12.03.1995");
    AddCompDay("95030002", "19.03.1995");
    // The highest score of the fixture, on the day that does not count: if it did, Eva would not
    // end with 0 points.
    AppendGame(games, GameScoring(290, "94030003", "94030001"));
    AppendGame(games, GameScoring(200, "94030001", "95030001"));
    AppendGame(games, GameScoring(150, "94030002", "95030001"));
    AppendGame(games, GameScoring(100, "94030003", "95030001"));
    AppendGame(games, GameScoring(100, "94030001", "95030002"));
    AppendGame(games, GameScoring(180, "94030002", "95030002"));
  }
};

// 110 players with long names, one game each on 12.03.1995, every score
// another: ranks 1 to 110.
struct LargeLeague : CommandFixture {
  // The same today as in RankingFixture, so the one day of this league is recent enough to count.
  LargeLeague() : CommandFixture("19950320") {
    AddCompDay("95030001", "12.03.1995");
    for (int i = 1; i <= 110; ++i) {
      // Fills the counter up to four digits: 7 gives 94030007, 42 gives 94030042 and 110 gives
      // 94030110.
      const std::string number = "9403" + std::string(i < 10 ? "000" : i < 100 ? "00" : "0") + std::to_string(i);
      AddPlayer(number, "Maximiliane Theresa", "Hohenzollern-Sig" + std::to_string(i));
      // The scores fall by two, from 298 for player 1 to 80 for player 110. No two are equal, so
      // no rank is shared and player i gets rank i.
      AppendGame(games, GameScoring(300 - 2 * i, number, "95030001"));
    }
  }
};

// Takes the digits before the first dot, 100 from "100.    ...". A text without a number there
// gives 0, which is no rank.
int RankOf(const QString& line) { return line.section('.', 0, 0).toInt(); }

// The x of the first dark pixel of a band of the picture, from `from` to
// `to`; -1 when there is none.
int FirstInk(const QImage& image, const QRect& band, int from, int to) {
  // Goes column by column from the left and looks at the full height of the band in each, so the
  // leftmost dark pixel wins in whatever line of pixels it lies. The range is cut to the band
  // first.
  for (int x = std::max(from, band.left()); x <= std::min(to, band.right()); ++x) {
    for (int y = band.top(); y <= band.bottom(); ++y) {
      // Grey runs from 0 for black to 255 for white; below 140 counts as ink, so light backgrounds
      // and faint edges of letters are passed over.
      if (qGray(image.pixel(x, y)) < 140) return x;
    }
  }
  return -1;
}

// Brings a rectangle of a child widget into the coordinates of the dialog, so that heads and list
// lines can be compared in one picture. mapTo() needs the dialog to be a parent of the widget,
// directly or further up.
QRect InDialog(const QWidget& dialog, const QWidget* widget, const QRect& rect) {
  return QRect(widget->mapTo(&dialog, rect.topLeft()), rect.size());
}

}  // namespace

class RankingDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void progressWindowShowsTheFigures() {
    RankingProgressWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Please Wait ..."));
    // Figures from a thousand up are shown with a dot between the thousands, whatever the bar
    // holds.
    window.ShowProgress(1234, 20000, "");
    QCOMPARE(Text(&window, ranking_progress_window::kCurrent), QStringLiteral("1.234"));
    QCOMPARE(Text(&window, ranking_progress_window::kTotal), QStringLiteral("20.000"));
    QCOMPARE(Text(&window, ranking_progress_window::kDay), QString());
    window.ShowProgress(3, 7, "12.03.1995");
    QCOMPARE(Text(&window, ranking_progress_window::kCurrent), QStringLiteral("3"));
    QCOMPARE(Text(&window, ranking_progress_window::kTotal), QStringLiteral("7"));
    QCOMPARE(Text(&window, ranking_progress_window::kDay), QStringLiteral("12.03.1995"));
    auto* bar = Control<QProgressBar>(&window, ranking_progress_window::kBar);
    QCOMPARE(bar->minimum(), 0);
    // The second figure becomes the end of the bar's range and the first its value, so 3 of 7
    // needs no conversion to percent.
    QCOMPARE(bar->maximum(), 7);
    QCOMPARE(bar->value(), 3);
  }

  // The progress window is painted while the ranking is computed, first
  // while the games are collected, then at every day, and is gone before
  // the ranking dialog shows.
  void rankingCommandShowsTheProgressThenTheRanking() {
    RankingFixture f;
    // Has to be in place before the command runs, or the first pictures would be missed.
    PaintedProgress painted;
    f.runner.Then([&](QDialog& dialog) {
      // The total of 6 takes in the game on the day that is too old; the days number 2, since that
      // day has dropped out by then.
      QCOMPARE(painted.pictures, (QStringList{"1 of 6  1/6", "1 of 2 12.03.1995 1/2", "2 of 2 19.03.1995 2/2"}));
      for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(qobject_cast<RankingProgressWindow*>(window) == nullptr || !window->isVisible());
      // Back at 0 while the dialog is open, so the waiting was ended before the user was asked for
      // anything; after the command, waits shows that it was begun once.
      QCOMPARE(f.services.waitDepth, 0);
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Ranking of all Players"));
      QCOMPARE(Text(&dialog, ranking_dialog::kToday), QStringLiteral("20.03.1995"));
      QCOMPARE(Text(&dialog, ranking_dialog::kCount), QStringLiteral("3"));
      // The blanks after the points make up for missing digits, two for each: 150 is followed by
      // eight and 0 by twelve. Jan's 130 matches the sum of his day results, 80.0 and 50.0.
      QCOMPARE(Lines(&dialog, ranking_dialog::kList),
               (QStringList{"01.    150        \tAnna Berger", "02.    130        \tJan Cerny",
                            "03.    0            \tEva Dvorak"}));
      QCOMPARE(SelectedRows(&dialog, ranking_dialog::kList), QList<int>{0});
      QCOMPARE(ResultRows(dialog), QStringList{"12.03.|150.0"} + EmptyRows(1));
      Click(&dialog, kOk);
    });
    PlayerRankingCommand(f.context, f.runner);
    QCOMPARE(f.services.waits, 1);
    QVERIFY(f.runner.AllPlayed());
  }

  // A chosen player's day results, best first; results under 0.05 points
  // and rows past the player's days stay empty.
  void choosingAPlayerShowsTheDayResults() {
    RankingFixture f;
    f.runner.Then([](QDialog& dialog) {
      ClickLine(&dialog, ranking_dialog::kList, 1);
      // The later day comes first because 80.0 is more than 50.0; the order goes by points and not
      // by date.
      QCOMPARE(ResultRows(dialog), (QStringList{"19.03.|80.0", "12.03.|50.0"} + EmptyRows(2)));
      ClickLine(&dialog, ranking_dialog::kList, 0);
      QCOMPARE(ResultRows(dialog), QStringList{"12.03.|150.0"} + EmptyRows(1));
      // End moves to Eva in the last line, whose points are 0, so her rows stay empty although she
      // played.
      PressKey(Qt::Key_End);
      QCOMPARE(ResultRows(dialog), EmptyRows());
      PressKey(Qt::Key_Home);
      QCOMPARE(ResultRows(dialog), QStringList{"12.03.|150.0"} + EmptyRows(1));
      // With no line selected the results of the last player must go as well.
      Control<QListWidget>(&dialog, ranking_dialog::kList)->clearSelection();
      QCOMPARE(ResultRows(dialog), EmptyRows());
      Click(&dialog, kOk);
    });
    PlayerRankingCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
  }

  // Without a day in the last twelve months everybody keeps the starting
  // rank, a third of the number of players, with nothing to show.
  void withoutRecentDaysEveryPlayerKeepsTheStartingRank() {
    // On 01.04.1996 the only day, 12.03.1995, lies more than twelve months back.
    CommandFixture f("19960401");
    // Six players, so the starting rank is 6 / 3 = 2, and each line begins with "02.".
    for (const char* number : {"94030001", "94030002", "94030003", "94030004", "94030005", "94030006"})
      f.AddPlayer(number, "Player", number);
    f.AddCompDay("95030001", "12.03.1995");
    AppendGame(f.games, GameScoring(200, "94030001", "95030001"));
    AppendGame(f.games, GameScoring(100, "94030002", "95030001"));
    f.runner.Then([](QDialog& dialog) {
      const QStringList lines = Lines(&dialog, ranking_dialog::kList);
      QCOMPARE(lines.size(), 6);
      // The lines differ only in the last digit of the name, so the common start is compared and
      // their order is left open.
      for (const QString& line : lines)
        QVERIFY2(line.startsWith("02.    0            \tPlayer 9403000"), qPrintable(line));
      ClickLine(&dialog, ranking_dialog::kList, 0);
      QCOMPARE(ResultRows(dialog), EmptyRows());
      Click(&dialog, kOk);
    });
    PlayerRankingCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
  }

  void anInstallationWithoutPlayersRanksNobody() {
    CommandFixture f;
    f.runner.Then([](QDialog& dialog) {
      // The dialog still opens for an empty league and has to cope with a list that has no first
      // line to select.
      QCOMPARE(Text(&dialog, ranking_dialog::kCount), QStringLiteral("0"));
      QVERIFY(Lines(&dialog, ranking_dialog::kList).isEmpty());
      QCOMPARE(ResultRows(dialog), EmptyRows());
      Click(&dialog, kOk);
    });
    PlayerRankingCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
  }

  // Sorted as texts, rank 100 came before 11.
  void ranksFromOneHundredUpComeInOrder() {
    LargeLeague f;
    RankingDialog dialog(f.games, f.compDays, f.players, f.services);
    // The constructor alone fills the list, so the lines can be read without showing the dialog.
    const QStringList lines = Lines(&dialog, ranking_dialog::kList);
    QCOMPARE(lines.size(), 110);
    for (int row = 0; row < lines.size(); ++row) QCOMPARE(RankOf(lines[row]), row + 1);
    // Row 99 holds rank 100, the first with three digits; it keeps the same four blanks before the
    // points.
    QVERIFY2(lines[99].startsWith("100.    "), qPrintable(lines[99]));
    QVERIFY(lines[99].endsWith("\tMaximiliane Theresa Hohenzollern-Sig100"));
  }

  // Ranks of three digits and a list scrolled sideways keep the points and
  // the names under their heads.
  void columnsStayUnderTheirHeads() {
    LargeLeague f;
    RankingDialog dialog(f.games, f.compDays, f.players, f.services);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* list = Control<QListWidget>(&dialog, ranking_dialog::kList);
    // The scroll bar cuts a value down to its maximum. With less than 20 to go, the scrolled round
    // below would not be scrolled as far as it says.
    QVERIFY(list->horizontalScrollBar()->maximum() > 20);
    const QRect viewport = InDialog(dialog, list->viewport(), list->viewport()->rect());
    for (const int scrolled : {0, 20}) {
      // Rows 8, 99 and 109 hold the ranks 9, 100 and 110, so both widths of the rank column are
      // measured.
      for (const int row : {8, 99, 109}) {
        // Bringing the row into view may also move the list sideways, so the sideways position is
        // set after it. The events are then worked off, so that the picture shows the new state.
        list->scrollToItem(list->item(row));
        list->horizontalScrollBar()->setValue(scrolled);
        QCoreApplication::processEvents();
        // A selected line is painted on a highlight, which could be taken for ink.
        QVERIFY(!list->item(row)->isSelected());
        const QImage image = dialog.grab().toImage();
        const QRect line = InDialog(dialog, list->viewport(), list->visualItemRect(list->item(row)));
        for (const char* name : {"pointsHead", "nameHead"}) {
          const QLabel* head = dialog.findChild<QLabel*>(name);
          const QRect headArea = InDialog(dialog, head, head->rect());
          const int headInk = FirstInk(image, headArea, headArea.left(), viewport.right());
          // Starts four pixels left of the head's ink: far enough to notice a column that begins
          // too early, yet near enough to miss the column before. With a head at 100 the search
          // starts at 96, and 98 to 102 passes.
          const int lineInk = FirstInk(image, line, headInk - 4, viewport.right());
          QVERIFY2(headInk >= viewport.left() && std::abs(lineInk - headInk) <= 2,
                   qPrintable(QString("%1 of row %2 scrolled by %3: head at %4, line at %5")
                                  .arg(name).arg(row).arg(scrolled).arg(headInk).arg(lineInk)));
        }
      }
    }
  }

  void theFirstLineIsChosenWhenTheDialogOpens() {
    LargeLeague f;
    RankingDialog dialog(f.games, f.compDays, f.players, f.services);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // No line was clicked: the dialog selects the first by itself and fills in that player's
    // results.
    QCOMPARE(SelectedRows(&dialog, ranking_dialog::kList), QList<int>{0});
    QVERIFY(!Text(&dialog, ranking_dialog::kFirstDate).isEmpty());
    // The keys go to the widget that has the focus, so the list needs it first.
    Control<QListWidget>(&dialog, ranking_dialog::kList)->setFocus();
    PressKey(Qt::Key_Down);
    QCOMPARE(SelectedRows(&dialog, ranking_dialog::kList), QList<int>{1});
    PressKey(Qt::Key_Home);
    QCOMPARE(SelectedRows(&dialog, ranking_dialog::kList), QList<int>{0});
  }

  void rankingDialogHasItsHeadsAndRows() {
    RankingFixture f;
    RankingDialog dialog(f.games, f.compDays, f.players, f.services);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    for (const char* head : {"rankHead", "pointsHead", "nameHead", "dateHead", "resultPointsHead"})
      QVERIFY(dialog.findChild<QLabel*>(head) != nullptr);
    QCOMPARE(dialog.findChild<QLabel*>("rankHead")->text(), QStringLiteral("Nr."));
    QCOMPARE(dialog.findChild<QLabel*>("pointsHead")->text(), QStringLiteral("Points"));
    QCOMPARE(dialog.findChild<QLabel*>("nameHead")->text(), QStringLiteral("Name"));
    QCOMPARE(dialog.findChild<QLabel*>("dateHead")->text(), QStringLiteral("Date"));
    for (int k = 0; k < ranking_dialog::kResults; ++k) {
      QLabel* label = dialog.findChild<QLabel*>(QString("row%1Label").arg(k + 1));
      // Two digits with a leading zero, "01." to "12.", like the ranks in the list.
      QCOMPARE(label->text(), QString("%1.").arg(k + 1, 2, 10, QLatin1Char('0')));
      QCOMPARE(label->buddy(), Control(&dialog, ranking_dialog::kFirstDate + k));
      // The alignment also holds a vertical part, so it is masked before the horizontal one is
      // compared.
      QCOMPARE(Control<QLabel>(&dialog, ranking_dialog::kFirstDate + k)->alignment() & Qt::AlignHCenter,
               Qt::AlignHCenter);
      QCOMPARE(Control<QLabel>(&dialog, ranking_dialog::kFirstPoints + k)->alignment() & Qt::AlignRight,
               Qt::AlignRight);
    }
    // The list and Ok are the only stops; the result rows are labels and take no focus.
    QCOMPARE(TabOrder(&dialog, ranking_dialog::kList), (std::vector<int>{ranking_dialog::kList, kOk}));
    QCOMPARE(Control<QPushButton>(&dialog, kOk)->text(), QStringLiteral("Ok"));
  }
};

}  // namespace kelvaro

// The application object from this macro is the qApp on which PaintedProgress puts its filter.
QTEST_MAIN(kelvaro::RankingDialogsTest)
#include "ranking_dialogs_test.moc"
