/*
 * Checks the player statistics dialog and the Top 20 list against games written in bowling
 * notation, whose figures can be worked out by hand. Choosing a player's line makes the dialog sum
 * that player's games and fill its fields. The tests follow this through the texts shown, through
 * the paint events of the count, and through the service counters waits and waitDepth, which tell
 * how many evaluations ran and whether one ran inside another. The statistics dialog is mostly
 * opened directly with StatsFixture::Open, while the two commands run through the scripted runner.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "stats/player_stats.h"
#include "stats/player_stats_dialog_controls.h"
#include "stats/player_stats_view.h"
#include "stats/qt/player_stats_dialog.h"
#include "stats/qt/top20_dialog.h"
#include "stats/qt/top20_dialog_controls.h"

namespace kelvaro {

using namespace testing;

namespace {

// Nine strikes and three more in the tenth frame make twelve shots.
constexpr const char* kPerfectGame = "X X X X X X X X X XXX";  // 300

// Records the texts a label shows each time it is painted.
class PaintedTexts : public QObject {
 public:
  // The filter sees a paint event before the label handles it, so the text recorded is the one
  // about to be drawn. Declare this object after the dialog that owns the label, so that it goes
  // first.
  explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::Paint) {
      texts << label_->text();
      // Runs inside the paint event, while the dialog may be in the middle of an evaluation. That
      // lets a test look at the state, or change the selection, at just that moment.
      if (onPaint) onPaint();
    }
    // Returning true would swallow the event, and the label would no longer be painted.
    return false;
  }
  QStringList texts;
  std::function<void()> onPaint;

 private:
  QLabel* label_;
};

struct StatsFixture : CommandFixture {
  StatsFixture() {
    AddPlayer("94030002", "Jan", "Cerny");
    AddPlayer("94030001", "Anna", "Berger");
    AddCompDay("95030001", "12.03.1995");
    AddCompDay("95030002", "19.03.1995");
  }

  // The statistics dialog, open and active.
  std::unique_ptr<PlayerStatsDialog> Open() {
    auto dialog = std::make_unique<PlayerStatsDialog>(players, games, services);
    dialog->show();
    // A QVERIFY returns without a value when it fails, which a function returning a pointer cannot
    // do, so the run is ended here. After Open the first player has already been evaluated, and
    // waits stands at 1.
    if (!QTest::qWaitForWindowActive(dialog.get())) qFatal("the statistics dialog did not become active");
    return dialog;
  }
};

QString Field(const QDialog& dialog, int id) { return Text(&dialog, id); }

}  // namespace

class StatsDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Before it shows, only the count's resource text stands in the fields.
  void statisticsDialogStartsWithThePlayersAndEmptyFields() {
    StatsFixture f;
    f.AddPlayer("94030003", "Eva", "Dvorak");
    // The index goes by number order here, so 2 is the player just added. The deleted player must
    // not appear in the list.
    f.players.DeletePlayer(2);
    PlayerStatsDialog dialog(f.players, f.games, f.services);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Player Statistics"));
    QCOMPARE(Lines(&dialog, player_stats_dialog::kList), (QStringList{"94030001  Anna Berger", "94030002  Jan Cerny"}));
    QVERIFY(SelectedRows(&dialog, player_stats_dialog::kList).isEmpty());
    QCOMPARE(Field(dialog, player_stats_dialog::kEvaluated), QStringLiteral("00"));
    // The rows of empty statistics are used just for their field ids. An id2 of 0 means that the
    // row has no second field.
    for (const StatsRow& row : PlayerStatsRows(PlayerStats{})) {
      QVERIFY(Field(dialog, row.id).isEmpty());
      if (row.id2 != 0) QVERIFY(Field(dialog, row.id2).isEmpty());
    }
    QCOMPARE(Control<QPushButton>(&dialog, kOk)->text(), QStringLiteral("Ok"));
    QCOMPARE(TabOrder(&dialog, player_stats_dialog::kList), (std::vector<int>{player_stats_dialog::kList, kOk}));
  }

  // The first player is chosen and shown when the dialog opens; Down goes
  // to the second, Home back to the first.
  void theFirstPlayerIsChosenWhenTheDialogOpens() {
    StatsFixture f;
    AppendGame(f.games, GameOf(kPerfectGame, "94030001", "95030001"));
    auto dialog = f.Open();
    QCOMPARE(SelectedRows(dialog.get(), player_stats_dialog::kList), QList<int>{0});
    QCOMPARE(Field(*dialog, player_stats_dialog::kGames), QStringLiteral("1"));
    QCOMPARE(Field(*dialog, player_stats_dialog::kMaxPoints), QStringLiteral("300"));
    QCOMPARE(f.services.waits, 1);
    Control<QListWidget>(dialog.get(), player_stats_dialog::kList)->setFocus();
    PressKey(Qt::Key_Down);
    QCOMPARE(SelectedRows(dialog.get(), player_stats_dialog::kList), QList<int>{1});
    // The second player has no games, so the field must change from 1 to 0. A field left as it was
    // would show up here.
    QCOMPARE(Field(*dialog, player_stats_dialog::kGames), QStringLiteral("0"));
    PressKey(Qt::Key_Home);
    QCOMPARE(SelectedRows(dialog.get(), player_stats_dialog::kList), QList<int>{0});
    QCOMPARE(Field(*dialog, player_stats_dialog::kGames), QStringLiteral("1"));
  }

  // Each field stands beside its label, as the statistics name them.
  void everyFieldHasItsLabel() {
    StatsFixture f;
    auto dialog = f.Open();
    for (const StatsRow& row : PlayerStatsRows(PlayerStats{})) {
      QLabel* field = Control<QLabel>(dialog.get(), row.id);
      QLabel* label = nullptr;
      // The label is found through its buddy and not by an id, so this also checks that each field
      // has a label tied to it.
      for (QLabel* candidate : dialog->findChildren<QLabel*>())
        if (candidate->buddy() == field) label = candidate;
      QVERIFY2(label != nullptr, qPrintable(QString::number(row.id)));
      QCOMPARE(label->text(), QString::fromStdString(row.label));
      QVERIFY(label->geometry().right() < field->geometry().left());
      // A row with two fields shows them side by side at the same height: label, first field,
      // second field from left to right.
      if (row.id2 != 0) {
        QWidget* second = Control(dialog.get(), row.id2);
        QCOMPARE(second->geometry().top(), field->geometry().top());
        QVERIFY(field->geometry().right() < second->geometry().left());
      }
    }
    QVERIFY(dialog->findChild<QLabel*>("chanceHeading")->text() == QString(kChanceHeading));
  }

  void aPlayersGamesFillEveryField() {
    StatsFixture f;
    AppendGame(f.games, GameOf(kPerfectGame, "94030002", "95030001"));
    AppendGame(f.games, GameOf(Frames("81", 10), "94030002", "95030001", "2"));
    AppendGame(f.games, GameOf(Frames("9-", 9) + "7/5", "94030002", "95030002"));
    AppendGame(f.games, GameOf(Frames("9-", 10), "94030001", "95030002"));  // another player's
    AppendGame(f.games, GameOf(Frames("-1", 10), "94030002", "95030002"));
    // Index 4 is the fifth game appended, the one scoring 10. If it still counted, there would be
    // four games and the lowest score would be 10 instead of 90.
    DeleteGame(f.games, 4);
    auto dialog = f.Open();
    ClickLine(dialog.get(), player_stats_dialog::kList, 1);

    using namespace player_stats_dialog;
    // The three games left score 300, 90 and 96, so the average is 486 / 3 = 162.00. Their shots
    // are 12 + 20 + 21 = 53, nine of them gutterballs, which gives 16.98 %. There are 33 first
    // shots, bonus shots included, with 12 strikes or 36.36 %, and 20 second shots with one spare
    // or 5.00 %. The chance fields leave the bonus shots out: 8 pins fell on 10 of 30 first shots,
    // hence 33.33.
    const std::vector<std::pair<int, const char*>> expected = {
        {kEvaluated, "3"},
        {kGames, "3"},
        {kShots, "53"},
        {kMaxPoints, "300"},
        {kAvgPoints, "162.00"},
        {kMinPoints, "90"},
        {kFirstShotPins, "8.88"},
        {kPinsPerFrame, "9.37"},
        {kGutterballs, "9"},
        {kGutterballRate, "16.98 %"},
        {kGutterFirst, "0"},
        {kGutterFirstRate, "0.00 %"},
        {kGutterSecond, "9"},
        {kGutterSecondRate, "45.00 %"},
        {kStrikes, "12"},
        {kStrikeRate, "36.36 %"},
        {kSpares, "1"},
        {kSpareRate, "5.00 %"},
        {kHcps, "2"},
        {kHcpRate, "66.67 %"},
        {kPinsForSpare, "3.00"},
        {kFirstShotChances + 0, "0.00"},
        {kFirstShotChances + 7, "3.33"},
        {kFirstShotChances + 8, "33.33"},
        {kFirstShotChances + 9, "30.00"},
        {kFirstShotChances + 10, "33.33"},
        {kSecondShotChances + 0, "45.00"},
        {kSecondShotChances + 1, "50.00"},
        {kSecondShotChances + 3, "5.00"},
        {kSecondShotChances + 10, "0.00"},
    };
    for (const auto& [id, text] : expected) QCOMPARE(Field(*dialog, id), QString(text));
    // Every other field as the statistics give it.
    PlayerStats stats = CollectPlayerStats(f.games, "94030002");
    for (const StatsRow& row : PlayerStatsRows(stats)) {
      QCOMPARE(Field(*dialog, row.id), QString::fromStdString(row.text));
      if (row.id2 != 0) QCOMPARE(Field(*dialog, row.id2), QString::fromStdString(row.text2));
    }
    QCOMPARE(f.services.waits, 2);  // the first player when it opened, then this one
    QCOMPARE(f.services.waitDepth, 0);
  }

  void aPlayerWithoutGamesShowsTheZeroCases() {
    StatsFixture f;
    // The game belongs to the other player, so the zeros come from choosing by player and not from
    // an empty table.
    AppendGame(f.games, GameOf(kPerfectGame, "94030001", "95030001"));
    auto dialog = f.Open();
    ClickLine(dialog.get(), player_stats_dialog::kList, 1);
    using namespace player_stats_dialog;
    // With nothing to divide by, counts show 0, averages 0.00 and rates 100.00 %. These are fixed
    // results for the empty case, and they differ from the 0 % of the chance fields below.
    const std::vector<std::pair<int, const char*>> expected = {
        {kEvaluated, "0"},
        {kGames, "0"},
        {kShots, "0"},
        {kMaxPoints, "0"},
        {kAvgPoints, "0.00"},
        {kMinPoints, "0"},
        {kFirstShotPins, "0.00"},
        {kPinsPerFrame, "0.00"},
        {kGutterballs, "0"},
        {kGutterballRate, "100.00 %"},
        {kGutterFirst, "0"},
        {kGutterFirstRate, "100.00 %"},
        {kGutterSecond, "0"},
        {kGutterSecondRate, "100.00 %"},
        {kStrikes, "0"},
        {kStrikeRate, "100.00 %"},
        {kSpares, "0"},
        {kSpareRate, "100.00 %"},
        {kHcps, "0"},
        {kHcpRate, "100.00 %"},
        {kPinsForSpare, "0.00"},
    };
    for (const auto& [id, text] : expected) QCOMPARE(Field(*dialog, id), QString(text));
    // The chance fields have consecutive ids, so the number of pins is added to the first id.
    // Without games their text is 0 % with no decimals, unlike the 0.00 of a player who has games.
    for (int pins = 0; pins < kChanceFields; ++pins) {
      QCOMPARE(Field(*dialog, kFirstShotChances + pins), QStringLiteral("0 %"));
      QCOMPARE(Field(*dialog, kSecondShotChances + pins), QStringLiteral("0 %"));
    }
  }

  // The shown line is not evaluated again; another line, by mouse or by
  // keyboard, is.
  void onlyANewlySelectedLineIsEvaluated() {
    StatsFixture f;
    AppendGame(f.games, GameOf(kPerfectGame, "94030001", "95030001"));
    auto dialog = f.Open();
    ClickLine(dialog.get(), player_stats_dialog::kList, 0);
    QCOMPARE(Field(*dialog, player_stats_dialog::kGames), QStringLiteral("1"));
    // The new game makes a repeated evaluation visible: the field would go from 1 to 2. It stays
    // at 1 until the line has been left and chosen again.
    AppendGame(f.games, GameOf(kPerfectGame, "94030001", "95030002"));
    ClickLine(dialog.get(), player_stats_dialog::kList, 0);
    QCOMPARE(Field(*dialog, player_stats_dialog::kGames), QStringLiteral("1"));
    QCOMPARE(f.services.waits, 1);

    PressKey(Qt::Key_Down);
    QCOMPARE(SelectedRows(dialog.get(), player_stats_dialog::kList), QList<int>{1});
    QCOMPARE(Field(*dialog, player_stats_dialog::kGames), QStringLiteral("0"));
    PressKey(Qt::Key_Up);
    QCOMPARE(Field(*dialog, player_stats_dialog::kGames), QStringLiteral("2"));
    // One evaluation when the dialog opened, one for Down and one for Up. The clicks on the line
    // already shown added none.
    QCOMPARE(f.services.waits, 3);
  }

  // The count is painted while the games are summed: 0, every fifth game,
  // and the total.
  void theEvaluatedCountIsPaintedWhileItCounts() {
    StatsFixture f;
    // Twelve is no multiple of five, so the total needs a paint of its own after 10. The three
    // games of the other player must not be counted in.
    for (int i = 0; i < 12; ++i) AppendGame(f.games, GameOf(Frames("81", 10), "94030002", "95030001"));
    for (int i = 0; i < 3; ++i) AppendGame(f.games, GameOf(Frames("81", 10), "94030001", "95030001"));
    auto dialog = f.Open();
    QCOMPARE(Field(*dialog, player_stats_dialog::kEvaluated), QStringLiteral("3"));
    // Attached after the dialog has opened, so that the paints of the first player's evaluation
    // are not among the recorded texts.
    PaintedTexts painted(Control<QLabel>(dialog.get(), player_stats_dialog::kEvaluated));
    painted.onPaint = [&] { QCOMPARE(f.services.waitDepth, 1); };
    ClickLine(dialog.get(), player_stats_dialog::kList, 1);
    // Each count must be painted at once. Paints that were merely requested would be merged by Qt,
    // and the steps in between would be lost.
    QCOMPARE(painted.texts, (QStringList{"0", "5", "10", "12"}));
  }

  // A selection that changes while a player is evaluated is evaluated
  // after that, not inside it.
  void aSelectionChangedDuringAnEvaluationFollowsIt() {
    StatsFixture f;
    for (int i = 0; i < 6; ++i) AppendGame(f.games, GameOf(Frames("81", 10), "94030002", "95030001"));
    AppendGame(f.games, GameOf(kPerfectGame, "94030001", "95030001"));
    auto dialog = f.Open();
    auto* list = Control<QListWidget>(dialog.get(), player_stats_dialog::kList);
    PaintedTexts painted(Control<QLabel>(dialog.get(), player_stats_dialog::kEvaluated));
    int deepest = 0;
    painted.onPaint = [&] {
      deepest = std::max(deepest, f.services.waitDepth);
      if (list->currentRow() == 1) list->setCurrentRow(0);
    };
    ClickLine(dialog.get(), player_stats_dialog::kList, 1);
    // A depth of 2 would mean that the new selection was evaluated inside the running one. The
    // three waits are the opening, the clicked line and the line chosen during its evaluation,
    // whose single game is what the fields show in the end.
    QCOMPARE(deepest, 1);
    QCOMPARE(f.services.waits, 3);
    QCOMPARE(Field(*dialog, player_stats_dialog::kGames), QStringLiteral("1"));
    QCOMPARE(Field(*dialog, player_stats_dialog::kMaxPoints), QStringLiteral("300"));
  }

  void statisticsCommandRunsTheDialog() {
    StatsFixture f;
    // The command builds the dialog itself, so the step can reach it through the runner alone. Ok
    // must close it, or AllPlayed fails.
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Player Statistics"));
      QCOMPARE(Lines(&dialog, player_stats_dialog::kList).size(), 2);
      Click(&dialog, kOk);
    });
    PlayerStatisticsCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
  }

  void top20ListsTheBestGamesUnderItsTitle() {
    StatsFixture f;
    // Appended out of order on purpose. The list goes by score, and of the two games with 90 the
    // one of the earlier day comes first although it was appended last. The game whose player and
    // day are not stored is still listed, with its date and name left blank.
    AppendGame(f.games, GameOf(Frames("81", 10), "94030001", "95030002", "3"));  // 90
    AppendGame(f.games, GameOf(kPerfectGame, "94030002", "95030001", "2"));      // 300
    AppendGame(f.games, GameScoring(5, "94039999", "95039999"));                 // nobody's
    AppendGame(f.games, GameOf(Frames("81", 10), "94030002", "95030001", "1"));  // 90, earlier day
    f.runner.Then([&](QDialog& dialog) {
      // The wait must be over before the dialog is run, or the user would be working in it under a
      // busy state. The single wait is counted after the command returns.
      QCOMPARE(f.services.waitDepth, 0);
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Top 20"));
      QCOMPARE(Text(&dialog, top20_dialog::kTitle), QStringLiteral("**** Top 20 from 15.03.1994 ****"));
      QCOMPARE(Lines(&dialog, top20_dialog::kList), (QStringList{
                                                        "01.   12.03.1995    02      300     Jan Cerny",
                                                        "02.   12.03.1995    01      090     Jan Cerny",
                                                        "03.   19.03.1995    03      090     Anna Berger",
                                                        "04.       01      005     ",
                                                    }));
      Click(&dialog, kOk);
    });
    Top20Command(f.context, f.runner);
    QCOMPARE(f.services.waits, 1);
    QVERIFY(f.runner.AllPlayed());
  }

  // An empty list is no reason to skip the dialog: the command must still run it, with the same
  // title as when there are games.
  void top20WithoutGamesShowsOnlyTheTitle() {
    StatsFixture f;
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, top20_dialog::kTitle), QStringLiteral("**** Top 20 from 15.03.1994 ****"));
      QVERIFY(Lines(&dialog, top20_dialog::kList).isEmpty());
      Click(&dialog, kOk);
    });
    Top20Command(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
  }

  void top20ShowsTwentyOfTwentyOneGames() {
    StatsFixture f;
    // The scores run from 100 to 120, which makes 21 games. The best twenty end at 101, and the
    // game with 100 is dropped. They are appended in ascending order, so taking the first twenty
    // stored would fail.
    for (int score = 100; score < 121; ++score) AppendGame(f.games, GameScoring(score, "94030001", "95030001"));
    f.runner.Then([](QDialog& dialog) {
      const QStringList lines = Lines(&dialog, top20_dialog::kList);
      QCOMPARE(lines.size(), 20);
      QVERIFY(lines.front().startsWith("01.   12.03.1995    01      120"));
      QVERIFY(lines.back().startsWith("20.   12.03.1995    01      101"));
      Click(&dialog, kOk);
    });
    Top20Command(f.context, f.runner);
  }
};

}  // namespace kelvaro

// These tests depend on real windows, focus and paint events, so they need the QApplication that
// QTEST_MAIN creates.
QTEST_MAIN(kelvaro::StatsDialogsTest)
#include "stats_dialogs_test.moc"
