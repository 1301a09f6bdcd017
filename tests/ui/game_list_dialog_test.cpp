/*
 * Fills the search fields of the game list dialog, presses Search and compares the listed lines,
 * the count, the note and the balls shown for the selected game. The fixture can store a small
 * league with known scores, and the strings k300 to k090 hold the line expected for each of its
 * active games. Test rows name these strings in the order they should appear, and Numbered puts
 * the positions in front. Search types each field anew, so a test states only the criteria that
 * differ from the defaults.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "dialogs/qt/column_headings.h"
#include "dialogs/qt/game_list_dialog.h"
#include "dialogs/qt/game_list_dialog_controls.h"
#include "dialogs/qt/games_commands.h"
#include "dialogs/qt/player_search_dialog_controls.h"

namespace kelvaro {

// What is typed and chosen in the search fields of dialog 1014.
struct ListCriteria {
  // The defaults equal what the dialog shows when it opens, so ListCriteria{} is an unrestricted
  // search. The test rows name just the members they change, and designated initializers must
  // follow the order of declaration, so moving a member can stop them from compiling.
  QString game{}, round{}, player{}, pattern = QStringLiteral("*.*.*"), min = QStringLiteral("0"),
                  max = QStringLiteral("300");
  bool byDate = false;
};

}  // namespace kelvaro

// Lets Qt Test keep the struct in a table column and fetch it back. The macro has to stand outside
// any namespace and after the complete type, which is why the namespace closes before it and opens
// again below.
Q_DECLARE_METATYPE(kelvaro::ListCriteria)

namespace kelvaro {

using namespace testing;

namespace {

// A game of 167: X, 7/, 9-, X, -8, 8/, -6, X, X, X81 (a blank is no ball).
constexpr const char* kGame167 = "X 7/9-X -88/-6X X X81";

// Sets up players and days only; games come from Store or StoreLeague. Games refer to both by
// number, while the list shows the date and the name in their place.
struct ListFixture : CommandFixture {
  ListFixture() {
    AddPlayer("94030017", "Anna", "Berger");
    AddPlayer("94030018", "Jan", "Cerny");
    AddCompDay("94030001", "05.03.1994");
    AddCompDay("94030002", "12.03.1994");
    AddCompDay("94040001", "02.04.1994");
  }

  // A game with its score computed from the cells, or with the given score
  // stored instead.
  void Store(const std::string& number, const std::string& day, const std::string& round, const std::string& player,
             const std::string& cells, int score = -1) {
    // GameOf computes the score from the cells, and the default of -1 keeps it. Values from 0 up
    // replace it, so 0 can be stored as a score, as the test with 120 games does for its first
    // one. Balls and score need not agree then.
    GameRecord game = GameOf(cells, player, day, round);
    game.SetGameNumber(number);
    if (score >= 0) game.SetScore(std::to_string(score));
    AppendGame(games, game);
  }

  // Seven active games and a deleted one:
  //   94030101  05.03.1994  round 1  Anna  167
  //   94030102  05.03.1994  round 2  Anna   90
  //   94030103  05.03.1994  round 1  Jan   300
  //   94030104  12.03.1994  round 1  Anna  150
  //   94040105  02.04.1994  round 1  Jan   199
  //   94040106  02.04.1994  round 2  Anna  200
  //   94040107  02.04.1994  round 1  Anna  250
  //   94040108  05.03.1994  round 1  Anna  280 (deleted)
  void StoreLeague() {
    Store("94030101", "94030001", "1", "94030017", kGame167);
    // The computed scores: ten frames of 8 and 1 make 90, twelve strikes make 300, and ten spares
    // of 5 with a final 5 make 10 * 15 = 150.
    Store("94030102", "94030001", "2", "94030017", Frames("81", 10));
    Store("94030103", "94030001", "1", "94030018", Frames("X ", 9) + "XXX");
    Store("94030104", "94030002", "1", "94030017", Frames("5/", 10) + "5");
    // From here on the balls are filler worth 90 and the stored score is what the searches see.
    // 199 and 200 lie on either side of the bound that several rows use.
    Store("94040105", "94040001", "1", "94030018", Frames("81", 10), 199);
    Store("94040106", "94040001", "2", "94030017", Frames("81", 10), 200);
    Store("94040107", "94040001", "1", "94030017", Frames("81", 10), 250);
    Store("94040108", "94030001", "1", "94030017", Frames("81", 10), 280);
    // Records count from 0, so 7 is the eighth game. Its 280 would show up as an extra line in the
    // unrestricted search if the deletion mark were ignored.
    DeleteGame(games, 7);
  }

  // The game list dialog 1014, open and active.
  std::unique_ptr<GameListDialog> Open() {
    auto dialog = std::make_unique<GameListDialog>(context, runner);
    dialog->show();
    // A function that returns a value cannot use QVERIFY, which leaves with a plain return on
    // failure.
    if (!QTest::qWaitForWindowActive(dialog.get())) qFatal("the game list did not become active");
    return dialog;
  }
};

// The lines of the league's games, by score.
const QString k300 = "   05.03.1994    01      300     Jan Cerny";
// The columns have fixed widths: round 1 is written 01 and a score of 90 as 090, so the expected
// strings must match to the blank.
const QString k250 = "   02.04.1994    01      250     Anna Berger";
const QString k200 = "   02.04.1994    02      200     Anna Berger";
const QString k199 = "   02.04.1994    01      199     Jan Cerny";
const QString k167 = "   05.03.1994    01      167     Anna Berger";
const QString k150 = "   12.03.1994    01      150     Anna Berger";
const QString k090 = "   05.03.1994    02      090     Anna Berger";

// The lines as listed: each game line after its two-digit position and ". ".
QStringList Numbered(const QStringList& gameLines) {
  QStringList lines;
  // Positions are padded with a zero, so the first line starts with "01. ". Two digits are enough
  // because the list stops at 99 games.
  for (qsizetype i = 0; i < gameLines.size(); ++i) lines << QString("%1. %2").arg(i + 1, 2, 10, QChar('0')).arg(gameLines[i]);
  return lines;
}

void Search(QWidget* dialog, const ListCriteria& criteria) {
  // Each field is typed even if its text equals the default, so a second search in the same dialog
  // keeps nothing from the first. The button comes last, after the criteria it searches by are in
  // place.
  Type(dialog, game_list_dialog::kGameNumber, criteria.game);
  Type(dialog, game_list_dialog::kRound, criteria.round);
  Type(dialog, game_list_dialog::kPlayerNumber, criteria.player);
  Type(dialog, game_list_dialog::kDatePattern, criteria.pattern);
  Type(dialog, game_list_dialog::kMinScore, criteria.min);
  Type(dialog, game_list_dialog::kMaxScore, criteria.max);
  Click(dialog, criteria.byDate ? game_list_dialog::kByDate : game_list_dialog::kByScore);
  Click(dialog, kSearchButton);
}

// Clicks line `row` of the list of games.
void ClickLine(const QWidget* dialog, int row) { testing::ClickLine(dialog, game_list_dialog::kList, row); }

// The balls shown for frames 1 to 10: first and second ball of each, the
// third ball of frame 10 last.
QStringList ShownBalls(const QWidget* dialog) {
  // The ids of the first balls run on over the ten frames, and so do those of the second balls, so
  // adding k picks frame k + 1. The result has 10 * 2 + 1 = 21 texts, with an empty one for a cell
  // without a ball.
  QStringList balls;
  for (int k = 0; k < 10; ++k)
    balls << Text(dialog, game_list_dialog::kFirstBalls + k) << Text(dialog, game_list_dialog::kSecondBalls + k);
  balls << Text(dialog, game_list_dialog::kThirdBall);
  return balls;
}

// The label is found by its object name, not by a control id. Its text is empty while the list
// holds every match.
QString MoreNote(const QWidget* dialog) { return dialog->findChild<QLabel*>("moreNote")->text(); }

}  // namespace

class GameListDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogHasItsControlsInOrder() {
    using namespace game_list_dialog;
    ListFixture f;
    auto dialog = f.Open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Games"));
    QCOMPARE(TabOrder(dialog.get(), kGameNumber),
             (std::vector<int>{kGameNumber, kRound, kPlayerNumber, kDatePattern, kMinScore, kMaxScore, kByScore,
                               kByDate, kList, kPlayerButton, kSearchButton, kOk}));
    QCOMPARE(FocusedId(), kGameNumber);
    const std::vector<std::pair<int, int>> lengths{{kGameNumber, 8},   {kRound, 2},    {kPlayerNumber, 8},
                                                   {kDatePattern, 10}, {kMinScore, 3}, {kMaxScore, 3}};
    for (const auto& [id, length] : lengths) QCOMPARE(Control<QLineEdit>(dialog.get(), id)->maxLength(), length);
    QCOMPARE(Text(dialog.get(), kDatePattern), QStringLiteral("*.*.*"));
    QCOMPARE(Text(dialog.get(), kMinScore), QStringLiteral("0"));
    QCOMPARE(Text(dialog.get(), kMaxScore), QStringLiteral("300"));
    // Before a search the count is a plain 0. After one it has two digits, so an empty result
    // reads 00.
    QCOMPARE(Text(dialog.get(), kCount), QStringLiteral("0"));
    // alignment() also carries vertical flags, so it is masked before the comparison.
    QCOMPARE(Control<QLabel>(dialog.get(), kCount)->alignment() & Qt::AlignRight, Qt::AlignRight);
    QCOMPARE(Control<QLabel>(dialog.get(), kScore)->alignment() & Qt::AlignRight, Qt::AlignRight);
    QVERIFY(Control<QRadioButton>(dialog.get(), kByScore)->isChecked());
    QVERIFY(!Control<QRadioButton>(dialog.get(), kByDate)->isChecked());
    QCOMPARE(Control<QRadioButton>(dialog.get(), kByScore)->text(), QStringLiteral("Score"));
    QCOMPARE(Control<QRadioButton>(dialog.get(), kByDate)->text(), QStringLiteral("Date"));
    const std::vector<std::pair<int, QString>> buttons{
        {kPlayerButton, "&Player"}, {kSearchButton, "&Search"}, {kOk, "Ok"}};
    for (const auto& [id, text] : buttons) QCOMPARE(Control<QPushButton>(dialog.get(), id)->text(), text);

    QStringList boxes;
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>()) boxes << box->title();
    QCOMPARE(boxes, (QStringList{"Searchparameter", "Order by"}));
    QCOMPARE(dialog->findChild<QLabel*>("listLabel")->text(), QStringLiteral("Matching Games"));
    QList<QLabel*> headings = dialog->findChild<ColumnHeadings*>()->findChildren<QLabel*>();
    // findChildren does not sort by position, so the labels are put in order from left to right
    // before their texts are compared.
    std::sort(headings.begin(), headings.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QStringList texts;
    for (QLabel* label : headings) texts << label->text();
    QCOMPARE(texts, (QStringList{"Nr.", "Date", "RNr", "Score", "Player"}));
    // The frames under I to X, the third ball beside the tenth frame.
    const QStringList roman{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    for (int k = 0; k < 10; ++k) {
      auto* heading = dialog->findChild<QLabel*>(QString("frame%1Label").arg(k + 1));
      QCOMPARE(heading->text(), roman[k]);
      // The heading must end above the cells of its frame, and the first ball must stand left of
      // the second. geometry() is relative to the parent widget, so these checks need the widgets
      // in one parent.
      QVERIFY(heading->geometry().bottom() < Control(dialog.get(), kFirstBalls + k)->geometry().top());
      QVERIFY(Control(dialog.get(), kFirstBalls + k)->x() < Control(dialog.get(), kSecondBalls + k)->x());
    }
    QVERIFY(Control(dialog.get(), kSecondBalls + 9)->x() < Control(dialog.get(), kThirdBall)->x());
    QCOMPARE(dialog->findChild<QLabel*>("scoreLabel")->text(), QStringLiteral("Score"));
  }

  void searches_data() {
    QTest::addColumn<ListCriteria>("criteria");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("nothing: every game by score") << ListCriteria{}
                                                  << QStringList{k300, k250, k200, k199, k167, k150, k090};
    // An empty maximum still admits the 300, whereas the text "x" in the last row counts as 0 and
    // admits nothing. The minimum is inclusive: the game of 200 is listed.
    QTest::newRow("min 200, empty max") << ListCriteria{.min = "200", .max = ""} << QStringList{k300, k250, k200};
    // Later day first; on one day the smaller round first.
    QTest::newRow("min 200, empty max, by date")
        << ListCriteria{.min = "200", .max = "", .byDate = true} << QStringList{k250, k200, k300};
    // The game number decides alone: 94030102 scored 90 and is found although the range starts at
    // 200.
    QTest::newRow("game number outside the range")
        << ListCriteria{.game = "94030102", .min = "200", .max = "250"} << QStringList{k090};
    QTest::newRow("deleted game number") << ListCriteria{.game = "94040108"} << QStringList{};
    QTest::newRow("player") << ListCriteria{.player = "94030017"} << QStringList{k250, k200, k167, k150, k090};
    // The pattern matches day, month and year separately, with * for any value, a month without
    // its zero and a year of two digits. Of Anna's games, 250 falls out by its month and 90 by its
    // round.
    QTest::newRow("player, round and date")
        << ListCriteria{.round = "1", .player = "94030017", .pattern = "*.3.94"} << QStringList{k167, k150};
    // The empty minimum sets no lower limit, and the maximum of 200 removes Jan's 300, which
    // leaves his 199.
    QTest::newRow("player and range") << ListCriteria{.player = "94030018", .min = "", .max = "200"}
                                      << QStringList{k199};
    QTest::newRow("date") << ListCriteria{.pattern = "5.3.94"} << QStringList{k300, k167, k090};
    QTest::newRow("date and round") << ListCriteria{.round = "1", .pattern = "5.3.1994"} << QStringList{k300, k167};
    // Among games of one day and round the one stored later comes first.
    QTest::newRow("date, by date") << ListCriteria{.pattern = "*.*.94", .byDate = true}
                                   << QStringList{k250, k199, k200, k150, k300, k167, k090};
    QTest::newRow("round alone") << ListCriteria{.round = "2"} << QStringList{k200, k090};
    // A short number is not completed here as it is in the game dialog. It restricts nothing, so
    // Jan's 300 and 199 are listed beside Anna's games.
    QTest::newRow("short player number") << ListCriteria{.player = "17", .min = "190"}
                                         << QStringList{k300, k250, k200, k199};
    // With "ab" as 0 the range is 0 to 150, and the 150 is listed because the maximum is inclusive
    // too.
    QTest::newRow("bounds that are not numbers count as 0")
        << ListCriteria{.min = "ab", .max = "150"} << QStringList{k150, k090};
    QTest::newRow("a maximum that is not a number") << ListCriteria{.max = "x"} << QStringList{};
  }

  void searches() {
    QFETCH(ListCriteria, criteria);
    QFETCH(QStringList, listed);
    ListFixture f;
    f.StoreLeague();
    auto dialog = f.Open();
    Search(dialog.get(), criteria);
    QCOMPARE(Lines(dialog.get(), game_list_dialog::kList), Numbered(listed));
    QCOMPARE(Text(dialog.get(), game_list_dialog::kCount),
             QString::fromStdString(TwoDigits(static_cast<int>(listed.size()))));
    QCOMPARE(MoreNote(dialog.get()), QString());
    // The search has to enter the wait state at least once and leave it as often as it entered, or
    // the depth would not be back at 0.
    QVERIFY(f.services.waits > 0);
    QCOMPARE(f.services.waitDepth, 0);
  }

  // The list holds the first 99 matching games of the file, sorted: a
  // better game further on is not among them, and the note says so.
  void theListStopsAt99Games() {
    ListFixture f;
    // Record i gets the number 94030001 + i and the score i, except record 101, which gets 300.
    for (int i = 0; i < 120; ++i) {
      f.Store(QString("9403%1").arg(i + 1, 4, 10, QChar('0')).toStdString(), "94030001", "1", "94030017",
              Frames("81", 10), i == 101 ? 300 : i);
    }
    // Two deletions among records 0 to 100 leave 99 active ones there. The 300 in record 101 is
    // therefore the first match past the limit, though it would lead the list if sorting came
    // before cutting.
    DeleteGame(f.games, 5);
    DeleteGame(f.games, 10);
    auto dialog = f.Open();
    Search(dialog.get(), {});
    QStringList expected;
    for (int score = 100; score >= 0; --score) {
      if (score != 5 && score != 10) {
        expected << QString("   05.03.1994    01      %1     Anna Berger").arg(score, 3, 10, QChar('0'));
      }
    }
    QCOMPARE(Lines(dialog.get(), game_list_dialog::kList), Numbered(expected));
    QCOMPARE(Text(dialog.get(), game_list_dialog::kCount), QStringLiteral("99"));
    QCOMPARE(MoreNote(dialog.get()), QStringLiteral("More games match: the first 99 in the file are listed."));
    QVERIFY(dialog->findChild<QLabel*>("moreNote")->isVisible());

    // Exactly 99 matching games need no note.
    Search(dialog.get(), {.max = "100"});
    // The maximum of 100 shuts out record 101 with its 300 and the higher scores after it. The
    // same 99 games match, but none is left over, so a full list alone must not bring up the note.
    QCOMPARE(Lines(dialog.get(), game_list_dialog::kList).size(), 99);
    QCOMPARE(MoreNote(dialog.get()), QString());
  }

  void theSelectedGameShowsItsFrames() {
    ListFixture f;
    f.StoreLeague();
    auto dialog = f.Open();
    QCOMPARE(ShownBalls(dialog.get()), QStringList(21, QString()));
    Search(dialog.get(), {});
    // A search selects no line by itself, so no balls are shown yet.
    QCOMPARE(ShownBalls(dialog.get()), QStringList(21, QString()));
    ClickLine(dialog.get(), 4);
    QCOMPARE(ShownBalls(dialog.get()), (QStringList{"X", "", "7", "/", "9", "-", "X", "", "-", "8", "8", "/", "-", "6",
                                                    "X", "", "X", "", "X", "8", "1"}));
    QCOMPARE(Text(dialog.get(), game_list_dialog::kScore), QStringLiteral("167"));
    // The keyboard moves the selection, and the frames follow.
    Control(dialog.get(), game_list_dialog::kList)->setFocus();
    PressKey(Qt::Key_Home);
    QCOMPARE(ShownBalls(dialog.get()), (QStringList{"X", "", "X", "", "X", "", "X", "", "X", "", "X", "", "X", "", "X",
                                                    "", "X", "", "X", "X", "X"}));
    QCOMPARE(Text(dialog.get(), game_list_dialog::kScore), QStringLiteral("300"));
    // A new search shows no game until a line is chosen.
    Search(dialog.get(), {.round = "2"});
    QCOMPARE(ShownBalls(dialog.get()), QStringList(21, QString()));
    QCOMPARE(Text(dialog.get(), game_list_dialog::kScore), QString());
  }

  void playerButtonFillsThePlayerNumber() {
    ListFixture f;
    auto dialog = f.Open();
    // Both steps are queued ahead, one per click on the player button, since each click returns
    // only when its search dialog has closed.
    f.runner.Then([](QDialog& search) {
      QCOMPARE(search.windowTitle(), QStringLiteral("Search for Playernumber"));
      Control<QListWidget>(&search, player_search_dialog::kList)->setCurrentRow(1);
      Click(&search, kOk);
    });
    f.runner.Then([](QDialog& search) { Click(&search, kCancel); });
    Click(dialog.get(), kPlayerButton);
    QCOMPARE(Text(dialog.get(), game_list_dialog::kPlayerNumber), QStringLiteral("94030018"));
    // After a pick the focus goes on to the date pattern, the field that follows the player
    // number.
    QCOMPARE(FocusedId(), game_list_dialog::kDatePattern);
    Click(dialog.get(), kPlayerButton);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(Text(dialog.get(), game_list_dialog::kPlayerNumber), QStringLiteral("94030018"));
  }

  // On a first start there is nothing to list, and nothing fails.
  void anEmptyTableListsNothing() {
    ListFixture f;
    auto dialog = f.Open();
    // The empty braces make a default ListCriteria, so this asks for every game.
    Search(dialog.get(), {});
    QVERIFY(Lines(dialog.get(), game_list_dialog::kList).isEmpty());
    QCOMPARE(Text(dialog.get(), game_list_dialog::kCount), QStringLiteral("00"));
  }

  void showGamesCommandRunsTheList() {
    ListFixture f;
    f.StoreLeague();
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Games"));
      // The pattern 12.3.94 matches the day stored as 12.03.1994, on which only the 150 was
      // played.
      Type(&dialog, game_list_dialog::kDatePattern, QStringLiteral("12.3.94"));
      PressKey(Qt::Key_Return);  // Enter searches
      QVERIFY(dialog.isVisible());
      QCOMPARE(Lines(&dialog, game_list_dialog::kList), Numbered({k150}));
      // Ok is what closes the list, in contrast to Enter above, which searches and leaves it open.
      Click(&dialog, kOk);
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    });
    ShowGamesCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
  }
};

}  // namespace kelvaro

// The moc code for the class above is included after this line, because the class is defined in
// this source file and not in a header.
QTEST_MAIN(kelvaro::GameListDialogTest)
#include "game_list_dialog_test.moc"
