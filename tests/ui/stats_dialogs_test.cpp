#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "stats/player_stats.h"
#include "stats/player_stats_dialog.h"
#include "stats/player_stats_view.h"
#include "stats/top20_dialog.h"

namespace kelvaro {

using namespace testing;

namespace {

constexpr const char* kPerfectGame = "X X X X X X X X X XXX";  // 300

void ClickLine(QDialog& dialog, int listId, int row) {
  auto* list = Control<QListWidget>(&dialog, listId);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Records the texts a label shows each time it is painted.
class PaintedTexts : public QObject {
 public:
  explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::Paint) {
      texts << label_->text();
      if (onPaint) onPaint();
    }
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
    f.players.DeletePlayer(2);
    PlayerStatsDialog dialog(f.players, f.games, f.services);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Player Statistics"));
    QCOMPARE(Lines(&dialog, 399), (QStringList{"94030001  Anna Berger", "94030002  Jan Cerny"}));
    QVERIFY(SelectedRows(&dialog, 399).isEmpty());
    QCOMPARE(Field(dialog, 398), QStringLiteral("00"));
    for (const StatsRow& row : PlayerStatsRows(PlayerStats{})) {
      QVERIFY(Field(dialog, row.id).isEmpty());
      if (row.id2 != 0) QVERIFY(Field(dialog, row.id2).isEmpty());
    }
    QCOMPARE(Control<QPushButton>(&dialog, 1)->text(), QStringLiteral("Ok"));
    QCOMPARE(TabOrder(&dialog, 399), (std::vector<int>{399, 1}));
  }

  // The first player is chosen and shown when the dialog opens; Down goes
  // to the second, Home back to the first.
  void theFirstPlayerIsChosenWhenTheDialogOpens() {
    StatsFixture f;
    AppendGame(f.games, GameOf(kPerfectGame, "94030001", "95030001"));
    auto dialog = f.Open();
    QCOMPARE(SelectedRows(dialog.get(), 399), QList<int>{0});
    QCOMPARE(Field(*dialog, 381), QStringLiteral("1"));
    QCOMPARE(Field(*dialog, 382), QStringLiteral("300"));
    QCOMPARE(f.services.waits, 1);
    Control<QListWidget>(dialog.get(), 399)->setFocus();
    PressKey(Qt::Key_Down);
    QCOMPARE(SelectedRows(dialog.get(), 399), QList<int>{1});
    QCOMPARE(Field(*dialog, 381), QStringLiteral("0"));
    PressKey(Qt::Key_Home);
    QCOMPARE(SelectedRows(dialog.get(), 399), QList<int>{0});
    QCOMPARE(Field(*dialog, 381), QStringLiteral("1"));
  }

  // Each field stands beside its label, as the statistics name them.
  void everyFieldHasItsLabel() {
    StatsFixture f;
    auto dialog = f.Open();
    for (const StatsRow& row : PlayerStatsRows(PlayerStats{})) {
      QLabel* field = Control<QLabel>(dialog.get(), row.id);
      QLabel* label = nullptr;
      for (QLabel* candidate : dialog->findChildren<QLabel*>())
        if (candidate->buddy() == field) label = candidate;
      QVERIFY2(label != nullptr, qPrintable(QString::number(row.id)));
      QCOMPARE(label->text(), QString::fromStdString(row.label));
      QVERIFY(label->geometry().right() < field->geometry().left());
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
    DeleteGame(f.games, 4);
    auto dialog = f.Open();
    ClickLine(*dialog, 399, 1);

    const std::vector<std::pair<int, const char*>> expected = {
        {398, "3"},     {381, "3"},       {384, "53"},    {382, "300"},     {383, "162.00"}, {380, "90"},
        {390, "8.88"},  {391, "9.37"},    {396, "9"},     {422, "16.98 %"}, {392, "0"},      {423, "0.00 %"},
        {393, "9"},     {424, "45.00 %"}, {385, "12"},    {386, "36.36 %"}, {387, "1"},      {388, "5.00 %"},
        {394, "2"},     {395, "66.67 %"}, {389, "3.00"},  {400, "0.00"},    {407, "3.33"},   {408, "33.33"},
        {409, "30.00"}, {410, "33.33"},   {411, "45.00"}, {412, "50.00"},   {414, "5.00"},   {421, "0.00"},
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
    AppendGame(f.games, GameOf(kPerfectGame, "94030001", "95030001"));
    auto dialog = f.Open();
    ClickLine(*dialog, 399, 1);
    const std::vector<std::pair<int, const char*>> expected = {
        {398, "0"},    {381, "0"},        {384, "0"},    {382, "0"},        {383, "0.00"}, {380, "0"},
        {390, "0.00"}, {391, "0.00"},     {396, "0"},    {422, "100.00 %"}, {392, "0"},    {423, "100.00 %"},
        {393, "0"},    {424, "100.00 %"}, {385, "0"},    {386, "100.00 %"}, {387, "0"},    {388, "100.00 %"},
        {394, "0"},    {395, "100.00 %"}, {389, "0.00"},
    };
    for (const auto& [id, text] : expected) QCOMPARE(Field(*dialog, id), QString(text));
    for (int id = 400; id <= 421; ++id) QCOMPARE(Field(*dialog, id), QStringLiteral("0 %"));
  }

  // The shown line is not evaluated again; another line, by mouse or by
  // keyboard, is.
  void onlyANewlySelectedLineIsEvaluated() {
    StatsFixture f;
    AppendGame(f.games, GameOf(kPerfectGame, "94030001", "95030001"));
    auto dialog = f.Open();
    ClickLine(*dialog, 399, 0);
    QCOMPARE(Field(*dialog, 381), QStringLiteral("1"));
    AppendGame(f.games, GameOf(kPerfectGame, "94030001", "95030002"));
    ClickLine(*dialog, 399, 0);
    QCOMPARE(Field(*dialog, 381), QStringLiteral("1"));
    QCOMPARE(f.services.waits, 1);

    PressKey(Qt::Key_Down);
    QCOMPARE(SelectedRows(dialog.get(), 399), QList<int>{1});
    QCOMPARE(Field(*dialog, 381), QStringLiteral("0"));
    PressKey(Qt::Key_Up);
    QCOMPARE(Field(*dialog, 381), QStringLiteral("2"));
    QCOMPARE(f.services.waits, 3);
  }

  // The count is painted while the games are summed: 0, every fifth game,
  // and the total.
  void theEvaluatedCountIsPaintedWhileItCounts() {
    StatsFixture f;
    for (int i = 0; i < 12; ++i) AppendGame(f.games, GameOf(Frames("81", 10), "94030002", "95030001"));
    for (int i = 0; i < 3; ++i) AppendGame(f.games, GameOf(Frames("81", 10), "94030001", "95030001"));
    auto dialog = f.Open();
    QCOMPARE(Field(*dialog, 398), QStringLiteral("3"));
    PaintedTexts painted(Control<QLabel>(dialog.get(), 398));
    painted.onPaint = [&] { QCOMPARE(f.services.waitDepth, 1); };
    ClickLine(*dialog, 399, 1);
    QCOMPARE(painted.texts, (QStringList{"0", "5", "10", "12"}));
  }

  // A selection that changes while a player is evaluated is evaluated
  // after that, not inside it.
  void aSelectionChangedDuringAnEvaluationFollowsIt() {
    StatsFixture f;
    for (int i = 0; i < 6; ++i) AppendGame(f.games, GameOf(Frames("81", 10), "94030002", "95030001"));
    AppendGame(f.games, GameOf(kPerfectGame, "94030001", "95030001"));
    auto dialog = f.Open();
    auto* list = Control<QListWidget>(dialog.get(), 399);
    PaintedTexts painted(Control<QLabel>(dialog.get(), 398));
    int deepest = 0;
    painted.onPaint = [&] {
      deepest = std::max(deepest, f.services.waitDepth);
      if (list->currentRow() == 1) list->setCurrentRow(0);
    };
    ClickLine(*dialog, 399, 1);
    QCOMPARE(deepest, 1);
    QCOMPARE(f.services.waits, 3);
    QCOMPARE(Field(*dialog, 381), QStringLiteral("1"));
    QCOMPARE(Field(*dialog, 382), QStringLiteral("300"));
  }

  void statisticsCommandRunsTheDialog() {
    StatsFixture f;
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Player Statistics"));
      QCOMPARE(Lines(&dialog, 399).size(), 2);
      Click(&dialog, 1);
    });
    PlayerStatisticsCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
  }

  void top20ListsTheBestGamesUnderItsTitle() {
    StatsFixture f;
    AppendGame(f.games, GameOf(Frames("81", 10), "94030001", "95030002", "3"));  // 90
    AppendGame(f.games, GameOf(kPerfectGame, "94030002", "95030001", "2"));      // 300
    AppendGame(f.games, GameScoring(5, "94039999", "95039999"));                 // nobody's
    AppendGame(f.games, GameOf(Frames("81", 10), "94030002", "95030001", "1"));  // 90, earlier day
    f.runner.Then([&](QDialog& dialog) {
      QCOMPARE(f.services.waitDepth, 0);
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Top 20"));
      QCOMPARE(Text(&dialog, 550), QStringLiteral("**** Top 20 from 15.03.1994 ****"));
      QCOMPARE(Lines(&dialog, 551), (QStringList{
                                        "01.   12.03.1995    02      300     Jan Cerny",
                                        "02.   12.03.1995    01      090     Jan Cerny",
                                        "03.   19.03.1995    03      090     Anna Berger",
                                        "04.       01      005     ",
                                    }));
      Click(&dialog, 1);
    });
    Top20Command(f.context, f.runner);
    QCOMPARE(f.services.waits, 1);
    QVERIFY(f.runner.AllPlayed());
  }

  void top20WithoutGamesShowsOnlyTheTitle() {
    StatsFixture f;
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, 550), QStringLiteral("**** Top 20 from 15.03.1994 ****"));
      QVERIFY(Lines(&dialog, 551).isEmpty());
      Click(&dialog, 1);
    });
    Top20Command(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
  }

  void top20ShowsTwentyOfTwentyOneGames() {
    StatsFixture f;
    for (int score = 100; score < 121; ++score) AppendGame(f.games, GameScoring(score, "94030001", "95030001"));
    f.runner.Then([](QDialog& dialog) {
      const QStringList lines = Lines(&dialog, 551);
      QCOMPARE(lines.size(), 20);
      QVERIFY(lines.front().startsWith("01.   12.03.1995    01      120"));
      QVERIFY(lines.back().startsWith("20.   12.03.1995    01      101"));
      Click(&dialog, 1);
    });
    Top20Command(f.context, f.runner);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::StatsDialogsTest)
#include "stats_dialogs_test.moc"
