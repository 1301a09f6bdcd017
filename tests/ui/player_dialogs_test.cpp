/*
 * Plays the player commands and dialogs against a real player file and checks the screen, the
 * tables and the file. A test that goes through a command first queues its scripts with
 * f.runner.Then(), since a script has to be waiting when its dialog opens, then runs the command
 * and asks AllPlayed(). Other tests build a dialog directly and click it themselves; a player
 * dialog opened from the browser still takes its script from the runner. What was stored is read
 * back through a new PlayerTable, or raw through StoredField() and StoredDeleted(), so that the
 * fixture's own table need not vouch for itself.
 */
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "dialogs/qt/data_commands.h"
#include "dialogs/qt/player_browser_dialog.h"
#include "dialogs/qt/player_browser_dialog_controls.h"
#include "dialogs/qt/player_dialog.h"
#include "dialogs/qt/player_dialog_controls.h"

namespace kelvaro {

using namespace testing;

namespace {

// One field of the player file's record, read straight from the file.
std::string StoredField(std::int32_t index, const char* field) {
  // Goes around PlayerTable, so the text comes back in the file's own form: a date is 19600403
  // here and 03.04.1960 in a PlayerEntry. The text stays empty when the open or the read fails, so
  // an empty result alone does not prove that the record exists.
  DbfTable file(kPlayerFileName);
  std::string text;
  char deleted = ' ';
  std::vector<char> record(file.SlotLength());
  if (file.Open()) {
    if (file.ReadRecord(index, record, deleted)) file.ReadFieldFromFile(index, field, text);
    file.Close();
  }
  return text;
}

// A dBase file keeps a deleted record in its place and marks it with '*'; a live one carries a
// blank. The other records therefore keep their index after a deletion, and a test can ask for
// index 2 when index 1 is gone.
bool StoredDeleted(std::int32_t index) {
  DbfTable file(kPlayerFileName);
  std::vector<char> record(file.SlotLength());
  char deleted = ' ';
  file.Open();
  file.ReadRecord(index, record, deleted);
  file.Close();
  return deleted == '*';
}

// Types the three text fields and nothing else: the choice of male or female stays as the dialog
// set it, and the caller still has to click Ok or Cancel.
void FillPlayer(QDialog& dialog, const QString& name, const QString& firstname, const QString& born) {
  Type(&dialog, player_dialog::kName, name);
  Type(&dialog, player_dialog::kFirstname, firstname);
  Type(&dialog, player_dialog::kBorn, born);
}

}  // namespace

// Qt Test runs each private slot as a test of its own; a slot whose name ends in _data supplies
// the rows for the slot without that ending. Each test builds its own fixture or services, so none
// relies on what another one stored.
class PlayerDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void playerDialogHasItsControlsInOrder() {
    using namespace player_dialog;
    // Declared before the dialog and so destroyed after it, since the dialog is handed these
    // services to work with.
    FakeServices services;
    PlayerDialog dialog(services);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Player"));
    // The walk starts at the name. The player number is shown in the dialog but is no stop of the
    // Tab key, so kNumber is missing here.
    QCOMPARE(TabOrder(&dialog, kName), (std::vector<int>{kName, kFirstname, kBorn, kMale, kFemale, kOk, kCancel}));
    QCOMPARE(Control<QPushButton>(&dialog, kOk)->text(), QStringLiteral("Ok"));
    QCOMPARE(Control<QPushButton>(&dialog, kCancel)->text(), QStringLiteral("Cancel"));
    QCOMPARE(Control<QRadioButton>(&dialog, kMale)->text(), QStringLiteral("male"));
    QCOMPARE(Control<QRadioButton>(&dialog, kFemale)->text(), QStringLiteral("female"));
    QCOMPARE(Control<QLineEdit>(&dialog, kName)->maxLength(), 20);
    QCOMPARE(Control<QLineEdit>(&dialog, kFirstname)->maxLength(), 20);
    // Ten characters are just enough for a date in full, such as 03.04.1960.
    QCOMPARE(Control<QLineEdit>(&dialog, kBorn)->maxLength(), 10);
  }

  void newPlayerLandsInThePlayerFile() {
    // The text is today's date, year first. New numbers are built from it: 94 for the year, 03 for
    // the month and a counter of four digits, which gives 94030001 in an empty table.
    CommandFixture f("19940315");
    // The script is queued before the command, which opens the dialog. A QCOMPARE that fails in
    // here leaves only the lambda, so the checks after the command still run.
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, player_dialog::kNumber), QStringLiteral("94030001"));
      QVERIFY(Control<QRadioButton>(&dialog, player_dialog::kMale)->isChecked());
      QVERIFY(!Control<QRadioButton>(&dialog, player_dialog::kFemale)->isChecked());
      FillPlayer(dialog, QStringLiteral("Berger"), QStringLiteral("Anna"), QStringLiteral("3.4.60"));
      // Male is preset, so this click has to change the choice for the two checks of the stored
      // gender below to hold.
      Click(&dialog, player_dialog::kFemale);
      Click(&dialog, kOk);
    });
    NewPlayerCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());

    // A new table object reads what the command left in the file, apart from the copy that
    // f.players holds.
    PlayerTable stored;
    QCOMPARE(stored.Count(), std::size_t{1});
    const PlayerEntry& entry = stored.EntryAt(0);
    QCOMPARE(entry.number, std::string("94030001"));
    QCOMPARE(entry.name, std::string("Berger"));
    QCOMPARE(entry.firstname, std::string("Anna"));
    QCOMPARE(entry.born, std::string("03.04.1960"));
    QCOMPARE(entry.female, std::int16_t{1});
    // One date in three forms: typed as 3.4.60, kept in the entry as 03.04.1960 and written to the
    // file as 19600403.
    QCOMPARE(StoredField(0, "born"), std::string("19600403"));
    QCOMPARE(StoredField(0, "Gender"), std::string("female"));
  }

  void newPlayerNumbersFollowTheLastRecord() {
    CommandFixture f("19940315");
    // With a single record, counting the players would give 94030002; the expected 94030018 comes
    // from the last number, 94030017, plus one.
    f.AddPlayer("94030017", "Anna", "Berger");
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, player_dialog::kNumber), QStringLiteral("94030018"));
      FillPlayer(dialog, QStringLiteral("Cerny"), QStringLiteral("Jan"), QStringLiteral("1.1.70"));
      Click(&dialog, kOk);
    });
    NewPlayerCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    // Index 1 is the new record, behind the one from the fixture. The script left the choice
    // alone, so the preset male is what gets stored.
    QCOMPARE(StoredField(1, "Gender"), std::string("male"));
    QCOMPARE(f.players.PlayerDisplayName("94030018"), std::string("Jan Cerny"));
  }

  void cancelledNewPlayerChangesNothing() {
    CommandFixture f;
    f.runner.Then([](QDialog& dialog) {
      // The entries are the same valid ones that Ok accepts in newPlayerLandsInThePlayerFile, so
      // it is Cancel that keeps the record out.
      FillPlayer(dialog, QStringLiteral("Berger"), QStringLiteral("Anna"), QStringLiteral("3.4.60"));
      Click(&dialog, kCancel);
    });
    NewPlayerCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(PlayerTable().PlayerRecordCount(), 0);
  }

  // An empty first name refuses with one beep and its reason; the date
  // after it is left as typed. A date that the calendar lacks is refused
  // too; the next edit clears the reason.
  void refusedCloseBeepsOnceSaysWhyAndStaysOpen() {
    FakeServices services;
    PlayerDialog dialog(services);
    // The dialog has to be shown first, or isVisible() would be false whether or not the close was
    // refused.
    dialog.show();
    FillPlayer(dialog, QStringLiteral("Berger"), QString(), QStringLiteral("3.4.60"));
    Click(&dialog, kOk);
    QCOMPARE(services.beeps, 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Text(&dialog, player_dialog::kBorn), QStringLiteral("3.4.60"));
    QCOMPARE(RefusalText(&dialog), QStringLiteral("The first name is missing."));
    QVERIFY(IsMarked(Control(&dialog, player_dialog::kFirstname)));

    // The reason and the mark must go with the typing itself; no button is clicked before the next
    // two checks.
    Type(&dialog, player_dialog::kFirstname, QStringLiteral("Anna"));
    QCOMPARE(RefusalText(&dialog), QString());
    QVERIFY(!IsMarked(Control(&dialog, player_dialog::kFirstname)));
    Type(&dialog, player_dialog::kBorn, QStringLiteral("31.2.1980"));
    Click(&dialog, kOk);
    // The counter runs on through the test: one beep for the missing first name, one for the date.
    // The accepted close at the end has to leave it at 2.
    QCOMPARE(services.beeps, 2);
    QVERIFY(dialog.isVisible());
    // With the names in order the date is reached and written out in full, 31.2.1980 as
    // 31.02.1980, before it is refused. In the first attempt it was left as typed.
    QCOMPARE(Text(&dialog, player_dialog::kBorn), QStringLiteral("31.02.1980"));
    QCOMPARE(RefusalText(&dialog), QStringLiteral("The date 31.02.1980 does not exist."));
    QVERIFY(IsMarked(Control(&dialog, player_dialog::kBorn)));

    Type(&dialog, player_dialog::kBorn, QStringLiteral("3.4.60"));
    Click(&dialog, kOk);
    QCOMPARE(services.beeps, 2);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Entry().born, std::string("03.04.1960"));
  }

  // On 24.12.2026 a two-digit year is the latest such date not after
  // today; a date of birth after today is refused.
  void datesOfBirthAreNotAfterToday_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // An empty reason marks a row whose date is accepted; the test derives from it the beeps, the
    // number of records and whether the dialog stays open.
    QTest::addColumn<QString>("reason");
    QTest::newRow("3.4.45") << "3.4.45" << "19450403" << "";
    // These two rows are the border: 24.12.26 is today and stays in 2026, while 25.12.26 would be
    // tomorrow and so goes back a century to 1926.
    QTest::newRow("24.12.26") << "24.12.26" << "20261224" << "";
    QTest::newRow("25.12.26") << "25.12.26" << "19261225" << "";
    // A year typed with four digits is taken as it stands, so the same day is refused here and not
    // moved to 1926.
    QTest::newRow("25.12.2026") << "25.12.2026" << "" << "The date of birth 25.12.2026 is after today.";
    // 1900 was no leap year, being divisible by 100 but not by 400; 2024 in the next row was one.
    QTest::newRow("29.2.1900") << "29.2.1900" << "" << "The date 29.02.1900 does not exist.";
    QTest::newRow("29.2.2024") << "29.2.2024" << "20240229" << "";
    QTest::newRow("empty") << "" << "" << "";
  }
  void datesOfBirthAreNotAfterToday() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, reason);
    CommandFixture f("20261224");
    f.runner.Then([&](QDialog& dialog) {
      FillPlayer(dialog, QStringLiteral("Berger"), QStringLiteral("Anna"), typed);
      Click(&dialog, kOk);
      // Checked inside the script, while the dialog exists. A refused row ends its script with the
      // dialog still open, and no record may come of that either.
      QCOMPARE(RefusalText(&dialog), reason);
      QCOMPARE(dialog.isVisible(), !reason.isEmpty());
    });
    NewPlayerCommand(f.context, f.runner);
    QCOMPARE(f.services.beeps, reason.isEmpty() ? 0 : 1);
    QCOMPARE(PlayerTable().PlayerRecordCount(), reason.isEmpty() ? 1 : 0);
    if (reason.isEmpty()) QCOMPARE(QString::fromStdString(StoredField(0, "born")), stored);
  }

  void cancelSkipsTheChecks() {
    FakeServices services;
    PlayerDialog dialog(services);
    dialog.show();
    // The fields are still empty, which Ok would refuse with a beep; Cancel has to close without
    // looking at them.
    Click(&dialog, kCancel);
    QCOMPARE(services.beeps, 0);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void monthWithoutNumbersLeftGivesAnError() {
    CommandFixture f("19940315");
    // 9999 is the last value of the four-digit counter, so March 1994 has no number left to give.
    f.AddPlayer("94039999", "Anna", "Berger");
    NewPlayerCommand(f.context, f.runner);
    // No script is queued, because the command has to stop with its message before it opens a
    // dialog.
    QCOMPARE(f.runner.runs, 0);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Error"));
    QCOMPARE(f.services.messages[0].icon, Services::Icon::Stop);
    QCOMPARE(f.players.PlayerRecordCount(), 1);
  }

  void browserListsThePlayersByNumber() {
    using namespace player_browser_dialog;
    CommandFixture f;
    // Added with the higher number first, so the list below is in order only if the browser sorts
    // by number and does not follow the file.
    f.AddPlayer("94030002", "Jan", "Cerny", "02.02.1962");
    f.AddPlayer("94030001", "Anna", "Berger", "01.01.1961");
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Player"));
    QCOMPARE(Lines(&dialog, kList), (QStringList{"94030001\tAnna Berger", "94030002\tJan Cerny"}));
    QCOMPARE(SelectedRows(&dialog, kList), QList<int>{0});
    QCOMPARE(Text(&dialog, kNumber), QStringLiteral("94030001"));
    QCOMPARE(Text(&dialog, kName), QStringLiteral("Berger"));
    QCOMPARE(Text(&dialog, kFirstname), QStringLiteral("Anna"));
    QCOMPARE(Text(&dialog, kBorn), QStringLiteral("01.01.1961"));
    // The four fields that show the chosen player are not among the stops; they are for reading
    // only and follow the list.
    QCOMPARE(TabOrder(&dialog, kList),
             (std::vector<int>{kList, kOk, kNextButton, kPreviousButton, kDeleteButton, kEditButton}));
    for (int id : {kEditButton, kDeleteButton, kNextButton, kPreviousButton})
      QVERIFY(!Control<QPushButton>(&dialog, id)->icon().isNull());
  }

  void browserStepsWithinTheList() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    f.AddPlayer("94030002", "Jan", "Cerny");
    f.AddPlayer("94030003", "Eva", "Dvorak");
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    // Positions count from 1 while the rows of the list count from 0. At position 1 there is
    // nothing before, so the click must change nothing.
    Click(&dialog, kPreviousButton);
    QCOMPARE(dialog.CurrentPosition(), 1);
    // Three clicks for two steps: the position goes 1, 2, 3 and then stays at 3 and does not wrap
    // around to the start.
    for (int i = 0; i < 3; ++i) Click(&dialog, kNextButton);
    QCOMPARE(dialog.CurrentPosition(), 3);
    QCOMPARE(Text(&dialog, player_browser_dialog::kNumber), QStringLiteral("94030003"));
    QCOMPARE(SelectedRows(&dialog, player_browser_dialog::kList), QList<int>{2});
    Click(&dialog, kPreviousButton);
    QCOMPARE(Text(&dialog, player_browser_dialog::kName), QStringLiteral("Cerny"));
    QCOMPARE(SelectedRows(&dialog, player_browser_dialog::kList), QList<int>{1});

    // Choosing a line in the list makes it the current player.
    ClickLine(&dialog, player_browser_dialog::kList, 0);
    QCOMPARE(dialog.CurrentPosition(), 1);
    QCOMPARE(Text(&dialog, player_browser_dialog::kFirstname), QStringLiteral("Anna"));
  }

  void deleteWithoutASelectedLineOnlyHints() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    // Takes away the selection that the browser makes when it opens. Delete goes by the selected
    // line, so it has nothing to ask about and shows a hint instead.
    Control<QListWidget>(&dialog, player_browser_dialog::kList)->clearSelection();
    Click(&dialog, kDeleteButton);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].text, QStringLiteral("Select the player you want to delete in the list !"));
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Kelvaro"));
    QCOMPARE(f.services.messages[0].icon, Services::Icon::Exclamation);
    QCOMPARE(f.services.messages[0].buttons, Services::Buttons::Ok);
    QCOMPARE(f.players.Count(), std::size_t{1});
  }

  // The question says how many of the player's games stay.
  void deleteAsksAndOnlyYesDeletes() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    f.AddPlayer("94030002", "Jan", "Cerny");
    f.AddPlayer("94030003", "Eva", "Dvorak");
    // Two games for Jan with one of Anna's between them: the question has to say 2, so the games
    // must be counted by player number and not taken as the total of 3.
    for (const char* player : {"94030002", "94030001", "94030002"}) AppendGame(f.games, GameOf("X X X X X X X X X XXX", player));
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    Click(&dialog, kNextButton);
    // Both answers must leave the table and the position as they are. The answer is set ahead of
    // each click because the question is put and answered during the click.
    for (Services::Answer answer : {Services::Answer::No, Services::Answer::Cancel}) {
      f.services.SetNextAnswer(answer);
      Click(&dialog, kDeleteButton);
      QCOMPARE(f.players.Count(), std::size_t{3});
      QCOMPARE(dialog.CurrentPosition(), 2);
    }
    f.services.SetNextAnswer(Services::Answer::Yes);
    Click(&dialog, kDeleteButton);
    // The messages add up over the three clicks, so the question answered with Yes is the one at
    // index 2.
    QCOMPARE(f.services.messages.size(), std::size_t{3});
    QCOMPARE(f.services.messages[2].text,
             QStringLiteral("Jan Cerny has 2 games. They stay, without a name. Delete the player?"));
    QCOMPARE(f.services.messages[2].caption, QStringLiteral("Kelvaro"));
    QCOMPARE(f.services.messages[2].icon, Services::Icon::Question);
    QCOMPARE(f.services.messages[2].buttons, Services::Buttons::YesNo);

    QCOMPARE(Lines(&dialog, player_browser_dialog::kList),
             (QStringList{"94030001\tAnna Berger", "94030003\tEva Dvorak"}));
    // From position 2 the browser goes to the player before the deleted one, not to Eva, who moves
    // up into that line.
    QCOMPARE(dialog.CurrentPosition(), 1);
    QCOMPARE(Text(&dialog, player_browser_dialog::kNumber), QStringLiteral("94030001"));
    // Jan was added second and so has index 1. His record is only marked in the file; the new
    // PlayerTable below leaves it out of its count of 2.
    QVERIFY(StoredDeleted(1));
    QVERIFY(!StoredDeleted(0) && !StoredDeleted(2));
    QCOMPARE(PlayerTable().Count(), std::size_t{2});
  }

  void deletingTheLastPlayerClearsTheShownOne() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    // A single game, so that the question has to use its singular wording.
    AppendGame(f.games, GameOf("X X X X X X X X X XXX", "94030001"));
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    f.services.SetNextAnswer(Services::Answer::Yes);
    Click(&dialog, kDeleteButton);
    QCOMPARE(f.services.messages.back().text,
             QStringLiteral("Anna Berger has 1 game. It stays, without a name. Delete the player?"));
    QVERIFY(Lines(&dialog, player_browser_dialog::kList).isEmpty());
    // With nobody left in the list, the fields beside it must not go on showing the deleted
    // player.
    QCOMPARE(Text(&dialog, player_browser_dialog::kNumber), QString());
    QCOMPARE(Text(&dialog, player_browser_dialog::kName), QString());
  }

  // The edited player keeps its line, since the list is ordered by number.
  void editChangesThePlayerInTheFile() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    f.AddPlayer("94030002", "Jan", "Cerny", "02.02.1962");
    // The runner plays its scripts in the order they were queued: this one is for the first click
    // on Edit, the next one for the second.
    f.runner.Then([](QDialog& player) {
      QCOMPARE(Text(&player, player_dialog::kNumber), QStringLiteral("94030002"));
      QCOMPARE(Text(&player, player_dialog::kName), QStringLiteral("Cerny"));
      QCOMPARE(Text(&player, player_dialog::kBorn), QStringLiteral("02.02.1962"));
      // Adamek would come before Berger by name, so an unchanged order of the lines shows that the
      // name plays no part in it.
      Type(&player, player_dialog::kName, QStringLiteral("Adamek"));
      Type(&player, player_dialog::kBorn, QStringLiteral("5.6.63"));
      Click(&player, kOk);
    });
    f.runner.Then([](QDialog& player) {
      Type(&player, player_dialog::kName, QStringLiteral("Zeman"));
      Click(&player, kCancel);
    });
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    Click(&dialog, kNextButton);
    Click(&dialog, kEditButton);
    QCOMPARE(Lines(&dialog, player_browser_dialog::kList),
             (QStringList{"94030001\tAnna Berger", "94030002\tJan Adamek"}));
    QCOMPARE(Text(&dialog, player_browser_dialog::kName), QStringLiteral("Adamek"));
    Click(&dialog, kEditButton);  // cancelled
    QVERIFY(f.runner.AllPlayed());
    PlayerTable stored;
    // Read after the cancelled second edit, so this also shows that Zeman did not reach the file.
    QCOMPARE(stored.PlayerName("94030002"), std::string("Adamek"));
    QCOMPARE(stored.FindPlayerEntry("94030002")->born, std::string("05.06.1963"));
    QCOMPARE(StoredField(1, "born"), std::string("19630605"));
  }

  void editWithoutASelectedLineDoesNothing() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    Control<QListWidget>(&dialog, player_browser_dialog::kList)->clearSelection();
    Click(&dialog, kEditButton);
    // Unlike Delete, Edit gives no hint here; what counts is that no player dialog was run.
    QCOMPARE(f.runner.runs, 0);
  }

  // A player stored elsewhere without a date of birth keeps it empty; a
  // new player may be entered without one.
  void aDateOfBirthMayStayEmpty() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger", "");
    f.runner.Then([&](QDialog& player) {
      // The date is not touched, so Ok has to accept the empty one that was loaded.
      Type(&player, player_dialog::kFirstname, QStringLiteral("Anne"));
      Click(&player, kOk);
    });
    f.runner.Then([&](QDialog& player) {
      FillPlayer(player, QStringLiteral("Cerny"), QStringLiteral("Jan"), QString());
      Click(&player, kOk);
    });
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    Click(&dialog, kEditButton);
    // Shares the runner with the browser and so gets the second script, after the edit has used up
    // the first.
    NewPlayerCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.services.beeps, 0);
    QCOMPARE(f.players.EntryAt(0).firstname, std::string("Anne"));
    for (std::int32_t index : {0, 1}) QCOMPARE(StoredField(index, "born"), std::string());
    // StoredField() is also empty for a record that cannot be read; the name shows that record 1
    // is really there.
    QCOMPARE(StoredField(1, "Name"), std::string("Cerny"));
  }

  void emptyRegisterBrowsesSafely() {
    CommandFixture f;
    f.runner.Then([&](QDialog& dialog) {
      Click(&dialog, kNextButton);
      Click(&dialog, kPreviousButton);
      Click(&dialog, kEditButton);
      Click(&dialog, kDeleteButton);
      QCOMPARE(Text(&dialog, player_browser_dialog::kNumber), QString());
      Click(&dialog, kOk);
    });
    // Here the browser itself runs through the runner, so the clicks stand in its script and not
    // after its constructor.
    EditPlayerCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    // The one run is the browser: Edit on an empty list opened no further dialog. The one message
    // is the hint that Delete gives without a selected line.
    QCOMPARE(f.runner.runs, 1);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
  }
};

}  // namespace kelvaro

// Supplies main() with the application object that widgets need. The .moc file has to be included
// below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(kelvaro::PlayerDialogsTest)
#include "player_dialogs_test.moc"
