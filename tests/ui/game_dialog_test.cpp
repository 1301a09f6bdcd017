/*
 * Drives the game entry dialog with simulated keys and clicks and checks what it shows, refuses
 * and hands back. A fixture supplies two players, a competition day, and stubs that count beeps,
 * collect messages and play scripted steps in the dialogs that get opened. Most tests open the
 * dialog on an entry, act on its controls by id and press Ok twice, because the first press shows
 * the score and the next one accepts. The later tests run the new-game command instead and read
 * the stored games back.
 */
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "dialogs/qt/comp_day_search_dialog_controls.h"
#include "dialogs/qt/data_commands.h"
#include "dialogs/qt/game_dialog.h"
#include "dialogs/qt/game_dialog_controls.h"
#include "dialogs/qt/player_search_dialog_controls.h"

namespace kelvaro {

using namespace testing;

namespace {

// A game of 167: X, 7/, 9-, X, -8, 8/, -6, X, X, X81 (a blank is an empty cell).
constexpr const char* kGame167 = "X 7/9-X -88/-6X X X81";

// Fills an entry from plain strings, one character of `cells` per ball cell. Cells 2(n-1) and
// 2(n-1)+1 belong to frame n for frames 1 to 9, cells 18 to 20 to frame 10, so a full game has 21
// characters. A shorter string sets only the leading cells: "54" fills frame 1, "" fills none. The
// game number is fixed; a test that needs another sets it on the record afterwards.
GameEntry MakeEntry(const std::string& day, const std::string& round, const std::string& player,
                    const std::string& cells = kGame167) {
  GameEntry entry;
  entry.SetText(GameEntry::kGameNumber, "94030001");
  entry.SetText(GameEntry::kCompDayNumber, day);
  entry.SetText(GameEntry::kRound, round);
  entry.SetText(GameEntry::kPlayerNumber, player);
  // A blank only keeps the string aligned and is stored as '\0', the empty cell. From "X 7/", cell
  // 0 gets X, cell 1 '\0', cell 2 the 7 and cell 3 the '/'.
  for (std::size_t cell = 0; cell < cells.size(); ++cell) entry.SetCell(cell, cells[cell] == ' ' ? '\0' : cells[cell]);
  return entry;
}

// The player numbers end in 0017 and 0117, so the tests can type "17" for the one and "117" for
// the other. No game is stored yet, so the new-game command starts at 94030001.
struct GameFixture : CommandFixture {
  GameFixture() : CommandFixture("19940315") {
    AddPlayer("94030017", "Anna", "Berger", "03.04.1960");
    AddPlayer("94040117", "Jan", "Cerny", "05.06.1970");
    AddCompDay("94030001", "15.03.1994", "Bowlingtreff", "3-4");
  }

  // The game dialog, open and active, showing the entry.
  std::unique_ptr<GameDialog> Open(const GameEntry& entry = GameEntry()) {
    // The entry is set before the window is shown because it decides which field gets the first
    // focus. The dialog works on the fixture's tables and stubs, so the fixture has to outlive it.
    // Tests get this by declaring the fixture first, as locals are destroyed in reverse order.
    auto dialog = std::make_unique<GameDialog>(players, compDays, services, runner);
    dialog->SetEntry(entry);
    dialog->show();
    // Key events and focus checks need an active window. QVERIFY cannot stand in a function that
    // returns a value, since it leaves with a plain return on failure, hence qFatal.
    if (!QTest::qWaitForWindowActive(dialog.get())) qFatal("the game dialog did not become active");
    return dialog;
  }

  // Reads the games through a table object of its own, so the result is what was stored and not
  // the state of the fixture's table. Records come in file order, which lets tests take index 0 as
  // the game stored first. The deletion mark is read but not evaluated, and an empty table gives
  // an empty vector.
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

// Cell ids run on without a gap from kFirstCell, which is why tests can write kFirstCell + n for
// cell n. Frame 4, for example, is kFirstCell + 6 and + 7.
std::vector<int> CellIds() {
  std::vector<int> ids;
  for (int cell = 0; cell < game_dialog::kCells; ++cell) ids.push_back(game_dialog::kFirstCell + cell);
  return ids;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data only fills the table for the
// slot of the same name, which then runs once per row. A failing QCOMPARE or QVERIFY returns from
// the function it stands in, so inside a lambda it ends just that step and the rest of the test
// goes on.
class GameDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogHasItsControlsInOrder() {
    using namespace game_dialog;
    GameFixture f;
    auto dialog = f.Open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Game"));
    // Fields that show looked-up data, such as the date or the name, are absent here because the
    // Tab key does not stop at them.
    std::vector<int> order{kCompButton, kCompDayNumber, kRound, kPlayerButton, kPlayerNumber};
    for (int id : CellIds()) order.push_back(id);
    order.insert(order.end(), {kOk, kCancel});
    QCOMPARE(TabOrder(dialog.get(), kCompButton), order);
    QCOMPARE(FocusedId(), kCompButton);
    QCOMPARE(Control<QPushButton>(dialog.get(), kCompButton)->text(), QStringLiteral("&Comp."));
    QCOMPARE(Control<QPushButton>(dialog.get(), kPlayerButton)->text(), QStringLiteral("&Player"));
    QCOMPARE(Control<QLineEdit>(dialog.get(), kRound)->maxLength(), 2);
    QCOMPARE(Control<QLineEdit>(dialog.get(), kCompDayNumber)->maxLength(), 8);
    QCOMPARE(Control<QLineEdit>(dialog.get(), kPlayerNumber)->maxLength(), 8);
    // A cell at its maximum length takes no further character by itself, so typing over a ball
    // depends on the dialog replacing it; aTypedBallReplacesTheCellAndMovesOn checks that.
    for (int id : CellIds()) QCOMPARE(Control<QLineEdit>(dialog.get(), id)->maxLength(), 1);
  }

  void openingLooksUpTheDayAndThePlayer() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017"));
    QCOMPARE(Text(dialog.get(), game_dialog::kGameNumber), QStringLiteral("94030001"));
    QCOMPARE(Text(dialog.get(), game_dialog::kDayDate), QStringLiteral("15.03.1994"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFacility), QStringLiteral("Bowlingtreff"));
    QCOMPARE(Text(dialog.get(), game_dialog::kLane), QStringLiteral("3-4"));
    QCOMPARE(Text(dialog.get(), game_dialog::kName), QStringLiteral("Berger"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstname), QStringLiteral("Anna"));
    QCOMPARE(Text(dialog.get(), game_dialog::kBorn), QStringLiteral("03.04.1960"));
    // With the day and the round given, the player number comes first.
    QCOMPARE(FocusedId(), game_dialog::kPlayerNumber);
  }

  void shortPlayerNumberIsCompletedOnLeaving() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", ""));
    Type(dialog.get(), game_dialog::kPlayerNumber, QStringLiteral("17"));
    // Completion and lookup wait until the field is left, so the name is still empty here.
    QCOMPARE(Text(dialog.get(), game_dialog::kName), QString());
    PressKey(Qt::Key_Tab);
    // The result is not 94040117, although that number ends in 17 too: the digits count as 0017,
    // not as a mere ending.
    QCOMPARE(Text(dialog.get(), game_dialog::kPlayerNumber), QStringLiteral("94030017"));
    QCOMPARE(Text(dialog.get(), game_dialog::kName), QStringLiteral("Berger"));
    QCOMPARE(FocusedId(), game_dialog::kFirstCell);
  }

  void leavingTheDayNumberLooksItUp() {
    GameFixture f;
    auto dialog = f.Open();
    Type(dialog.get(), game_dialog::kCompDayNumber, QStringLiteral("94030001"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(Text(dialog.get(), game_dialog::kDayDate), QStringLiteral("15.03.1994"));
    // A number that finds no day clears the day's texts.
    Type(dialog.get(), game_dialog::kCompDayNumber, QStringLiteral("94030002"));
    // Leaving backwards triggers the same lookup as Tab. If the old texts stayed, 94030002 would
    // appear with the date and lane of 94030001.
    PressKey(Qt::Key_Backtab);
    QCOMPARE(Text(dialog.get(), game_dialog::kDayDate), QString());
    QCOMPARE(Text(dialog.get(), game_dialog::kFacility), QString());
    QCOMPARE(Text(dialog.get(), game_dialog::kLane), QString());
  }

  void unknownPlayerClearsTheNameAndBlocksOk() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017"));
    Type(dialog.get(), game_dialog::kPlayerNumber, QStringLiteral("94990099"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(Text(dialog.get(), game_dialog::kName), QString());
    QCOMPARE(Text(dialog.get(), game_dialog::kBorn), QString());
    // The unknown player does not stop the first Ok from showing the score without a beep. The
    // second finds the score already shown, refuses because of the player and beeps, which gives
    // one beep for two presses.
    Click(dialog.get(), kOk);
    QCOMPARE(Text(dialog.get(), game_dialog::kScore), QStringLiteral("167"));
    Click(dialog.get(), kOk);
    QCOMPARE(f.services.beeps, 1);
    QVERIFY(dialog->isVisible());
  }

  // The day need not exist: its number is stored as typed.
  void unknownDayDoesNotBlockOk() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("12345678", "1", "94030017"));
    QCOMPARE(Text(dialog.get(), game_dialog::kDayDate), QString());
    Click(dialog.get(), kOk);
    Click(dialog.get(), kOk);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->Entry().Text(GameEntry::kCompDayNumber), std::string("12345678"));
  }

  void aTypedBallReplacesTheCellAndMovesOn() {
    GameFixture f;
    // Frame 1 starts with 5 and 4, so the typed 7 and '/' meet full cells.
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "54"));
    // Clicked into (no selection), the cell still takes the typed ball.
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell)->setFocus(Qt::MouseFocusReason);
    // Without a selection Qt refuses a character in a field that is already full, so the test
    // fails unless the dialog makes room for the ball.
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell)->deselect();
    TypeKeys(QStringLiteral("7"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell), QStringLiteral("7"));
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 1);
    TypeKeys(QStringLiteral("/"));
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 2);
    // Letters become capitals; a strike skips (and empties) the second cell.
    PressKey(Qt::Key_Backtab);
    // Two steps back lead from cell 2 to cell 0. Cell 1 still holds the '/' typed before, which
    // the strike has to empty, since a ball after a strike makes the frame invalid.
    PressKey(Qt::Key_Backtab);
    TypeKeys(QStringLiteral("x"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell), QStringLiteral("X"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 1), QString());
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 2);
    // Frame 10 takes three balls without skipping; then Ok has the focus.
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell + 18)->setFocus(Qt::TabFocusReason);
    // In frame 10 a strike leaves balls to be thrown. Skipping as in frames 1 to 9 would jump from
    // cell 18 to cell 20 and miss the second ball.
    TypeKeys(QStringLiteral("x"));
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 19);
    TypeKeys(QStringLiteral("x"));
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 20);
    TypeKeys(QStringLiteral("x"));
    QCOMPARE(FocusedId(), kOk);
    // Keys that type nothing leave the focus where it is.
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell + 4)->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Delete);
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 4), QString());
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 4);
  }

  void starBecomesAStrikeWhenAWatchedCellIsLeft() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", ""));
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell + 4)->setFocus(Qt::TabFocusReason);
    // The star moves the focus on like a ball, and that move is the leaving that turns it into X.
    // The focus lands on cell 6, past cell 5, so the star counts as a strike for skipping too.
    TypeKeys(QStringLiteral("*"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 4), QStringLiteral("X"));
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 6);
    // The second cells of frames 1 to 9 keep it (and the frame is invalid).
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell + 5)->setFocus(Qt::TabFocusReason);
    TypeKeys(QStringLiteral("*"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 5), QStringLiteral("*"));
    // The second and third cells of frame 10 have the shorthand.
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell + 18)->setFocus(Qt::TabFocusReason);
    // Each star moves the focus on, so three keys fill cells 18, 19 and 20 and each cell is left
    // once.
    TypeKeys(QStringLiteral("***"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 18), QStringLiteral("X"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 19), QStringLiteral("X"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 20), QStringLiteral("X"));
    // Only a lone '*' is replaced, and only on leaving.
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell + 10)->setFocus(Qt::TabFocusReason);
    // setText changes the text without a key, so the focus stays in cell 10 and the star can be
    // seen before it is replaced.
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell + 10)->setText(QStringLiteral("*"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 10), QStringLiteral("*"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 10), QStringLiteral("X"));
  }

  // The first Ok shows the score and stays open without a beep; the second
  // closes.
  void okShowsTheScoreFirstThenAccepts() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017"));
    // Opening a complete game does not show its score; the field is empty until Ok.
    QCOMPARE(Text(dialog.get(), game_dialog::kScore), QString());
    Click(dialog.get(), kOk);
    QCOMPARE(Text(dialog.get(), game_dialog::kScore), QStringLiteral("167"));
    QVERIFY(dialog->isVisible());
    QCOMPARE(f.services.beeps, 0);
    Click(dialog.get(), kOk);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
  }

  // The round is one or two digits naming a round from 1 to 99; what is
  // typed besides digits is refused at once, and a leading zero is dropped
  // so that the game counts in its round of the ranking.
  void theRoundIsOneOrTwoDigits_data() {
    // `shown` is the field after typing and before Ok, `stored` the round in the accepted entry.
    // They differ for "01", which stays visible as typed and is stored as 1. "A1" and "+3" lose
    // the refused character at once, while "0" and "00" can be typed and are refused only by Ok.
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
    Type(dialog.get(), game_dialog::kRound, typed);
    QCOMPARE(Text(dialog.get(), game_dialog::kRound), shown);
    Click(dialog.get(), kOk);
    Click(dialog.get(), kOk);
    // A bad round refuses even the first Ok, so both presses beep. An unknown player, in contrast,
    // gives one beep for two presses.
    if (stored.isEmpty()) {
      QVERIFY(dialog->isVisible());
      QCOMPARE(f.services.beeps, 2);
      return;
    }
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(f.services.beeps, 0);
    QCOMPARE(dialog->Entry().Text(GameEntry::kRound), stored.toStdString());
  }

  // A stored game whose round is no number (an old installation took any
  // two characters) shows it, and is stored again only with a round.
  void aStoredRoundThatIsNoNumberMustBeCorrected() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "A1", "94030017"));
    QCOMPARE(Text(dialog.get(), game_dialog::kRound), QStringLiteral("A1"));
    Click(dialog.get(), kOk);
    Click(dialog.get(), kOk);
    QVERIFY(dialog->isVisible());
    QVERIFY(f.services.beeps > 0);
    // One Ok is enough after the correction: the score is already shown from the presses before,
    // and editing the round does not take it away.
    Type(dialog.get(), game_dialog::kRound, QStringLiteral("2"));
    Click(dialog.get(), kOk);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->Entry().Text(GameEntry::kRound), std::string("2"));
  }

  // A game of gutter balls scores 0, which an empty score already shows.
  void aScoreOfZeroNeedsNoSecondOk() {
    GameFixture f;
    // Twenty misses and an empty last cell, since frame 10 earns a third ball only with a strike
    // or a spare. The computed 0 is no new score to show, so the first Ok goes on to accept.
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "-------------------- "));
    Click(dialog.get(), kOk);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
  }

  void refusedFramesAreMarked() {
    GameFixture f;
    // Frame 4 is 7 and 3: a spare must be written '/'.
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "X 7/9-73-88/-6X X X81"));
    Click(dialog.get(), kOk);
    QVERIFY(dialog->isVisible());
    // Each of the ten frames is compared, so a wrong mark on a neighbour fails just like a missing
    // one on frame 4.
    for (int frame = 1; frame <= 10; ++frame) QCOMPARE(dialog->IsFrameMarked(frame), frame == 4);
    Click(dialog.get(), kOk);
    QCOMPARE(f.services.beeps, 1);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->IsFrameMarked(4));
    QCOMPARE(RefusalText(dialog.get()), QStringLiteral("Frame 4 is not valid."));

    // Focus by Tab selects the 3 in cell 7, and '/' replaces it. The edit drops the mark and the
    // message at once, before Ok checks again.
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell + 7)->setFocus(Qt::TabFocusReason);
    TypeKeys(QStringLiteral("/"));
    QVERIFY(!dialog->IsFrameMarked(4));
    QCOMPARE(RefusalText(dialog.get()), QString());
    Click(dialog.get(), kOk);
    // The spare changes the score, so one Ok shows it and another accepts. Frame 4 counts 10
    // because a miss follows: 20 + 19 + 9 + 10 + 8 + 10 + 6 + 30 + 28 + 19 = 159.
    QCOMPARE(Text(dialog.get(), game_dialog::kScore), QStringLiteral("159"));
    Click(dialog.get(), kOk);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(f.services.beeps, 1);
  }

  void frameTenRules_data() {
    QTest::addColumn<QString>("frame10");
    QTest::addColumn<bool>("valid");
    // A third ball is required after a strike or a spare and refused otherwise: "5/ " lacks it,
    // "531" has one too many, "53 " is complete. A '/' needs a ball before it that left pins
    // standing, so X5/ is valid and XX/ is not.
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
    // Nine times "X " fills cells 0 to 17, which puts the row's three characters into cells 18 to
    // 20.
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "X X X X X X X X X " + frame10.toStdString()));
    Click(dialog.get(), kOk);
    QCOMPARE(dialog->IsFrameMarked(10), !valid);
    // A broken frame 10 must not mark frame 9, even though the value of that strike depends on the
    // balls after it.
    for (int frame = 1; frame <= 9; ++frame) QVERIFY(!dialog->IsFrameMarked(frame));
  }

  void framesOneToNineRules_data() {
    QTest::addColumn<QString>("frame4");
    QTest::addColumn<bool>("valid");
    // A strike ends the frame, so its second cell must be empty and even X0 is refused. Two balls
    // that add up to ten must be written as a spare, so 73 fails where 7/ passes. A '/' cannot
    // come first, as there is nothing for it to complete.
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
    // Three leading strikes take six characters, so the row's two characters land in cells 6 and
    // 7. The check looks at frame 4 alone.
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "X X X " + frame4.toStdString() + "X X X X X X X"));
    Click(dialog.get(), kOk);
    QCOMPARE(dialog->IsFrameMarked(4), !valid);
  }

  // A missing round and invalid frames are one refusal: one beep, and the
  // reason of the first check that refused.
  void aRefusedOkBeepsOnce() {
    GameFixture f;
    // The eight characters end with frame 4, which is invalid, and frames 5 to 10 stay empty.
    // Together with the missing round, one Ok meets several causes for refusal.
    auto dialog = f.Open(MakeEntry("94030001", "", "94030017", "X 7/9-73"));
    Click(dialog.get(), kOk);
    QCOMPARE(f.services.beeps, 1);
    QCOMPARE(RefusalText(dialog.get()), QStringLiteral("The round is missing."));
    QVERIFY(IsMarked(Control(dialog.get(), game_dialog::kRound)));
    Click(dialog.get(), kOk);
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
    // An empty field or a round out of range refuses both presses of Ok, hence 2 beeps. An unknown
    // player or a bad frame lets the first press show the score and beeps at the second, hence 1.
    // A `marked` of 0 means that the reason concerns frames and no input field is checked for a
    // mark.
    QTest::newRow("no round") << ""
                              << "94030001"
                              << "94030017" << kGame167 << "The round is missing." << game_dialog::kRound << 2;
    QTest::newRow("round 0") << "0"
                             << "94030001"
                             << "94030017" << kGame167 << "0 is not a round from 1 to 99." << game_dialog::kRound << 2;
    QTest::newRow("no day") << "1"
                            << ""
                            << "94030017" << kGame167 << "The competition-day number is missing."
                            << game_dialog::kCompDayNumber << 2;
    QTest::newRow("no player") << "1"
                               << "94030001"
                               << "" << kGame167 << "The player number is missing." << game_dialog::kPlayerNumber << 2;
    QTest::newRow("unknown player") << "1"
                                    << "94030001"
                                    << "26070099" << kGame167 << "No player with number 26070099."
                                    << game_dialog::kPlayerNumber << 1;
    QTest::newRow("frame 4") << "1" << "94030001" << "94030017" << "X 7/9-73-88/-6X X X81" << "Frame 4 is not valid."
                             << 0 << 1;
    // Frame 4 is 7 and 3 and frame 9 is 5 and 5, both adding up to ten without a '/'. Frame 10 is
    // a strike and an 8 with no third ball.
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
    Click(dialog.get(), kOk);
    Click(dialog.get(), kOk);
    QVERIFY(dialog->isVisible());
    QCOMPARE(f.services.beeps, beeps);
    QCOMPARE(RefusalText(dialog.get()), reason);
    if (marked != 0) QVERIFY(IsMarked(Control(dialog.get(), marked)));
    // The next edit takes the reason and the mark away.
    Type(dialog.get(), game_dialog::kRound, QStringLiteral("2"));
    QCOMPARE(RefusalText(dialog.get()), QString());
    if (marked != 0) QVERIFY(!IsMarked(Control(dialog.get(), marked)));
  }

  // Backspace in an empty cell goes back the way typing came and clears
  // the cell, so that a ball is corrected without Shift+Tab.
  void backspaceInAnEmptyCellGoesBack() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", ""));
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell)->setFocus(Qt::TabFocusReason);
    // The 7 and '/' fill cells 0 and 1, X fills cell 2 and skips cell 3, and 9 fills cell 4, which
    // leaves the focus in the empty cell 5.
    TypeKeys(QStringLiteral("7/X9"));
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 5);
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 4);
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 4), QString());
    // Past the empty second cell of a strike to the strike itself.
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 2);
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 2), QString());
    // Cell 2 has just been emptied, so this press goes on to cell 1 and removes the '/', which
    // makes room for the 2.
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 1);
    TypeKeys(QStringLiteral("2"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 1), QStringLiteral("2"));
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 2);
    // A cell that holds a ball is cleared first, where it is.
    PressKey(Qt::Key_Backspace);
    // The press before this one went from the empty cell 2 to cell 1 and removed the 2. This one
    // goes to cell 0 and removes the 7; the third finds no cell further back.
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), game_dialog::kFirstCell);
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell), QString());
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 1), QString());
    // In the first cell it stays.
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), game_dialog::kFirstCell);
  }

  // Going back clears a frame's mark and the refusal, as any edit does.
  void backspaceIsAnEdit() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", "X 7/9-73-88/-6X X X81"));
    Click(dialog.get(), kOk);
    Click(dialog.get(), kOk);
    QVERIFY(dialog->IsFrameMarked(4));
    QVERIFY(!RefusalText(dialog.get()).isEmpty());
    // Cell 8 is the first ball of frame 5. It is emptied because Backspace goes back only from an
    // empty cell; the key then lands on cell 7, the second ball of the marked frame 4, and removes
    // the 3.
    auto* cell = Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell + 8);
    cell->setFocus(Qt::TabFocusReason);
    cell->clear();
    PressKey(Qt::Key_Backspace);
    QCOMPARE(FocusedId(), game_dialog::kFirstCell + 7);
    QCOMPARE(Text(dialog.get(), game_dialog::kFirstCell + 7), QString());
    QVERIFY(!dialog->IsFrameMarked(4));
    QCOMPARE(RefusalText(dialog.get()), QString());
  }

  void cancelSkipsTheChecks() {
    GameFixture f;
    auto dialog = f.Open();
    // With this empty entry Ok would refuse and beep, so zero beeps show that Cancel runs none of
    // those checks.
    Click(dialog.get(), kCancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(f.services.beeps, 0);
  }

  void compButtonPicksADay() {
    GameFixture f;
    f.AddCompDay("94030002", "22.03.1994", "Kegelhalle", "1");
    // The step is queued before the click, because the search runs inside it: the click on the
    // button returns only when the search dialog has closed.
    f.runner.Then([](QDialog& search) {
      QCOMPARE(search.windowTitle(), QStringLiteral("Search for Competition Day"));
      Click(&search, kSearchButton);
      Control<QListWidget>(&search, comp_day_search_dialog::kList)->setCurrentRow(1);
      Click(&search, kOk);
    });
    auto dialog = f.Open();
    Click(dialog.get(), kCompButton);
    // A step that was not played would leave its checks unrun without failing the test, so this
    // has to be asked.
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(Text(dialog.get(), game_dialog::kCompDayNumber), QStringLiteral("94030002"));
    QCOMPARE(Text(dialog.get(), game_dialog::kDayDate), QStringLiteral("22.03.1994"));
    QCOMPARE(Text(dialog.get(), game_dialog::kFacility), QStringLiteral("Kegelhalle"));
    QCOMPARE(FocusedId(), game_dialog::kRound);
  }

  void playerButtonPicksAPlayer() {
    GameFixture f;
    f.runner.Then([](QDialog& search) {
      QCOMPARE(search.windowTitle(), QStringLiteral("Search for Playernumber"));
      Control<QListWidget>(&search, player_search_dialog::kList)->setCurrentRow(1);
      Click(&search, kOk);
    });
    // One step per click on the player button, played in order: the first picks the second player
    // listed, this one cancels.
    f.runner.Then([](QDialog& search) { Click(&search, kCancel); });
    auto dialog = f.Open();
    Click(dialog.get(), kPlayerButton);
    QCOMPARE(Text(dialog.get(), game_dialog::kPlayerNumber), QStringLiteral("94040117"));
    QCOMPARE(Text(dialog.get(), game_dialog::kName), QStringLiteral("Cerny"));
    QCOMPARE(FocusedId(), game_dialog::kFirstCell);
    // A cancelled search changes nothing.
    Click(dialog.get(), kPlayerButton);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(Text(dialog.get(), game_dialog::kPlayerNumber), QStringLiteral("94040117"));
  }

  // Enter in the player number closes over a number that was not left:
  // Ok completes and looks it up first.
  void okTakesAPlayerNumberThatWasNotLeft() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", ""));
    Type(dialog.get(), game_dialog::kPlayerNumber, QStringLiteral("117"));
    // Return acts as Ok while the focus is still in the player number, so nothing has completed
    // "117" yet. This press completes it, looks it up and shows the score; the next one accepts.
    PressKey(Qt::Key_Return);
    QCOMPARE(Text(dialog.get(), game_dialog::kPlayerNumber), QStringLiteral("94040117"));
    QCOMPARE(Text(dialog.get(), game_dialog::kName), QStringLiteral("Cerny"));
    PressKey(Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->Entry().Text(GameEntry::kPlayerNumber), std::string("94040117"));
  }

  void twelveStrikesTypedScore300() {
    GameFixture f;
    auto dialog = f.Open(MakeEntry("94030001", "1", "94030017", ""));
    Control<QLineEdit>(dialog.get(), game_dialog::kFirstCell)->setFocus(Qt::TabFocusReason);
    // Nine strikes fill the first cells of frames 1 to 9 and skip the second ones, and three more
    // fill cells 18 to 20. The last moves the focus to Ok.
    TypeKeys(QStringLiteral("xxxxxxxxxxxx"));
    QCOMPARE(FocusedId(), kOk);
    PressKey(Qt::Key_Return);
    QCOMPARE(Text(dialog.get(), game_dialog::kScore), QStringLiteral("300"));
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
    // One step plays the entire series because the same window stays open between games. A second
    // dialog would need a second step and raise `runs` above 1.
    f.runner.Then([&](QDialog& dialog) {
      QCOMPARE(Text(&dialog, game_dialog::kGameNumber), QStringLiteral("94030001"));
      QCOMPARE(FocusedId(), kCompButton);
      PressKey(Qt::Key_Tab);
      TypeKeys(QStringLiteral("94030001"));
      PressKey(Qt::Key_Tab);
      TypeKeys(QStringLiteral("2"));
      // Two Tabs, because the player button stands between the round and the player number.
      PressKey(Qt::Key_Tab);
      PressKey(Qt::Key_Tab);
      TypeKeys(QStringLiteral("17"));
      PressKey(Qt::Key_Tab);
      QCOMPARE(FocusedId(), game_dialog::kFirstCell);
      // No blanks are typed, as a strike skips its second cell by itself; the cells come out as in
      // kGame167.
      TypeKeys(QStringLiteral("X7/9-X-88/-6XXX81"));
      PressKey(Qt::Key_Return);
      QCOMPARE(Text(&dialog, game_dialog::kScore), QStringLiteral("167"));
      PressKey(Qt::Key_Return);
      QVERIFY(dialog.isVisible());
      QCOMPARE(notices, std::vector<std::int32_t>{94030001});

      QCOMPARE(Text(&dialog, game_dialog::kGameNumber), QStringLiteral("94030002"));
      QCOMPARE(Text(&dialog, game_dialog::kCompDayNumber), QStringLiteral("94030001"));
      QCOMPARE(Text(&dialog, game_dialog::kDayDate), QStringLiteral("15.03.1994"));
      QCOMPARE(Text(&dialog, game_dialog::kRound), QStringLiteral("2"));
      QCOMPARE(Text(&dialog, game_dialog::kPlayerNumber), QString());
      QCOMPARE(Text(&dialog, game_dialog::kName), QString());
      QCOMPARE(Text(&dialog, game_dialog::kFirstCell), QString());
      // An old score left standing would let a next game of 167 be accepted at the first Return,
      // since Ok stops only for a score that is not shown yet.
      QCOMPARE(Text(&dialog, game_dialog::kScore), QString());
      QCOMPARE(FocusedId(), game_dialog::kPlayerNumber);
      TypeKeys(QStringLiteral("117"));
      PressKey(Qt::Key_Tab);
      // Nine strikes, then 9, '/' and X. Frames 1 to 7 count 30 each, frame 8 counts 29, frames 9
      // and 10 count 20 each, which makes 279.
      TypeKeys(QStringLiteral("xxxxxxxxx9/x"));
      PressKey(Qt::Key_Return);
      PressKey(Qt::Key_Return);

      QCOMPARE(Text(&dialog, game_dialog::kGameNumber), QStringLiteral("94030003"));
      // Escape ends the series while the third game is still empty, so it is neither stored nor
      // announced.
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
    // CellText counts frames from 1 and balls from 0. The third ball of frame 10 is kept as frame
    // 11, ball 0.
    QCOMPARE(games[0].CellText(1, 0), std::string("X"));
    QCOMPARE(games[0].CellText(2, 1), std::string("/"));
    QCOMPARE(games[0].CellText(11, 0), std::string("1"));
    QCOMPARE(games[1].GameNumber(), std::string("94030002"));
    QCOMPARE(games[1].PlayerNumber(), std::string("94040117"));
    QCOMPARE(games[1].Score(), std::string("279"));
    // Both games belong to the same day, so its number comes twice. The parentheses keep the comma
    // inside the braces from splitting the macro's arguments.
    QCOMPARE(notices, (std::vector<std::int32_t>{94030001, 94030001}));
  }

  // The game stored last used the month's last number: the error shows and
  // the series ends.
  void aSeriesEndsWhenTheMonthHasNoNumberLeft() {
    GameFixture f;
    GameRecord last = GameRecord::FromEntry(MakeEntry("94030001", "1", "94030017"));
    // MakeEntry gives a fixed number, so it is replaced before storing. After 94039998 the new
    // game gets 94039999, and the four digits after the month are used up.
    last.SetGameNumber("94039998");
    AppendGame(f.games, last);
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, game_dialog::kGameNumber), QStringLiteral("94039999"));
      Type(&dialog, game_dialog::kCompDayNumber, QStringLiteral("94030001"));
      Type(&dialog, game_dialog::kRound, QStringLiteral("1"));
      Type(&dialog, game_dialog::kPlayerNumber, QStringLiteral("17"));
      Type(&dialog, game_dialog::kFirstCell, QStringLiteral("X"));
      TypeKeys(QStringLiteral("XXXXXXXXXXX"));
      Click(&dialog, kOk);
      QCOMPARE(Text(&dialog, game_dialog::kScore), QStringLiteral("300"));
      // This press stores the game and then finds no next number. The step does nothing more, so
      // the series ends without Cancel or Escape.
      Click(&dialog, kOk);
    });
    NewGameCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.StoredGames().size(), std::size_t{2});
    QCOMPARE(f.StoredGames()[1].GameNumber(), std::string("94039999"));
    // Storing the last game succeeds; the one message is about the number after it.
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Error"));
  }

  void cancelledNewGameStoresNothing() {
    GameFixture f;
    f.runner.Then([](QDialog& dialog) { Click(&dialog, kCancel); });
    NewGameCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(GameTable().RecordCount(), 0);
  }

  void monthWithoutNumbersLeftGivesAnError() {
    GameFixture f;
    GameRecord last = GameRecord::FromEntry(MakeEntry("94030001", "1", "94030017"));
    last.SetGameNumber("94039999");
    AppendGame(f.games, last);
    // No step is queued, because the number is sought before a dialog is opened: `runs` stays 0
    // and the error is what the user gets.
    NewGameCommand(f.context, f.runner);
    QCOMPARE(f.runner.runs, 0);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Error"));
  }

  // On a first start the lookups find nothing and the searches list nothing.
  void emptyTablesWork() {
    CommandFixture f;
    // The steps follow the order of the clicks below, first the competition day, then the player.
    // With no line to take, Ok searches instead of closing.
    f.runner.Then([](QDialog& search) {
      Click(&search, kOk);  // searches, and stays open
      QVERIFY(Lines(&search, comp_day_search_dialog::kList).isEmpty());
      Click(&search, kCancel);
    });
    f.runner.Then([](QDialog& search) {
      Click(&search, kOk);
      QVERIFY(Lines(&search, player_search_dialog::kList).isEmpty());
      Click(&search, kCancel);
    });
    GameDialog dialog(f.players, f.compDays, f.services, f.runner);
    dialog.SetEntry(MakeEntry("94030001", "1", "17"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // With no player to match, "17" stays as it was given instead of being completed.
    QCOMPARE(Text(&dialog, game_dialog::kPlayerNumber), QStringLiteral("17"));
    QCOMPARE(Text(&dialog, game_dialog::kName), QString());
    Click(&dialog, kCompButton);
    Click(&dialog, kPlayerButton);
    QVERIFY(f.runner.AllPlayed());
    // An empty player table does not switch the check off: the number is still unknown, and Ok
    // refuses.
    Click(&dialog, kOk);
    Click(&dialog, kOk);
    QVERIFY(dialog.isVisible());
  }
};

}  // namespace kelvaro

// The class with Q_OBJECT is defined in this source file, so the code that moc generates for it
// has to be included here, after the class.
QTEST_MAIN(kelvaro::GameDialogTest)
#include "game_dialog_test.moc"
