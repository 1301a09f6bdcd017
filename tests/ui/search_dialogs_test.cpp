/*
 * Checks the list dialogs that pick players and competition days, working them with clicks and
 * keys as a user would. SelectNumbers is driven through the fixture's runner: a test queues a step
 * with Then, the call opens the dialog and hands it to that step, and the numbers it returns are
 * compared afterwards. The two search dialogs are built and shown directly, and are asked for
 * result() and Number() once they have closed. Tests that need records add them to a
 * CommandFixture of their own, so the expected lines follow from the few Add calls at the top of
 * each.
 */
#include <QLabel>
#include <QtTest>

#include "command_fixture.h"
#include "dialog_driver.h"
#include "dialogs/qt/comp_day_search_dialog.h"
#include "dialogs/qt/comp_day_search_dialog_controls.h"
#include "dialogs/qt/player_search_dialog.h"
#include "dialogs/qt/player_search_dialog_controls.h"
#include "dialogs/qt/select_dialog.h"
#include "dialogs/qt/select_dialog_controls.h"
#include "dialogs/qt/select_numbers.h"

namespace kelvaro {

using namespace testing;

namespace {

// The index counts from zero in the order the days were added, not by number: 2 is the third day
// added. The table is open for writing just for the deletion and is closed again before a dialog
// reads it.
void DeleteCompDay(CompDayTable& compDays, std::int32_t index) {
  compDays.OpenForWrite();
  compDays.DeleteRecord(index);
  compDays.Close();
}

}  // namespace

class SearchDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // The players are added in descending order to show that the list sorts them by number. Ok is
  // clicked without touching the list, so the result is the line that was chosen when the dialog
  // opened.
  void selectPlayersShowsEveryPlayerWithTheFirstChosen() {
    CommandFixture f;
    f.AddPlayer("94030002", "Jan", "Cerny");
    f.AddPlayer("94030001", "Anna", "Berger");
    // A comparison that fails in here returns from the lambda alone, before the click on Ok. The
    // runner then finds the dialog still visible, rejects it and counts it in leftOpen, so
    // SelectNumbers returns and the test does not hang.
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Player"));
      QCOMPARE(Text(&dialog, select_dialog::kHeading), QStringLiteral("Select Player from List"));
      QCOMPARE(Lines(&dialog, select_dialog::kList), (QStringList{"94030001   Anna Berger", "94030002   Jan Cerny"}));
      QCOMPARE(SelectedRows(&dialog, select_dialog::kList), QList<int>{0});
      QCOMPARE(TabOrder(&dialog, select_dialog::kList), (std::vector<int>{select_dialog::kList, kOk, kCancel}));
      Click(&dialog, kOk);
    });
    QCOMPARE(SelectNumbers(f.context, SelectionKind::Players, f.runner), std::vector<std::string>{"94030001"});
    QVERIFY(f.runner.AllPlayed());
  }

  // Whatever the order of the clicks, the numbers come ascending.
  void chosenNumbersComeInAscendingOrder() {
    CommandFixture f;
    for (const char* number : {"94030001", "94030002", "94030003", "94030004"}) f.AddPlayer(number, "A", number);
    f.runner.Then([](QDialog& dialog) {
      ClickLine(&dialog, select_dialog::kList, 3);
      ClickLine(&dialog, select_dialog::kList, 0, Qt::ControlModifier);
      ClickLine(&dialog, select_dialog::kList, 2, Qt::ControlModifier);
      QCOMPARE(SelectedRows(&dialog, select_dialog::kList), (QList<int>{0, 2, 3}));
      Click(&dialog, kOk);
    });
    QCOMPARE(SelectNumbers(f.context, SelectionKind::Players, f.runner),
             (std::vector<std::string>{"94030001", "94030003", "94030004"}));
  }

  void shiftChoosesARange() {
    CommandFixture f;
    for (const char* number : {"94030001", "94030002", "94030003"}) f.AddPlayer(number, "A", number);
    f.runner.Then([](QDialog& dialog) {
      // One Shift click is enough, as the range starts at the line chosen on opening: from 0 to 2
      // makes three numbers.
      ClickLine(&dialog, select_dialog::kList, 2, Qt::ShiftModifier);
      Click(&dialog, kOk);
    });
    QCOMPARE(SelectNumbers(f.context, SelectionKind::Players, f.runner).size(), std::size_t{3});
  }

  void selectCompDaysLeavesOutDeletedDays() {
    CommandFixture f;
    f.AddCompDay("95030002", "12.03.1995");
    f.AddCompDay("95030001", "05.03.1995");
    f.AddCompDay("95030003", "19.03.1995");
    // Index 2 is 95030003, the last day added. The other two must still be listed, by number and
    // not in the order they were added.
    DeleteCompDay(f.compDays, 2);
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Competition Day"));
      QCOMPARE(Text(&dialog, select_dialog::kHeading), QStringLiteral("Select Competition Day from List"));
      QCOMPARE(Lines(&dialog, select_dialog::kList),
               (QStringList{"95030001   played on   05.03.1995", "95030002   played on   12.03.1995"}));
      DoubleClickLine(&dialog, select_dialog::kList, 1);
    });
    QCOMPARE(SelectNumbers(f.context, SelectionKind::CompDays, f.runner), std::vector<std::string>{"95030002"});
    QVERIFY(f.runner.AllPlayed());
  }

  // Both ways out give an empty vector, so a caller cannot tell a cancelled dialog from an Ok with
  // nothing chosen.
  void cancelOrNoChosenLineGivesNothing() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    f.runner.Then([](QDialog& dialog) { Click(&dialog, kCancel); });
    QVERIFY(SelectNumbers(f.context, SelectionKind::Players, f.runner).empty());
    f.runner.Then([](QDialog& dialog) {
      // The list opens with a line chosen, so the selection must be cleared first or Ok would
      // return 94030001.
      Control<QListWidget>(&dialog, select_dialog::kList)->clearSelection();
      Click(&dialog, kOk);
    });
    QVERIFY(SelectNumbers(f.context, SelectionKind::Players, f.runner).empty());
    QVERIFY(f.runner.AllPlayed());
  }

  // With no line to choose, Ok must still close the dialog. If it stayed open, the runner would
  // count it in leftOpen and AllPlayed would fail.
  void emptyTablesGiveAnEmptyList() {
    CommandFixture f;
    f.runner.Then([](QDialog& dialog) {
      QVERIFY(Lines(&dialog, select_dialog::kList).isEmpty());
      Click(&dialog, kOk);
    });
    QVERIFY(SelectNumbers(f.context, SelectionKind::CompDays, f.runner).empty());
    QVERIFY(f.runner.AllPlayed());
  }

  // The dialog gets its pairs of number and line directly, since the point is the list and not the
  // tables. It need not be shown for its lines to be read.
  void equalLinesAreShownOnce() {
    SelectDialog dialog(QStringLiteral("Select Competition Day"),
                        {{"95030001", "95030001   played on   05.03.1995"}, {"95030001", "95030001   played on   05.03.1995"}});
    QCOMPARE(Lines(&dialog, select_dialog::kList).size(), 1);
  }

  void compDaySearchFindsTheDaysOfAPattern() {
    using namespace comp_day_search_dialog;
    CommandFixture f;
    f.AddCompDay("95030002", "12.03.1995", "Kegelhalle");
    f.AddCompDay("95030001", "12.03.1995", "Bowlingtreff");
    f.AddCompDay("95030003", "19.03.1995", "Bowlingtreff");
    f.AddCompDay("95030004", "12.03.1995", "Bowlingtreff");
    // Index 3 is 95030004. It has the date searched for below, so it would turn up as a third
    // match if deleted days were not left out.
    DeleteCompDay(f.compDays, 3);
    CompDaySearchDialog dialog(f.compDays);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(TabOrder(&dialog, kPattern), (std::vector<int>{kPattern, kSearchButton, kList, kOk, kCancel}));
    QCOMPARE(Text(&dialog, kPattern), QStringLiteral("*.*.*"));
    QCOMPARE(Control<QLineEdit>(&dialog, kPattern)->maxLength(), 10);
    QVERIFY(Lines(&dialog, kList).isEmpty());

    // A pattern confirmed with Enter searches, and the dialog stays open.
    Type(&dialog, kPattern, QStringLiteral("12.3.95"));
    // The pattern has neither leading zeros nor a century, yet it must match the stored
    // 12.03.1995. The two matches come by number although 95030002 was added first.
    PressKey(Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Lines(&dialog, kList),
             (QStringList{"95030001  12.03.1995  Bowlingtreff", "95030002  12.03.1995  Kegelhalle"}));

    // An empty pattern finds the same days as the initial one with three asterisks: the four added
    // less the deleted one. Both searches are checked by their count.
    Type(&dialog, kPattern, QString());
    Click(&dialog, kSearchButton);
    QCOMPARE(Lines(&dialog, kList).size(), 3);
    Type(&dialog, kPattern, QStringLiteral("*.*.*"));
    Click(&dialog, kSearchButton);
    QCOMPARE(Lines(&dialog, kList).size(), 3);

    ClickLine(&dialog, kList, 2);
    Click(&dialog, kOk);
    // The enumerator is cast because result() returns an int and QCOMPARE wants the same type on
    // both sides.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Number(), std::string("95030003"));
  }

  void compDaySearchTakesADoubleClickedLine() {
    CommandFixture f;
    f.AddCompDay("95030001", "12.03.1995");
    CompDaySearchDialog dialog(f.compDays);
    dialog.show();
    // The search runs with the pattern the dialog starts with, which matches any date. Before it
    // the list is empty and there would be no line to double-click.
    Click(&dialog, kSearchButton);
    DoubleClickLine(&dialog, comp_day_search_dialog::kList, 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Number(), std::string("95030001"));
  }

  // The players in the order they were stored, not by number.
  void playerSearchListsThePlayersInFileOrder() {
    using namespace player_search_dialog;
    CommandFixture f;
    f.AddPlayer("94030002", "Jan", "Cerny");
    f.AddPlayer("94030003", "Eva", "Dvorak");
    f.AddPlayer("94030001", "Anna", "Berger");
    f.players.DeletePlayer(2);  // Eva Dvorak, third in number order
    PlayerSearchDialog dialog(f.players);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(TabOrder(&dialog, kList), (std::vector<int>{kList, kOk, kCancel}));
    QCOMPARE(Lines(&dialog, kList), (QStringList{"94030002  Jan Cerny", "94030001  Anna Berger"}));

    // Ok without a chosen line fills the list again.
    f.AddPlayer("94030004", "Petr", "Novak");
    Control<QListWidget>(&dialog, kList)->clearSelection();
    Click(&dialog, kOk);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Lines(&dialog, kList).size(), 3);

    ClickLine(&dialog, kList, 1);
    Click(&dialog, kOk);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Number(), std::string("94030001"));
  }

  void playerSearchTakesADoubleClickedLine() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    PlayerSearchDialog dialog(f.players);
    dialog.show();
    DoubleClickLine(&dialog, player_search_dialog::kList, 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Number(), std::string("94030001"));
  }

  // The list opens with its first line chosen: Enter takes it, Down and
  // Home move from it; so does the list filled again by Ok.
  void playerSearchChoosesTheFirstLine() {
    CommandFixture f;
    f.AddPlayer("94030002", "Jan", "Cerny");
    f.AddPlayer("94030001", "Anna", "Berger");
    PlayerSearchDialog dialog(f.players);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(SelectedRows(&dialog, player_search_dialog::kList), QList<int>{0});
    Control<QListWidget>(&dialog, player_search_dialog::kList)->setFocus();
    PressKey(Qt::Key_Down);
    QCOMPARE(SelectedRows(&dialog, player_search_dialog::kList), QList<int>{1});
    PressKey(Qt::Key_Home);
    QCOMPARE(SelectedRows(&dialog, player_search_dialog::kList), QList<int>{0});
    // Clearing the selection makes Ok fill the list again instead of closing the dialog. The new
    // list must have its first line chosen too, or the Enter that follows would have nothing to
    // take.
    Control<QListWidget>(&dialog, player_search_dialog::kList)->clearSelection();
    Click(&dialog, kOk);
    QCOMPARE(SelectedRows(&dialog, player_search_dialog::kList), QList<int>{0});
    PressKey(Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Number(), std::string("94030002"));
  }

  // After a search the first day found is chosen and the list has the
  // focus: Enter takes it, Down goes to the second. A pattern typed again
  // is searched for by Enter.
  void compDaySearchChoosesTheFirstDayFound() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995");
    f.AddCompDay("95030002", "12.03.1995");
    f.AddCompDay("95030003", "12.03.1995");
    CompDaySearchDialog dialog(f.compDays);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Type(&dialog, comp_day_search_dialog::kPattern, QStringLiteral("12.3.95"));
    PressKey(Qt::Key_Return);
    QCOMPARE(SelectedRows(&dialog, comp_day_search_dialog::kList), QList<int>{0});
    QCOMPARE(FocusedId(), comp_day_search_dialog::kList);
    PressKey(Qt::Key_Down);
    QCOMPARE(SelectedRows(&dialog, comp_day_search_dialog::kList), QList<int>{1});
    PressKey(Qt::Key_Home);
    QCOMPARE(SelectedRows(&dialog, comp_day_search_dialog::kList), QList<int>{0});

    // The same key does two things in turn. The first Enter is pressed in the pattern and
    // searches, which moves the focus to the list, and the second is pressed there and accepts the
    // day.
    Type(&dialog, comp_day_search_dialog::kPattern, QStringLiteral("5.3.95"));
    PressKey(Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Lines(&dialog, comp_day_search_dialog::kList), QStringList{"95030001  05.03.1995  Bowlingtreff"});
    PressKey(Qt::Key_Return);  // the single match
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Number(), std::string("95030001"));
  }

  // A search that finds nothing leaves the focus in the pattern.
  void compDaySearchWithoutMatchesKeepsThePattern() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995");
    CompDaySearchDialog dialog(f.compDays);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The date is one day after the only one stored, so the search finds nothing. With the focus
    // still in the pattern, another date can be typed at once.
    Type(&dialog, comp_day_search_dialog::kPattern, QStringLiteral("6.3.95"));
    PressKey(Qt::Key_Return);
    QVERIFY(Lines(&dialog, comp_day_search_dialog::kList).isEmpty());
    QCOMPARE(FocusedId(), comp_day_search_dialog::kPattern);
    QVERIFY(dialog.isVisible());
  }

  void cancelLeavesTheNumberEmpty() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    PlayerSearchDialog dialog(f.players);
    dialog.show();
    // A line is clicked before Cancel to show that choosing alone does not set Number(). Without
    // the click an empty number would prove little.
    ClickLine(&dialog, player_search_dialog::kList, 0);
    Click(&dialog, kCancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.Number(), std::string());
  }
};

}  // namespace kelvaro

// QTEST_MAIN sets up a QApplication, which the widgets need before the first dialog is built. The
// .moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(kelvaro::SearchDialogsTest)
#include "search_dialogs_test.moc"
