#include <QPushButton>
#include <QtTest>
#include <memory>

#include "command_fixture.h"
#include "dialog_driver.h"
#include "dialogs/data_commands.h"
#include "dialogs/game_dialog.h"

namespace kelvaro {

using namespace testing;

namespace {

// A game of 167: X, 7/, 9-, X, -8, 8/, -6, X, X, X81 (a blank is an empty cell).
constexpr const char* kGame167 = "X 7/9-X -88/-6X X X81";

GameEntry MakeEntry(const std::string& day, const std::string& round, const std::string& player,
                    const std::string& cells = kGame167) {
  GameEntry entry;
  entry.SetText(GameEntry::kGameNumber, "94030001");
  entry.SetText(GameEntry::kCompDayNumber, day);
  entry.SetText(GameEntry::kRound, round);
  entry.SetText(GameEntry::kPlayerNumber, player);
  for (std::size_t cell = 0; cell < cells.size(); ++cell) entry.SetCell(cell, cells[cell] == ' ' ? '\0' : cells[cell]);
  return entry;
}

struct GameFixture : CommandFixture {
  GameFixture() : CommandFixture("19940315") {
    AddPlayer("94030017", "Anna", "Berger", "03.04.1960");
    AddPlayer("94040117", "Jan", "Cerny", "05.06.1970");
    AddCompDay("94030001", "15.03.1994", "Bowlingtreff", "3-4");
  }

  // The game dialog, open and active, showing the entry.
  std::unique_ptr<GameDialog> Open(const GameEntry& entry = GameEntry()) {
    auto dialog = std::make_unique<GameDialog>(players, compDays, services, runner);
    dialog->setEntry(entry);
    dialog->show();
    if (!QTest::qWaitForWindowActive(dialog.get())) qFatal("the game dialog did not become active");
    return dialog;
  }

  std::vector<GameRecord> StoredGames() {
    GameTable file;
    std::vector<GameRecord> stored;
    file.Open();
    for (std::int32_t index = 0; index < file.RecordCount(); ++index) {
      GameRecord game;
      char deleted = ' ';
      if (file.ReadGame(index, game, deleted)) stored.push_back(game);
    }
    file.Close();
    return stored;
  }
};

std::vector<int> CellIds() {
  std::vector<int> ids;
  for (int id = 231; id <= 251; ++id) ids.push_back(id);
  return ids;
}

}  // namespace

class GameDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogHasItsControlsInOrder() {
    GameFixture f;
    auto dialog = f.Open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Game"));
    std::vector<int> order{161, 221, 225, 162, 226};
    for (int id : CellIds()) order.push_back(id);
    order.insert(order.end(), {1, 2});
    QCOMPARE(TabOrder(dialog.get(), 161), order);
    QCOMPARE(FocusedId(), 161);
    QCOMPARE(Control<QPushButton>(dialog.get(), 161)->text(), QStringLiteral("&Comp."));
    QCOMPARE(Control<QPushButton>(dialog.get(), 162)->text(), QStringLiteral("&Player"));
    QCOMPARE(Control<QLineEdit>(dialog.get(), 225)->maxLength(), 2);
    QCOMPARE(Control<QLineEdit>(dialog.get(), 221)->maxLength(), 8);
    QCOMPARE(Control<QLineEdit>(dialog.get(), 226)->maxLength(), 8);
    for (int id : CellIds()) QCOMPARE(Control<QLineEdit>(dialog.get(), id)->maxLength(), 1);
  }

  void openingLooksUpTheDayAndThePlayer() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017"));
    QCOMPARE(Text(dialog.get(), 220), QStringLiteral("94030001"));
    QCOMPARE(Text(dialog.get(), 222), QStringLiteral("15.03.1994"));
    QCOMPARE(Text(dialog.get(), 223), QStringLiteral("Bowlingtreff"));
    QCOMPARE(Text(dialog.get(), 224), QStringLiteral("3-4"));
    QCOMPARE(Text(dialog.get(), 227), QStringLiteral("Berger"));
    QCOMPARE(Text(dialog.get(), 228), QStringLiteral("Anna"));
    QCOMPARE(Text(dialog.get(), 229), QStringLiteral("03.04.1960"));
    // With the day and the round given, the player number comes first.
    QCOMPARE(FocusedId(), 226);
  }

  void shortPlayerNumberIsCompletedOnLeaving() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", ""));
    Type(dialog.get(), 226, QStringLiteral("17"));
    QCOMPARE(Text(dialog.get(), 227), QString());
    PressKey(Qt::Key_Tab);
    QCOMPARE(Text(dialog.get(), 226), QStringLiteral("94030017"));
    QCOMPARE(Text(dialog.get(), 227), QStringLiteral("Berger"));
    QCOMPARE(FocusedId(), 231);
  }

  void leavingTheDayNumberLooksItUp() {
    GameFixture f;
    auto dialog = f.Open();
    Type(dialog.get(), 221, QStringLiteral("94030001"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(Text(dialog.get(), 222), QStringLiteral("15.03.1994"));
    // A number that finds no day clears the day's texts.
    Type(dialog.get(), 221, QStringLiteral("94030002"));
    PressKey(Qt::Key_Backtab);
    QCOMPARE(Text(dialog.get(), 222), QString());
    QCOMPARE(Text(dialog.get(), 223), QString());
    QCOMPARE(Text(dialog.get(), 224), QString());
  }

  void unknownPlayerClearsTheNameAndBlocksOk() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017"));
    Type(dialog.get(), 226, QStringLiteral("94990099"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(Text(dialog.get(), 227), QString());
    QCOMPARE(Text(dialog.get(), 229), QString());
    Click(dialog.get(), 1);
    QCOMPARE(Text(dialog.get(), 252), QStringLiteral("167"));
    Click(dialog.get(), 1);
    QCOMPARE(f.services.beeps, 1);
    QVERIFY(dialog->isVisible());
  }

  // The day need not exist: its number is stored as typed.
  void unknownDayDoesNotBlockOk() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("12345678", "1", "94030017"));
    QCOMPARE(Text(dialog.get(), 222), QString());
    Click(dialog.get(), 1);
    Click(dialog.get(), 1);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->entry().Text(GameEntry::kCompDayNumber), std::string("12345678"));
  }

  void aTypedBallReplacesTheCellAndMovesOn() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "54"));
    // Clicked into (no selection), the cell still takes the typed ball.
    Control<QLineEdit>(dialog.get(), 231)->setFocus(Qt::MouseFocusReason);
    Control<QLineEdit>(dialog.get(), 231)->deselect();
    TypeKeys(QStringLiteral("7"));
    QCOMPARE(Text(dialog.get(), 231), QStringLiteral("7"));
    QCOMPARE(FocusedId(), 232);
    TypeKeys(QStringLiteral("/"));
    QCOMPARE(FocusedId(), 233);
    // Letters become capitals; a strike skips (and empties) the second cell.
    PressKey(Qt::Key_Backtab);
    PressKey(Qt::Key_Backtab);
    TypeKeys(QStringLiteral("x"));
    QCOMPARE(Text(dialog.get(), 231), QStringLiteral("X"));
    QCOMPARE(Text(dialog.get(), 232), QString());
    QCOMPARE(FocusedId(), 233);
    // Frame 10 takes three balls without skipping; then Ok has the focus.
    Control<QLineEdit>(dialog.get(), 249)->setFocus(Qt::TabFocusReason);
    TypeKeys(QStringLiteral("x"));
    QCOMPARE(FocusedId(), 250);
    TypeKeys(QStringLiteral("x"));
    QCOMPARE(FocusedId(), 251);
    TypeKeys(QStringLiteral("x"));
    QCOMPARE(FocusedId(), 1);
    // Keys that type nothing leave the focus where it is.
    Control<QLineEdit>(dialog.get(), 235)->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Delete);
    QCOMPARE(Text(dialog.get(), 235), QString());
    QCOMPARE(FocusedId(), 235);
  }

  void starBecomesAStrikeWhenAWatchedCellIsLeft() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", ""));
    Control<QLineEdit>(dialog.get(), 235)->setFocus(Qt::TabFocusReason);
    TypeKeys(QStringLiteral("*"));
    QCOMPARE(Text(dialog.get(), 235), QStringLiteral("X"));
    QCOMPARE(FocusedId(), 237);
    // The second cells of frames 1 to 9 keep it (and the frame is invalid).
    Control<QLineEdit>(dialog.get(), 236)->setFocus(Qt::TabFocusReason);
    TypeKeys(QStringLiteral("*"));
    QCOMPARE(Text(dialog.get(), 236), QStringLiteral("*"));
    // The second and third cells of frame 10 have the shorthand.
    Control<QLineEdit>(dialog.get(), 249)->setFocus(Qt::TabFocusReason);
    TypeKeys(QStringLiteral("***"));
    QCOMPARE(Text(dialog.get(), 249), QStringLiteral("X"));
    QCOMPARE(Text(dialog.get(), 250), QStringLiteral("X"));
    QCOMPARE(Text(dialog.get(), 251), QStringLiteral("X"));
    // Only a lone '*' is replaced, and only on leaving.
    Control<QLineEdit>(dialog.get(), 241)->setFocus(Qt::TabFocusReason);
    Control<QLineEdit>(dialog.get(), 241)->setText(QStringLiteral("*"));
    QCOMPARE(Text(dialog.get(), 241), QStringLiteral("*"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(Text(dialog.get(), 241), QStringLiteral("X"));
  }

  // The first Ok shows the score and stays open without a beep; the second
  // closes.
  void okShowsTheScoreFirstThenAccepts() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017"));
    QCOMPARE(Text(dialog.get(), 252), QString());
    Click(dialog.get(), 1);
    QCOMPARE(Text(dialog.get(), 252), QStringLiteral("167"));
    QVERIFY(dialog->isVisible());
    QCOMPARE(f.services.beeps, 0);
    Click(dialog.get(), 1);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
  }

  // The round is one or two digits naming a round from 1 to 99; what is
  // typed besides digits is refused at once, and a leading zero is dropped
  // so that the game counts in its round of the ranking.
  void theRoundIsOneOrTwoDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");  // empty: refused
    QTest::newRow("1") << "1" << "1" << "1";
    QTest::newRow("10") << "10" << "10" << "10";
    QTest::newRow("leading zero") << "01" << "01" << "1";
    QTest::newRow("letters are not typed") << "A1" << "1" << "1";
    QTest::newRow("nor signs") << "+3" << "3" << "3";
    QTest::newRow("round 0") << "0" << "0" << "";
    QTest::newRow("round 00") << "00" << "00" << "";
  }
  void theRoundIsOneOrTwoDigits() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "", "94030017"));
    Type(dialog.get(), 225, typed);
    QCOMPARE(Text(dialog.get(), 225), shown);
    Click(dialog.get(), 1);
    Click(dialog.get(), 1);
    if (stored.isEmpty()) {
      QVERIFY(dialog->isVisible());
      QCOMPARE(f.services.beeps, 2);
      return;
    }
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(f.services.beeps, 0);
    QCOMPARE(dialog->entry().Text(GameEntry::kRound), stored.toStdString());
  }

  // A stored game whose round is no number (an old installation took any
  // two characters) shows it, and is stored again only with a round.
  void aStoredRoundThatIsNoNumberMustBeCorrected() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "A1", "94030017"));
    QCOMPARE(Text(dialog.get(), 225), QStringLiteral("A1"));
    Click(dialog.get(), 1);
    Click(dialog.get(), 1);
    QVERIFY(dialog->isVisible());
    QVERIFY(f.services.beeps > 0);
    Type(dialog.get(), 225, QStringLiteral("2"));
    Click(dialog.get(), 1);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->entry().Text(GameEntry::kRound), std::string("2"));
  }

  // A game of gutter balls scores 0, which an empty score already shows.
  void aScoreOfZeroNeedsNoSecondOk() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "-------------------- "));
    Click(dialog.get(), 1);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
  }

  void refusedFramesAreMarked() {
    GameFixture f;
    // Frame 4 is 7 and 3: a spare must be written '/'.
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "X 7/9-73-88/-6X X X81"));
    Click(dialog.get(), 1);
    QVERIFY(dialog->isVisible());
    for (int frame = 1; frame <= 10; ++frame) QCOMPARE(dialog->IsFrameMarked(frame), frame == 4);
    Click(dialog.get(), 1);
    QCOMPARE(f.services.beeps, 1);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->IsFrameMarked(4));
    QCOMPARE(RefusalText(dialog.get()), QStringLiteral("Frame 4 is not valid."));

    Control<QLineEdit>(dialog.get(), 238)->setFocus(Qt::TabFocusReason);
    TypeKeys(QStringLiteral("/"));
    QVERIFY(!dialog->IsFrameMarked(4));
    QCOMPARE(RefusalText(dialog.get()), QString());
    Click(dialog.get(), 1);
    QCOMPARE(Text(dialog.get(), 252), QStringLiteral("159"));
    Click(dialog.get(), 1);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(f.services.beeps, 1);
  }

  void frameTenRules_data() {
    QTest::addColumn<QString>("frame10");
    QTest::addColumn<bool>("valid");
    QTest::newRow("X X X") << "XXX" << true;
    QTest::newRow("X 5 /") << "X5/" << true;
    QTest::newRow("X X /") << "XX/" << false;
    QTest::newRow("5 / empty") << "5/ " << false;
    QTest::newRow("5 / X") << "5/X" << true;
    QTest::newRow("5 3 1") << "531" << false;
    QTest::newRow("5 3 empty") << "53 " << true;
    QTest::newRow("empty") << "   " << false;
  }

  void frameTenRules() {
    QFETCH(QString, frame10);
    QFETCH(bool, valid);
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "X X X X X X X X X " + frame10.toStdString()));
    Click(dialog.get(), 1);
    QCOMPARE(dialog->IsFrameMarked(10), !valid);
    for (int frame = 1; frame <= 9; ++frame) QVERIFY(!dialog->IsFrameMarked(frame));
  }

  void framesOneToNineRules_data() {
    QTest::addColumn<QString>("frame4");
    QTest::addColumn<bool>("valid");
    QTest::newRow("X empty") << "X " << true;
    QTest::newRow("X 0") << "X0" << false;
    QTest::newRow("7 3") << "73" << false;
    QTest::newRow("7 /") << "7/" << true;
    QTest::newRow("- 9") << "-9" << true;
    QTest::newRow("/ as first ball") << "/ " << false;
    QTest::newRow("X 3") << "X3" << false;
  }

  void framesOneToNineRules() {
    QFETCH(QString, frame4);
    QFETCH(bool, valid);
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "X X X " + frame4.toStdString() + "X X X X X X X"));
    Click(dialog.get(), 1);
    QCOMPARE(dialog->IsFrameMarked(4), !valid);
  }

  // A missing round and invalid frames are one refusal: one beep, and the
  // reason of the first check that refused.
  void aRefusedOkBeepsOnce() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "", "94030017", "X 7/9-73"));
    Click(dialog.get(), 1);
    QCOMPARE(f.services.beeps, 1);
    QCOMPARE(RefusalText(dialog.get()), QStringLiteral("The round is missing."));
    QVERIFY(IsMarked(Control(dialog.get(), 225)));
    Click(dialog.get(), 1);
    QCOMPARE(f.services.beeps, 2);
    QVERIFY(dialog->isVisible());
  }

  // Each refusal of Ok names its cause and marks the field it concerns.
  // (The first Ok shows the score; an empty field refuses it too.)
  void refusalsSayWhy_data() {
    QTest::addColumn<QString>("round");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("marked");
    QTest::addColumn<int>("beeps");
    QTest::newRow("no round") << "" << "94030001" << "94030017" << kGame167 << "The round is missing." << 225 << 2;
    QTest::newRow("round 0") << "0" << "94030001" << "94030017" << kGame167 << "0 is not a round from 1 to 99." << 225
                             << 2;
    QTest::newRow("no day") << "1" << "" << "94030017" << kGame167 << "The competition-day number is missing." << 221
                            << 2;
    QTest::newRow("no player") << "1" << "94030001" << "" << kGame167 << "The player number is missing." << 226 << 2;
    QTest::newRow("unknown player") << "1" << "94030001" << "26070099" << kGame167 << "No player with number 26070099."
                                    << 226 << 1;
    QTest::newRow("frame 4") << "1" << "94030001" << "94030017" << "X 7/9-73-88/-6X X X81" << "Frame 4 is not valid."
                             << 0 << 1;
    QTest::newRow("frames 4, 9 and 10") << "1" << "94030001" << "94030017" << "X 7/9-73-88/-6X 55X8 "
                                        << "Frames 4, 9 and 10 are not valid." << 0 << 1;
  }
  void refusalsSayWhy() {
    QFETCH(QString, round);
    QFETCH(QString, day);
    QFETCH(QString, player);
    QFETCH(QString, cells);
    QFETCH(QString, reason);
    QFETCH(int, marked);
    QFETCH(int, beeps);
    GameFixture f;
    auto dialog = f.Open(MakeEntry(day.toStdString(), round.toStdString(), player.toStdString(), cells.toStdString()));
    Click(dialog.get(), 1);
    Click(dialog.get(), 1);
    QVERIFY(dialog->isVisible());
    QCOMPARE(f.services.beeps, beeps);
    QCOMPARE(RefusalText(dialog.get()), reason);
    if (marked != 0) QVERIFY(IsMarked(Control(dialog.get(), marked)));
    // The next edit takes the reason and the mark away.
    Type(dialog.get(), 225, QStringLiteral("2"));
    QCOMPARE(RefusalText(dialog.get()), QString());
    if (marked != 0) QVERIFY(!IsMarked(Control(dialog.get(), marked)));
  }

  // Backspace in an empty cell goes back the way typing came and clears
  // the cell, so that a ball is corrected without Shift+Tab.
  void backspaceInAnEmptyCellGoesBack() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", ""));
    Control<QLineEdit>(dialog.get(), 231)->setFocus(Qt::TabFocusReason);
    TypeKeys(QStringLiteral("7/X9"));
    QCOMPARE(FocusedId(), 236);
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), 235);
    QCOMPARE(Text(dialog.get(), 235), QString());
    // Past the empty second cell of a strike to the strike itself.
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), 233);
    QCOMPARE(Text(dialog.get(), 233), QString());
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), 232);
    TypeKeys(QStringLiteral("2"));
    QCOMPARE(Text(dialog.get(), 232), QStringLiteral("2"));
    QCOMPARE(FocusedId(), 233);
    // A cell that holds a ball is cleared first, where it is.
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), 231);
    QCOMPARE(Text(dialog.get(), 231), QString());
    QCOMPARE(Text(dialog.get(), 232), QString());
    // In the first cell it stays.
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), 231);
  }

  // Going back clears a frame's mark and the refusal, as any edit does.
  void backspaceIsAnEdit() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "X 7/9-73-88/-6X X X81"));
    Click(dialog.get(), 1);
    Click(dialog.get(), 1);
    QVERIFY(dialog->IsFrameMarked(4));
    QVERIFY(!RefusalText(dialog.get()).isEmpty());
    auto* cell = Control<QLineEdit>(dialog.get(), 239);
    cell->setFocus(Qt::TabFocusReason);
    cell->clear();
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), 238);
    QCOMPARE(Text(dialog.get(), 238), QString());
    QVERIFY(!dialog->IsFrameMarked(4));
    QCOMPARE(RefusalText(dialog.get()), QString());
  }

  void cancelSkipsTheChecks() {
    GameFixture f;
    auto dialog = f.Open();
    Click(dialog.get(), 2);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(f.services.beeps, 0);
  }

  void compButtonPicksADay() {
    GameFixture f;
    f.AddCompDay("94030002", "22.03.1994", "Kegelhalle", "1");
    f.runner.Then([](QDialog& search) {
      QCOMPARE(search.windowTitle(), QStringLiteral("Search for Competition Day"));
      Click(&search, 160);
      Control<QListWidget>(&search, 351)->setCurrentRow(1);
      Click(&search, 1);
    });
    auto dialog = f.Open();
    Click(dialog.get(), 161);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(Text(dialog.get(), 221), QStringLiteral("94030002"));
    QCOMPARE(Text(dialog.get(), 222), QStringLiteral("22.03.1994"));
    QCOMPARE(Text(dialog.get(), 223), QStringLiteral("Kegelhalle"));
    QCOMPARE(FocusedId(), 225);
  }

  void playerButtonPicksAPlayer() {
    GameFixture f;
    f.runner.Then([](QDialog& search) {
      QCOMPARE(search.windowTitle(), QStringLiteral("Search for Playernumber"));
      Control<QListWidget>(&search, 360)->setCurrentRow(1);
      Click(&search, 1);
    });
    f.runner.Then([](QDialog& search) { Click(&search, 2); });
    auto dialog = f.Open();
    Click(dialog.get(), 162);
    QCOMPARE(Text(dialog.get(), 226), QStringLiteral("94040117"));
    QCOMPARE(Text(dialog.get(), 227), QStringLiteral("Cerny"));
    QCOMPARE(FocusedId(), 231);
    // A cancelled search changes nothing.
    Click(dialog.get(), 162);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(Text(dialog.get(), 226), QStringLiteral("94040117"));
  }

  // Enter in the player number closes over a number that was not left:
  // Ok completes and looks it up first.
  void okTakesAPlayerNumberThatWasNotLeft() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", ""));
    Type(dialog.get(), 226, QStringLiteral("117"));
    PressKey(Qt::Key_Return);
    QCOMPARE(Text(dialog.get(), 226), QStringLiteral("94040117"));
    QCOMPARE(Text(dialog.get(), 227), QStringLiteral("Cerny"));
    PressKey(Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->entry().Text(GameEntry::kPlayerNumber), std::string("94040117"));
  }

  void twelveStrikesTypedScore300() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", ""));
    Control<QLineEdit>(dialog.get(), 231)->setFocus(Qt::TabFocusReason);
    TypeKeys(QStringLiteral("xxxxxxxxxxxx"));
    QCOMPARE(FocusedId(), 1);
    PressKey(Qt::Key_Return);
    QCOMPARE(Text(dialog.get(), 252), QStringLiteral("300"));
    PressKey(Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
  }

  // A whole evening at the keyboard: the day, round and player numbers,
  // then only the balls and Enter twice; the next game shows at once in
  // the same open window, with the next number and the same day and
  // round, so that what is typed right after Enter counts for it.
  void newGamesTypedAtTheKeyboardAreStored() {
    GameFixture f;
    std::vector<std::int32_t> notices;
    f.context.gamesChanged = [&](std::int32_t day) { notices.push_back(day); };
    f.runner.Then([&](QDialog& dialog) {
      QCOMPARE(Text(&dialog, 220), QStringLiteral("94030001"));
      QCOMPARE(FocusedId(), 161);
      PressKey(Qt::Key_Tab);
      TypeKeys(QStringLiteral("94030001"));
      PressKey(Qt::Key_Tab);
      TypeKeys(QStringLiteral("2"));
      PressKey(Qt::Key_Tab);
      PressKey(Qt::Key_Tab);
      TypeKeys(QStringLiteral("17"));
      PressKey(Qt::Key_Tab);
      QCOMPARE(FocusedId(), 231);
      TypeKeys(QStringLiteral("X7/9-X-88/-6XXX81"));
      PressKey(Qt::Key_Return);
      QCOMPARE(Text(&dialog, 252), QStringLiteral("167"));
      PressKey(Qt::Key_Return);
      QVERIFY(dialog.isVisible());
      QCOMPARE(notices, std::vector<std::int32_t>{94030001});

      QCOMPARE(Text(&dialog, 220), QStringLiteral("94030002"));
      QCOMPARE(Text(&dialog, 221), QStringLiteral("94030001"));
      QCOMPARE(Text(&dialog, 222), QStringLiteral("15.03.1994"));
      QCOMPARE(Text(&dialog, 225), QStringLiteral("2"));
      QCOMPARE(Text(&dialog, 226), QString());
      QCOMPARE(Text(&dialog, 227), QString());
      QCOMPARE(Text(&dialog, 231), QString());
      QCOMPARE(Text(&dialog, 252), QString());
      QCOMPARE(FocusedId(), 226);
      TypeKeys(QStringLiteral("117"));
      PressKey(Qt::Key_Tab);
      TypeKeys(QStringLiteral("xxxxxxxxx9/x"));
      PressKey(Qt::Key_Return);
      PressKey(Qt::Key_Return);

      QCOMPARE(Text(&dialog, 220), QStringLiteral("94030003"));
      PressKey(Qt::Key_Escape);
    });
    NewGameCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.runner.runs, 1);

    const std::vector<GameRecord> games = f.StoredGames();
    QCOMPARE(games.size(), std::size_t{2});
    QCOMPARE(games[0].GameNumber(), std::string("94030001"));
    QCOMPARE(games[0].CompDayNumber(), std::string("94030001"));
    QCOMPARE(games[0].Round(), std::string("2"));
    QCOMPARE(games[0].PlayerNumber(), std::string("94030017"));
    QCOMPARE(games[0].Score(), std::string("167"));
    QCOMPARE(games[0].CellText(1, 0), std::string("X"));
    QCOMPARE(games[0].CellText(2, 1), std::string("/"));
    QCOMPARE(games[0].CellText(11, 0), std::string("1"));
    QCOMPARE(games[1].GameNumber(), std::string("94030002"));
    QCOMPARE(games[1].PlayerNumber(), std::string("94040117"));
    QCOMPARE(games[1].Score(), std::string("279"));
    QCOMPARE(notices, (std::vector<std::int32_t>{94030001, 94030001}));
  }

  // The game stored last used the month's last number: the error shows and
  // the series ends.
  void aSeriesEndsWhenTheMonthHasNoNumberLeft() {
    GameFixture f;
    GameRecord last = GameRecord::FromEntry(MakeEntry("94030001", "1", "94030017"));
    last.SetGameNumber("94039998");
    f.games.OpenForWrite();
    f.games.AppendRecord(last.RecordOf());
    f.games.Close();
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, 220), QStringLiteral("94039999"));
      Type(&dialog, 221, QStringLiteral("94030001"));
      Type(&dialog, 225, QStringLiteral("1"));
      Type(&dialog, 226, QStringLiteral("17"));
      Type(&dialog, 231, QStringLiteral("X"));
      TypeKeys(QStringLiteral("XXXXXXXXXXX"));
      Click(&dialog, 1);
      QCOMPARE(Text(&dialog, 252), QStringLiteral("300"));
      Click(&dialog, 1);
    });
    NewGameCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.StoredGames().size(), std::size_t{2});
    QCOMPARE(f.StoredGames()[1].GameNumber(), std::string("94039999"));
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Error"));
  }

  void cancelledNewGameStoresNothing() {
    GameFixture f;
    f.runner.Then([](QDialog& dialog) { Click(&dialog, 2); });
    NewGameCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(GameTable().RecordCount(), 0);
  }

  void monthWithoutNumbersLeftGivesAnError() {
    GameFixture f;
    GameRecord last = GameRecord::FromEntry(MakeEntry("94030001", "1", "94030017"));
    last.SetGameNumber("94039999");
    f.games.OpenForWrite();
    f.games.AppendRecord(last.RecordOf());
    f.games.Close();
    NewGameCommand(f.context, f.runner);
    QCOMPARE(f.runner.runs, 0);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Error"));
  }

  // On a first start the lookups find nothing and the searches list nothing.
  void emptyTablesWork() {
    CommandFixture f;
    f.runner.Then([](QDialog& search) {
      Click(&search, 1);  // searches, and stays open
      QVERIFY(Lines(&search, 351).isEmpty());
      Click(&search, 2);
    });
    f.runner.Then([](QDialog& search) {
      Click(&search, 1);
      QVERIFY(Lines(&search, 360).isEmpty());
      Click(&search, 2);
    });
    GameDialog dialog(f.players, f.compDays, f.services, f.runner);
    dialog.setEntry(MakeEntry("94030001", "1", "17"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(Text(&dialog, 226), QStringLiteral("17"));
    QCOMPARE(Text(&dialog, 227), QString());
    Click(&dialog, 161);
    Click(&dialog, 162);
    QVERIFY(f.runner.AllPlayed());
    Click(&dialog, 1);
    Click(&dialog, 1);
    QVERIFY(dialog.isVisible());
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::GameDialogTest)
#include "game_dialog_test.moc"
