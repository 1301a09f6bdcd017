/*
 * Drives the game browser dialog like a user and checks its list, count, prompts and the stored
 * records. A test builds a BrowserFixture, which fills the tables with known players, days and
 * games, opens the dialog on the fixture's context and runner, then types, clicks and compares.
 * Modal dialogs are answered by steps queued in the runner and message boxes by answers queued in
 * the fake services, so both must be queued before the click that brings them up. Edits and
 * deletes are checked three ways: in the list, in the notices of changed days, and in the file
 * through a separate table.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "dialogs/qt/column_headings.h"
#include "dialogs/qt/comp_day_search_dialog_controls.h"
#include "dialogs/qt/game_browser_dialog.h"
#include "dialogs/qt/game_browser_dialog_controls.h"
#include "dialogs/qt/game_dialog_controls.h"
#include "dialogs/qt/games_commands.h"
#include "dialogs/qt/player_search_dialog_controls.h"
#include "dialogs/qt/search_hint_dialog_controls.h"

namespace kelvaro {

// What is typed into the search fields of dialog 1009.
struct Criteria {
  // The pattern defaults to the text the dialog opens with, so a Criteria that leaves it out types
  // a date that restricts nothing. Designated initializers must name the fields in this order.
  QString game{}, day{}, round{}, player{}, pattern = QStringLiteral("*.*.*");
};

}  // namespace kelvaro

// Lets Criteria travel through the test data columns. The macro has to stand outside any namespace
// and before the first use as a column type, which is why the namespace is closed and opened again
// around it.
Q_DECLARE_METATYPE(kelvaro::Criteria)

namespace kelvaro {

using namespace testing;

namespace {

// A game of 167: X, 7/, 9-, X, -8, 8/, -6, X, X, X81 (a blank is no ball).
constexpr const char* kGame167 = "X 7/9-X -88/-6X X X81";

// Two players, three days and five stored games, one more deleted:
//   94030101  day 94030001 (05.03.1994)  round 1  Anna  167
//   94030102  day 94030001               round 2  Anna   90
//   94030103  day 94030001               round 1  Jan   300
//   94030104  day 94030002 (12.03.1994)  round 1  Anna  150
//   94040105  day 94040001 (02.04.1994)  round 1  Jan    90
//   94040106  day 94030001               round 1  Anna  (deleted)
struct BrowserFixture : CommandFixture {
  // Builds the tables described above. The order of the Store calls matters, since the deletion
  // below goes by record index, and a game added before the last one would shift it.
  BrowserFixture() {
    AddPlayer("94030017", "Anna", "Berger");
    AddPlayer("94030018", "Jan", "Cerny");
    AddCompDay("94030001", "05.03.1994");
    AddCompDay("94030002", "12.03.1994");
    AddCompDay("94040001", "02.04.1994");
    Store("94030101", "94030001", "1", "94030017", kGame167);
    Store("94030102", "94030001", "2", "94030017", Frames("81", 10));
    // Nine strikes with a blank second cell give 18 cells, and the three strikes of the tenth
    // frame fill up the 21.
    Store("94030103", "94030001", "1", "94030018", Frames("X ", 9) + "XXX");
    // Ten spares, each followed by a 5: 10 * (10 + 5) = 150. The last 5 is the extra ball of the
    // tenth frame.
    Store("94030104", "94030002", "1", "94030017", Frames("5/", 10) + "5");
    Store("94040105", "94040001", "1", "94030018", Frames("81", 10));
    // The same day, round, player and frames as 94030101, so a search that overlooked the deletion
    // mark would list it beside that game.
    Store("94040106", "94030001", "1", "94030017", kGame167);
    // Index 5 counted from 0 is the sixth record, 94040106, stored just above.
    DeleteGame(games, 5);
    // Records the day number of each change notice in order of arrival. The lambda holds this
    // fixture's address, so the fixture must stay where it was built while the context is in use.
    context.gamesChanged = [this](std::int32_t day) { notices.push_back(day); };
  }

  // Appends a game under a chosen number. The tests name games by these fixed numbers, so the
  // number is set on the record before it is appended.
  void Store(const std::string& number, const std::string& day, const std::string& round, const std::string& player,
             const std::string& cells) {
    GameRecord game = GameOf(cells, player, day, round);
    game.SetGameNumber(number);
    AppendGame(games, game);
  }

  // The game dialog 1009, open and active.
  std::unique_ptr<GameBrowserDialog> Open() {
    // The tests declare the fixture before the dialog, so the dialog is destroyed first and the
    // context and runner outlive it.
    auto dialog = std::make_unique<GameBrowserDialog>(context, runner);
    dialog->show();
    // Focus and key checks need an active window. qFatal ends the whole run here, because a
    // QVERIFY cannot be used in a function that returns a value.
    if (!QTest::qWaitForWindowActive(dialog.get())) qFatal("the game browser did not become active");
    return dialog;
  }

  // The stored game with that number, read by a table of its own; a game
  // number of "" when it is not found among the active games.
  static GameRecord StoredGame(const std::string& number) {
    GameTable file;
    GameRecord game;
    file.Open();
    std::int32_t index = 0;
    char deleted = ' ';
    // The game is read only after a hit; otherwise the record stays as constructed.
    // deleteAsksFirst relies on this when it expects an empty number for a deleted game.
    if (file.FindFirst("Game Nr", number, index)) file.ReadGame(index, game, deleted);
    file.Close();
    return game;
  }

  // The day numbers passed to gamesChanged, oldest first. A change that moves a game between days
  // is expected to leave two entries.
  std::vector<std::int32_t> notices;
};

// Types all five fields, the empty ones too, so that criteria from an earlier call do not linger.
// withoutACriterionTheHintShows depends on this when it types a second set over the first.
void TypeCriteria(QWidget* dialog, const Criteria& criteria) {
  Type(dialog, game_browser_dialog::kGameNumber, criteria.game);
  Type(dialog, game_browser_dialog::kCompDayNumber, criteria.day);
  Type(dialog, game_browser_dialog::kRound, criteria.round);
  Type(dialog, game_browser_dialog::kPlayerNumber, criteria.player);
  Type(dialog, game_browser_dialog::kDatePattern, criteria.pattern);
}

// The game numbers at the start of the lines.
QStringList ListedGames(const QWidget* dialog) {
  QStringList numbers;
  // A game number is 8 characters long and starts the line, so the cut needs no search for a
  // separator.
  for (const QString& line : Lines(dialog, game_browser_dialog::kList)) numbers << line.left(8);
  return numbers;
}

// The row of the game, counted from 0, or -1 when it is not listed. Callers pass the result
// straight to ClickLine, so the game must be among those the search found.
int RowOf(const QWidget* dialog, const QString& gameNumber) {
  const QStringList numbers = ListedGames(dialog);
  return static_cast<int>(numbers.indexOf(gameNumber));
}

// Clicks line `row` of the list of games.
void ClickLine(const QWidget* dialog, int row) { testing::ClickLine(dialog, game_browser_dialog::kList, row); }

// Searches by day 94030001 and selects the line of the game.
void ShowDayAndSelect(QWidget* dialog, const QString& gameNumber) {
  // This day lists 94030101, 94030102 and 94030103 in rows 0, 1 and 2, so the number has to be one
  // of these. The criteria typed here are also the search that an edited game is later checked
  // against.
  TypeCriteria(dialog, {.day = "94030001"});
  Click(dialog, kSearchButton);
  ClickLine(dialog, RowOf(dialog, gameNumber));
}

// The game dialog of an edit: checks that it shows the stored game, then
// plays `change` on it and ends it with Ok, twice when the first shows a
// new score.
ScriptedRunner::Step EditStep(const QString& gameNumber, std::function<void(QDialog&)> change) {
  // Both values are captured by copy, because the step is played after EditStep has returned. A
  // QCOMPARE that fails in here returns from the lambda and not from the test function, so the
  // rest of the step is skipped.
  return [gameNumber, change](QDialog& dialog) {
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Game"));
    QCOMPARE(Text(&dialog, game_dialog::kGameNumber), gameNumber);
    change(dialog);
    Click(&dialog, kOk);
    // The first Ok may keep the dialog open to show the recalculated score; the second then
    // confirms it. Without the check, a dialog that closed at once would be clicked again.
    if (dialog.isVisible()) Click(&dialog, kOk);
  };
}

}  // namespace

// Each slot without the ending _data is a test, and a slot with that ending supplies the rows of
// its namesake. Every test, and every row of one, builds its own BrowserFixture, so edits and
// deletions in one do not reach the next.
class GameBrowserDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogHasItsControlsInOrder() {
    using namespace game_browser_dialog;
    BrowserFixture f;
    auto dialog = f.Open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Games"));
    // The tab order visits the list before the two lookup buttons and Search, even though these
    // buttons stand in the box with the fields.
    QCOMPARE(TabOrder(dialog.get(), kGameNumber),
             (std::vector<int>{kGameNumber, kCompDayNumber, kRound, kPlayerNumber, kDatePattern, kList, kCompButton,
                               kPlayerButton, kSearchButton, kEditButton, kDeleteButton, kOk}));
    QCOMPARE(FocusedId(), kGameNumber);
    const std::vector<std::pair<int, int>> lengths{
        {kGameNumber, 8}, {kCompDayNumber, 8}, {kRound, 2}, {kPlayerNumber, 8}, {kDatePattern, 10}};
    for (const auto& [id, length] : lengths) QCOMPARE(Control<QLineEdit>(dialog.get(), id)->maxLength(), length);
    QCOMPARE(Text(dialog.get(), kDatePattern), QStringLiteral("*.*.*"));
    QCOMPARE(Text(dialog.get(), kCount), QStringLiteral("00"));
    // The mask drops the vertical flags that alignment() returns as well.
    QCOMPARE(Control<QLabel>(dialog.get(), kCount)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    const std::vector<std::pair<int, QString>> buttons{{kCompButton, "&Comp. Day"}, {kPlayerButton, "&Player"},
                                                       {kSearchButton, "&Search"},  {kEditButton, "Edit"},
                                                       {kDeleteButton, "Delete"},   {kOk, "Ok"}};
    for (const auto& [id, text] : buttons) QCOMPARE(Control<QPushButton>(dialog.get(), id)->text(), text);
    QVERIFY(!Control<QPushButton>(dialog.get(), kEditButton)->icon().isNull());
    QVERIFY(!Control<QPushButton>(dialog.get(), kDeleteButton)->icon().isNull());
    // The search fields under their heading; the list under its own.
    auto* box = dialog->findChild<QGroupBox*>();
    QCOMPARE(box->title(), QStringLiteral("&Searchparameter"));
    for (int id :
         {kGameNumber, kCompDayNumber, kRound, kPlayerNumber, kDatePattern, kCompButton, kPlayerButton, kSearchButton})
      QVERIFY(box->isAncestorOf(Control(dialog.get(), id)));
    QVERIFY(!box->isAncestorOf(Control(dialog.get(), kList)));
    auto* listLabel = dialog->findChild<QLabel*>("listLabel");
    QCOMPARE(listLabel->text(), QStringLiteral("&Matching Games"));
    QCOMPARE(listLabel->buddy(), Control(dialog.get(), kList));
  }

  // The headings stand over the list, from the left in the order of the
  // columns of a line.
  void columnHeadingsStandOverTheList() {
    BrowserFixture f;
    auto dialog = f.Open();
    auto* headings = dialog->findChild<ColumnHeadings*>();
    QList<QLabel*> labels = headings->findChildren<QLabel*>();
    // findChildren goes by the object tree and not by position, so the labels are sorted by x
    // before their texts are compared from left to right.
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QStringList texts;
    for (QLabel* label : labels) texts << label->text();
    QCOMPARE(texts, (QStringList{"Game Nr", "Comp. Nr", "Date", "RNr", "Score", "Player"}));
    auto* list = Control<QListWidget>(dialog.get(), game_browser_dialog::kList);
    // geometry() is relative to the parent widget, so this comparison holds as long as the
    // headings and the list share one parent. The labels lie deeper, hence the mapping to the
    // dialog below.
    QVERIFY(headings->geometry().bottom() < list->geometry().top());
    QVERIFY(labels.front()->mapTo(dialog.get(), QPoint()).x() >= list->mapTo(dialog.get(), QPoint()).x());
    QVERIFY(labels.back()->mapTo(dialog.get(), QPoint()).x() < list->mapTo(dialog.get(), QPoint(list->width(), 0)).x());
  }

  // The rows go through what can lead a search: a full game number, a full player number, a date
  // pattern or a day number. The other fields then narrow the result, though not all of them in
  // every case.
  void searchBranches_data() {
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<QStringList>("found");
    // A game number finds its game alone, whatever else is typed.
    QTest::newRow("game number") << Criteria{.game = "94030102", .round = "9", .player = "94030018"}
                                 << QStringList{"94030102"};
    // The record is still in the file, but a full number does not bring a deleted game back.
    QTest::newRow("deleted game number") << Criteria{.game = "94040106"} << QStringList{};
    // Seven characters are no full game number, so the player leads. 94040105 does not begin with
    // 9403010 and is still found, which shows that the short number does not filter either.
    QTest::newRow("short game number and a player")
        << Criteria{.game = "9403010", .player = "94030018"} << QStringList{"94030103", "94040105"};
    // 94040106 is Anna's too, but deleted.
    QTest::newRow("player") << Criteria{.player = "94030017"} << QStringList{"94030101", "94030102", "94030104"};
    QTest::newRow("player and round") << Criteria{.round = "1", .player = "94030017"}
                                      << QStringList{"94030101", "94030104"};
    QTest::newRow("player and day") << Criteria{.day = "94030001", .player = "94030017"}
                                    << QStringList{"94030101", "94030102"};
    // The pattern 12.3.94 has to match the stored 12.03.1994, without the leading zero and with a
    // two-digit year.
    QTest::newRow("player and date") << Criteria{.player = "94030017", .pattern = "12.3.94"}
                                     << QStringList{"94030104"};
    // The day text filters by equality.
    QTest::newRow("player and a 4-character day") << Criteria{.day = "9403", .player = "94030017"} << QStringList{};
    // The stars match any day. 94040105 was played on 02.04.1994 and drops out by its month.
    QTest::newRow("only a date") << Criteria{.pattern = "*.3.94"}
                                 << QStringList{"94030101", "94030102", "94030103", "94030104"};
    // The four-digit year matches as well. Of the four March games, 94030102 is of round 2 and
    // falls away.
    QTest::newRow("a date and a round") << Criteria{.round = "1", .pattern = "*.3.1994"}
                                        << QStringList{"94030101", "94030103", "94030104"};
    // With a date leading, the player text does not filter.
    QTest::newRow("a date and a partial player") << Criteria{.player = "9403001", .pattern = "2.4.94"}
                                                 << QStringList{"94040105"};
    // Unlike the player text above, the day text does filter under a leading date: 9403 equals no
    // day number, so nothing is left.
    QTest::newRow("a date and a partial day") << Criteria{.day = "9403", .pattern = "*.*.94"} << QStringList{};
    QTest::newRow("a day") << Criteria{.day = "94030001"} << QStringList{"94030101", "94030102", "94030103"};
    QTest::newRow("a day and a round") << Criteria{.day = "94030001", .round = "2"} << QStringList{"94030102"};
    // Under a leading day the player text filters by equality, and 17 equals no player number.
    // With a date leading, the same text would have no effect.
    QTest::newRow("a day and a partial player") << Criteria{.day = "94030001", .player = "17"} << QStringList{};
    // Day 94030001 is 05.03.1994, so the two criteria contradict each other and no game meets
    // both.
    QTest::newRow("a day and a date of another day") << Criteria{.day = "94030001", .pattern = "12.3.94"}
                                                     << QStringList{};
  }

  void searchBranches() {
    QFETCH(Criteria, criteria);
    QFETCH(QStringList, found);
    BrowserFixture f;
    auto dialog = f.Open();
    TypeCriteria(dialog.get(), criteria);
    Click(dialog.get(), kSearchButton);
    QCOMPARE(ListedGames(dialog.get()), found);
    QCOMPARE(Text(dialog.get(), game_browser_dialog::kCount),
             QString::fromStdString(TwoDigits(static_cast<int>(found.size()))));
    // No dialog was run: a search with a usable criterion that finds nothing leaves an empty list
    // and 00, without the hint.
    QCOMPARE(f.runner.runs, 0);
    // The search shows the wait cursor while it runs.
    QVERIFY(f.services.waits > 0);
    // BeginWait raises the depth and EndWait lowers it, so 0 means that the cursor was given back
    // as often as it was taken, on the empty results too.
    QCOMPARE(f.services.waitDepth, 0);
  }

  void linesShowTheGames() {
    BrowserFixture f;
    auto dialog = f.Open();
    // The year alone is enough of a criterion. Round 1 leaves out 94030102, and the deleted
    // 94040106 stays out although it matches.
    TypeCriteria(dialog.get(), {.round = "1", .pattern = "*.*.94"});
    Click(dialog.get(), kSearchButton);
    QCOMPARE(Lines(dialog.get(), game_browser_dialog::kList),
             (QStringList{
                 "94030101   94030001   05.03.1994   01     167       Anna Berger",
                 "94030103   94030001   05.03.1994   01     300       Jan Cerny",
                 "94030104   94030002   12.03.1994   01     150       Anna Berger",
                 "94040105   94040001   02.04.1994   01     090       Jan Cerny",
             }));
    QCOMPARE(Text(dialog.get(), game_browser_dialog::kCount), QStringLiteral("04"));
  }

  // A game whose day or player is gone still has its line, without them.
  void aGameOfAnUnknownDayAndPlayerIsListed() {
    BrowserFixture f;
    // Neither the day nor the player has a record. Ten frames of a miss and a 5 score 50, shown as
    // 050. The missing date takes no width, so the gaps on both sides of it join into six blanks.
    f.Store("94040107", "94049999", "3", "94049999", Frames("-5", 10));
    auto dialog = f.Open();
    TypeCriteria(dialog.get(), {.game = "94040107"});
    Click(dialog.get(), kSearchButton);
    QCOMPARE(Lines(dialog.get(), game_browser_dialog::kList),
             QStringList{"94040107   94049999      03     050       "});
  }

  void withoutACriterionTheHintShows_data() {
    QTest::addColumn<Criteria>("criteria");
    QTest::newRow("only a round") << Criteria{.round = "1"};
    QTest::newRow("a round and *.*.*") << Criteria{.round = "1", .pattern = "*.*.*"};
    // An empty pattern counts as no criterion, just like *.*.*.
    QTest::newRow("a round and no pattern") << Criteria{.round = "1", .pattern = ""};
    // 7, 7 and 2 characters: all three are short of a full number, so none of them can lead a
    // search, even taken together.
    QTest::newRow("short numbers") << Criteria{.game = "9403010", .day = "9403000", .player = "17"};
  }

  void withoutACriterionTheHintShows() {
    QFETCH(Criteria, criteria);
    BrowserFixture f;
    auto dialog = f.Open();
    // Fills the list with three games first. Otherwise the empty list and the 00 at the end would
    // prove nothing, as the dialog opens that way.
    TypeCriteria(dialog.get(), {.day = "94030001"});
    Click(dialog.get(), kSearchButton);
    QCOMPARE(Text(dialog.get(), game_browser_dialog::kCount), QStringLiteral("03"));
    f.runner.Then([](QDialog& hint) {
      QCOMPARE(hint.windowTitle(), QStringLiteral("Kelvaro 1.0"));
      QStringList texts;
      for (QLabel* label : hint.findChildren<QLabel*>()) {
        texts << label->text();
        QCOMPARE(label->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
      }
      QCOMPARE(texts, (QStringList{"You must specify at least", "one Searchparameter !",
                                   "( The Roundnumber doesn't count )"}));
      auto* picture = Control<QPushButton>(&hint, search_hint_dialog::kPicture);
      QVERIFY(!picture->icon().isNull());
      QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
      QCOMPARE(Control<QPushButton>(&hint, kOk)->text(), QStringLiteral("Ok"));
      Click(&hint, search_hint_dialog::kPicture);  // decorates only
      QVERIFY(hint.isVisible());
      Click(&hint, kOk);
    });
    TypeCriteria(dialog.get(), criteria);
    Click(dialog.get(), kSearchButton);
    // The comparisons inside a step count for nothing if its dialog never opened, so the tests
    // that queue steps also check that all of them were played.
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.runner.runs, 1);
    QVERIFY(Lines(dialog.get(), game_browser_dialog::kList).isEmpty());
    QCOMPARE(Text(dialog.get(), game_browser_dialog::kCount), QStringLiteral("00"));
  }

  // A new day takes the game out of a search by day: its line goes, the
  // count drops, and both days hear of it, the one it left first.
  void editingAGameOutOfTheSearchRemovesItsLine() {
    BrowserFixture f;
    auto dialog = f.Open();
    // Day 94030001 is the criterion of this search, so moving the game to 94030002 in the step
    // below makes it fail the check after the edit.
    ShowDayAndSelect(dialog.get(), "94030102");
    f.runner.Then(EditStep("94030102", [](QDialog& game) {
      QCOMPARE(Text(&game, game_dialog::kCompDayNumber), QStringLiteral("94030001"));
      QCOMPARE(Text(&game, game_dialog::kDayDate), QStringLiteral("05.03.1994"));
      QCOMPARE(Text(&game, game_dialog::kName), QStringLiteral("Berger"));
      QCOMPARE(Text(&game, game_dialog::kScore), QStringLiteral("90"));
      Type(&game, game_dialog::kCompDayNumber, QStringLiteral("94030002"));
    }));
    Click(dialog.get(), kEditButton);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(ListedGames(dialog.get()), (QStringList{"94030101", "94030103"}));
    // No other line takes over the selection, so that Delete hits nothing.
    QVERIFY(SelectedRows(dialog.get(), game_browser_dialog::kList).isEmpty());
    QCOMPARE(Text(dialog.get(), game_browser_dialog::kCount), QStringLiteral("02"));
    QCOMPARE(f.notices, (std::vector<std::int32_t>{94030001, 94030002}));
    // The game has left the list but not the file, where it now carries the new day.
    QCOMPARE(BrowserFixture::StoredGame("94030102").CompDayNumber(), std::string("94030002"));
  }

  // New frames: the line stays, with the new score; the count stays.
  void editingOnlyTheFramesReplacesTheLine() {
    BrowserFixture f;
    auto dialog = f.Open();
    ShowDayAndSelect(dialog.get(), "94030101");
    f.runner.Then(EditStep("94030101", [](QDialog& game) {
      QCOMPARE(Text(&game, game_dialog::kFirstCell), QStringLiteral("X"));
      QCOMPARE(Text(&game, game_dialog::kFirstCell + 1), QString());  // a blank cell shows empty
      // The strike becomes 9 and a miss. The first frame then counts 9 instead of 10 + 7 + 3 = 20,
      // which takes the game from 167 to 156.
      Type(&game, game_dialog::kFirstCell, QStringLiteral("9"));
      Type(&game, game_dialog::kFirstCell + 1, QStringLiteral("-"));
    }));
    Click(dialog.get(), kEditButton);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(Lines(dialog.get(), game_browser_dialog::kList),
             (QStringList{
                 "94030101   94030001   05.03.1994   01     156       Anna Berger",
                 "94030102   94030001   05.03.1994   02     090       Anna Berger",
                 "94030103   94030001   05.03.1994   01     300       Jan Cerny",
             }));
    // The line that was replaced keeps its selection, unlike the removed line in the test before.
    QCOMPARE(SelectedRows(dialog.get(), game_browser_dialog::kList), QList<int>{0});
    QCOMPARE(Text(dialog.get(), game_browser_dialog::kCount), QStringLiteral("03"));
    // The day did not change, so it is reported once and not as both the old and the new day.
    QCOMPARE(f.notices, std::vector<std::int32_t>{94030001});
    const GameRecord stored = BrowserFixture::StoredGame("94030101");
    QCOMPARE(stored.Score(), std::string("156"));
    // Frames count from 1 here and cells from 0, so this is the first cell that was typed into.
    QCOMPARE(stored.CellText(1, 0), std::string("9"));
  }

  // With a date leading, the player text never filtered the list, so it
  // does not take the changed game out of it either.
  void aChangedGameIsCheckedAgainstTheSearchThatListedIt() {
    BrowserFixture f;
    auto dialog = f.Open();
    // The player text 17 does not match Jan, who played 94030103 in row 2. If the check after the
    // edit used that text, his line would vanish.
    TypeCriteria(dialog.get(), {.player = "17", .pattern = "5.3.94"});
    Click(dialog.get(), kSearchButton);
    QCOMPARE(ListedGames(dialog.get()), (QStringList{"94030101", "94030102", "94030103"}));
    ClickLine(dialog.get(), 2);
    // Fields typed after the search do not count until the next search.
    Type(dialog.get(), game_browser_dialog::kRound, QStringLiteral("2"));
    f.runner.Then(EditStep("94030103", [](QDialog& game) {
      // Frames 1 to 9 have two cells each, so the tenth starts at offset 18, and 19 and 20 are its
      // second and third balls. XXX becomes X9-: the ninth frame falls to 29 and the tenth to 19,
      // so 8 * 30 + 29 + 19 = 288.
      Type(&game, game_dialog::kFirstCell + 19, QStringLiteral("9"));
      Type(&game, game_dialog::kFirstCell + 20, QStringLiteral("-"));
    }));
    Click(dialog.get(), kEditButton);
    QVERIFY(f.runner.AllPlayed());
    // The game is of round 1, so the line would also be gone if the 2 typed after the search had
    // been taken into account.
    QCOMPARE(Lines(dialog.get(), game_browser_dialog::kList).at(2),
             QStringLiteral("94030103   94030001   05.03.1994   01     288       Jan Cerny"));
    QCOMPARE(Text(dialog.get(), game_browser_dialog::kCount), QStringLiteral("03"));
  }

  // Typing into a cell and then cancelling must leave no trace in the list, the notices or the
  // file.
  void cancelledEditChangesNothing() {
    BrowserFixture f;
    auto dialog = f.Open();
    ShowDayAndSelect(dialog.get(), "94030101");
    const QStringList before = Lines(dialog.get(), game_browser_dialog::kList);
    f.runner.Then([](QDialog& game) {
      Type(&game, game_dialog::kFirstCell, QStringLiteral("9"));
      Click(&game, kCancel);
    });
    Click(dialog.get(), kEditButton);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(Lines(dialog.get(), game_browser_dialog::kList), before);
    QVERIFY(f.notices.empty());
    QCOMPARE(BrowserFixture::StoredGame("94030101").Score(), std::string("167"));
  }

  void doubleClickEditsTheLine() {
    BrowserFixture f;
    auto dialog = f.Open();
    ShowDayAndSelect(dialog.get(), "94030103");
    f.runner.Then([](QDialog& game) {
      QCOMPARE(Text(&game, game_dialog::kGameNumber), QStringLiteral("94030103"));
      Click(&game, kCancel);
    });
    auto* list = Control<QListWidget>(dialog.get(), game_browser_dialog::kList);
    // An item view receives its mouse events through the viewport, and visualItemRect is in
    // viewport coordinates, so the click goes there and not to the list itself. Row 2 is the
    // selected 94030103.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QVERIFY(f.runner.AllPlayed());
  }

  // Enter on a selected line edits it, as a double-click does; the list
  // stays as it was.
  void enterOnALineEditsIt() {
    BrowserFixture f;
    auto dialog = f.Open();
    ShowDayAndSelect(dialog.get(), "94030103");
    f.runner.Then([](QDialog& game) {
      QCOMPARE(Text(&game, game_dialog::kGameNumber), QStringLiteral("94030103"));
      Click(&game, kCancel);
    });
    // Return acts on whatever has the focus: in a search field it would start a search, so the
    // click on the line must have moved the focus to the list.
    QCOMPARE(FocusedId(), game_browser_dialog::kList);
    PressKey(Qt::Key_Return);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(ListedGames(dialog.get()), (QStringList{"94030101", "94030102", "94030103"}));
    // A search leaves no line selected, so the kept selection shows that Return did not search
    // again as well as edit.
    QCOMPARE(SelectedRows(dialog.get(), game_browser_dialog::kList), QList<int>{2});
  }

  // A fresh search selects nothing, and both buttons must then do nothing at all: no dialog, no
  // question and no change of the count.
  void editAndDeleteNeedASelectedLine() {
    BrowserFixture f;
    auto dialog = f.Open();
    TypeCriteria(dialog.get(), {.day = "94030001"});
    Click(dialog.get(), kSearchButton);
    QVERIFY(SelectedRows(dialog.get(), game_browser_dialog::kList).isEmpty());
    Click(dialog.get(), kEditButton);
    Click(dialog.get(), kDeleteButton);
    QCOMPARE(f.runner.runs, 0);
    QVERIFY(f.services.messages.empty());
    QCOMPARE(Text(dialog.get(), game_browser_dialog::kCount), QStringLiteral("03"));
  }

  void deleteAsksFirst_data() {
    QTest::addColumn<Services::Answer>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Yes") << Services::Answer::Yes << true;
    QTest::newRow("No") << Services::Answer::No << false;
  }

  void deleteAsksFirst() {
    QFETCH(Services::Answer, answer);
    QFETCH(bool, deleted);
    BrowserFixture f;
    auto dialog = f.Open();
    TypeCriteria(dialog.get(), {.player = "94030017"});
    Click(dialog.get(), kSearchButton);
    ClickLine(dialog.get(), RowOf(dialog.get(), "94030104"));
    // Must come before the click. With an empty queue the fake answers a yes-or-no question with
    // Cancel, and the Yes row would delete nothing.
    f.services.SetNextAnswer(answer);
    Click(dialog.get(), kDeleteButton);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    // Refers into the vector of messages, so it holds only until another message is recorded.
    const FakeServices::Shown& question = f.services.messages.front();
    QCOMPARE(question.text, QStringLiteral("Are you sure about that ?"));
    QCOMPARE(question.caption, QStringLiteral("Delete"));
    QCOMPARE(question.icon, Services::Icon::Question);
    QCOMPARE(question.buttons, Services::Buttons::YesNo);
    if (deleted) {
      QCOMPARE(ListedGames(dialog.get()), (QStringList{"94030101", "94030102"}));
      QVERIFY(SelectedRows(dialog.get(), game_browser_dialog::kList).isEmpty());
      QCOMPARE(Text(dialog.get(), game_browser_dialog::kCount), QStringLiteral("02"));
      QCOMPARE(f.notices, std::vector<std::int32_t>{94030002});
      QCOMPARE(BrowserFixture::StoredGame("94030104").GameNumber(), std::string());
      // Five active games and one deleted make six records. The count stays at six because
      // deleting marks the record and does not take it out of the file.
      QCOMPARE(GameTable().RecordCount(), 6);
    } else {
      QCOMPARE(ListedGames(dialog.get()), (QStringList{"94030101", "94030102", "94030104"}));
      QCOMPARE(Text(dialog.get(), game_browser_dialog::kCount), QStringLiteral("03"));
      QVERIFY(f.notices.empty());
      QCOMPARE(BrowserFixture::StoredGame("94030104").GameNumber(), std::string("94030104"));
    }
  }

  void compDayButtonFillsTheDayNumber() {
    BrowserFixture f;
    auto dialog = f.Open();
    f.runner.Then([](QDialog& search) {
      QCOMPARE(search.windowTitle(), QStringLiteral("Search for Competition Day"));
      Click(&search, kSearchButton);
      // The list of days is searched first; row 1 is then the second day, 94030002.
      Control<QListWidget>(&search, comp_day_search_dialog::kList)->setCurrentRow(1);
      Click(&search, kOk);
    });
    // Answers the second click on the button. The steps are played in the order in which they were
    // queued.
    f.runner.Then([](QDialog& search) { Click(&search, kCancel); });
    Click(dialog.get(), kCompButton);
    QCOMPARE(Text(dialog.get(), game_browser_dialog::kCompDayNumber), QStringLiteral("94030002"));
    // After a choice the focus moves on to the field that follows the filled one in the tab order.
    // The player button does the same and ends at the date pattern.
    QCOMPARE(FocusedId(), game_browser_dialog::kRound);
    // A cancelled search changes nothing.
    Click(dialog.get(), kCompButton);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(Text(dialog.get(), game_browser_dialog::kCompDayNumber), QStringLiteral("94030002"));
  }

  void playerButtonFillsThePlayerNumber() {
    BrowserFixture f;
    auto dialog = f.Open();
    f.runner.Then([](QDialog& search) {
      QCOMPARE(search.windowTitle(), QStringLiteral("Search for Playernumber"));
      // No search click is needed here, unlike in the day search: the players are listed at once,
      // and row 1 is Jan, 94030018.
      Control<QListWidget>(&search, player_search_dialog::kList)->setCurrentRow(1);
      Click(&search, kOk);
    });
    Click(dialog.get(), kPlayerButton);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(Text(dialog.get(), game_browser_dialog::kPlayerNumber), QStringLiteral("94030018"));
    QCOMPARE(FocusedId(), game_browser_dialog::kDatePattern);
  }

  // Enter in a search field searches; Ok closes without looking at anything.
  void enterSearchesAndOkCloses() {
    BrowserFixture f;
    auto dialog = f.Open();
    Type(dialog.get(), game_browser_dialog::kPlayerNumber, QStringLiteral("94030018"));
    PressKey(Qt::Key_Return);
    // Return must not reach the Ok button, which would close the browser.
    QVERIFY(dialog->isVisible());
    QCOMPARE(ListedGames(dialog.get()), (QStringList{"94030103", "94040105"}));
    // An x is no round number. Ok must still close with Accepted, since the fields matter only to
    // a search.
    Type(dialog.get(), game_browser_dialog::kRound, QStringLiteral("x"));
    Click(dialog.get(), kOk);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
  }

  void editGamesCommandRunsTheBrowser() {
    BrowserFixture f;
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Games"));
      TypeCriteria(&dialog, {.game = "94030104"});
      Click(&dialog, kSearchButton);
      QCOMPARE(ListedGames(&dialog), QStringList{"94030104"});
      Click(&dialog, kOk);
    });
    // The command runs the browser through the runner, so the step is queued first and plays the
    // whole session, down to the Ok that ends it.
    EditGamesCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::GameBrowserDialogTest)
#include "game_browser_dialog_test.moc"
