// The chart windows after the refresh notice: each draws again when games
// that count in it changed, and stays as it is otherwise.
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "base/qt/refresh_notice.h"
#include "charts/qt/compare_window.h"
#include "charts/qt/day_chart_window.h"
#include "charts/qt/develop_window.h"
#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "dialogs/qt/select_dialog_controls.h"

namespace kelvaro {

using namespace testing;

namespace {

constexpr const char* kAnna = "94030001";
constexpr const char* kJan = "94030002";
constexpr const char* kFirstDay = "95030001";   // 05.03.1995
constexpr const char* kSecondDay = "95030002";  // 12.03.1995
constexpr const char* kThirdDay = "95030003";   // 19.03.1995

// Anna and Jan bowled on the first two days; the windows open in an MDI
// area as the commands open them.
struct ChartsFixture : CommandFixture {
  QMdiArea area;

  ChartsFixture() {
    area.resize(900, 700);
    area.show();
    context.mdiArea = &area;
    AddPlayer(kAnna, "Anna", "Berger");
    AddPlayer(kJan, "Jan", "Cerny");
    AddCompDay(kFirstDay, "05.03.1995");
    AddCompDay(kSecondDay, "12.03.1995");
    AddCompDay(kThirdDay, "19.03.1995");
    for (const char* day : {kFirstDay, kSecondDay}) {
      for (const char* player : {kAnna, kJan}) AppendGame(games, GameScoring(150, player, day));
    }
  }

  // The window chosen from the selection of the command, the last opened.
  template <typename Window>
  Window* Open(void (*command)(CommandContext&, DialogRunner&), int line) {
    runner.Then([line](QDialog& dialog) {
      Control<QListWidget>(&dialog, select_dialog::kList)->setCurrentRow(line);
      Click(&dialog, kOk);
    });
    command(context, runner);
    return qobject_cast<Window*>(area.subWindowList(QMdiArea::CreationOrder).back()->widget());
  }

  // What the main window does with the notice.
  void Notify(std::int32_t day) {
    for (QMdiSubWindow* child : area.subWindowList())
      if (auto* receiver = dynamic_cast<RefreshNoticeReceiver*>(child->widget())) receiver->ReceiveRefreshNotice(day);
  }

  void SetScore(std::int32_t index, int score, const char* day) {
    GameRecord game;
    char deleted = ' ';
    games.Open();
    games.ReadGame(index, game, deleted);
    games.Close();
    GameRecord changed = GameScoring(score, game.PlayerNumber(), day);
    games.OpenForWrite();
    games.UpdateRecord(index, changed.RecordOf());
    games.Close();
  }
};

}  // namespace

class ChartRefreshTest : public QObject {
  Q_OBJECT

 private slots:
  void theComparisonIsBuiltAnewForAnyDay() {
    ChartsFixture f;
    ComparePlayersCommand(f.context);
    auto* window = qobject_cast<CompareWindow*>(f.area.subWindowList().back()->widget());
    QVERIFY(window != nullptr);
    QCOMPARE(window->Table().rows.size(), std::size_t{2});
    f.AddPlayer("94030003", "Eva", "Dvorak");
    AppendGame(f.games, GameScoring(200, "94030003", kThirdDay));
    const QImage before = window->RenderImage();
    f.Notify(95030003);
    QCOMPARE(window->Table().rows.size(), std::size_t{3});
    QCOMPARE(window->Table().rows[2].name, std::string("E. Dvorak"));
    QVERIFY(window->RenderImage() != before);
  }

  // The second day's chart counts its own games and those of the first
  // day; a change of a later day leaves it as it was.
  void theDayChartFollowsItsDayAndTheDaysBefore() {
    ChartsFixture f;
    auto* window = f.Open<DayChartWindow>(&CompDayChartCommand, 1);
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("95030002 - 12.03.1995"));
    QCOMPARE(window->Pages()[0].scores[0].dayText, "150");
    f.SetScore(2, 210, kSecondDay);  // Anna's game of this day
    f.Notify(95030002);
    QCOMPARE(window->Pages()[0].scores[0].dayText, "210");
    f.SetScore(0, 180, kFirstDay);  // Anna's earlier game
    f.Notify(95030001);
    QCOMPARE(window->Pages()[0].scores[0].priorText, "180");
    AppendGame(f.games, GameScoring(250, kAnna, kThirdDay));
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &pageDown);
    f.SetScore(3, 120, kSecondDay);  // Jan's game of this day, not yet told
    f.Notify(95030003);
    QCOMPARE(window->Pages()[1].scores[0].dayText, "150");
    f.Notify(95030002);
    QCOMPARE(window->Pages()[1].scores[0].dayText, "120");
    QCOMPARE(window->Page(), std::size_t{1});  // the page shown stays
  }

  // The development chart follows the days of the player's games, also a
  // day that the player's game left.
  void theDevelopmentChartFollowsThePlayersDays() {
    ChartsFixture f;
    f.AddCompDay("95030004", "26.03.1995");
    auto* window = f.Open<DevelopWindow>(&PlayerDevelopmentCommand, 0);
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("94030001 - Anna"));
    QCOMPARE(window->Data().Count(), std::size_t{2});
    AppendGame(f.games, GameScoring(200, kAnna, kThirdDay));  // game 4
    f.Notify(95030003);
    QCOMPARE(window->Data().Count(), std::size_t{3});
    // A day without a game of Anna's leaves the chart as it is (it does not
    // see a game of the first day that nobody told of).
    AppendGame(f.games, GameScoring(200, kAnna, kFirstDay));  // game 5
    AppendGame(f.games, GameScoring(200, kJan, "95030004"));
    f.Notify(95030004);
    QCOMPARE(window->Data().Points()[0].stats.games, 1);
    // Anna's game of the third day moves to the second: the day it left is
    // told, and the chart loses that date.
    f.SetScore(4, 200, kSecondDay);
    f.Notify(95030003);
    QCOMPARE(window->Data().Count(), std::size_t{2});
    QCOMPARE(window->Data().Points()[0].stats.games, 2);
    QCOMPARE(window->Data().Points()[1].stats.games, 2);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::ChartRefreshTest)
#include "chart_refresh_test.moc"
