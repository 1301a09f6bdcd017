#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "dialogs/data_commands.h"
#include "dialogs/player_browser_dialog.h"
#include "dialogs/player_dialog.h"

namespace kelvaro {

using namespace testing;

namespace {

// One field of the player file's record, read straight from the file.
std::string StoredField(std::int32_t index, const char* field) {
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

bool StoredDeleted(std::int32_t index) {
  DbfTable file(kPlayerFileName);
  std::vector<char> record(file.SlotLength());
  char deleted = ' ';
  file.Open();
  file.ReadRecord(index, record, deleted);
  file.Close();
  return deleted == '*';
}

void FillPlayer(QDialog& dialog, const QString& name, const QString& firstname, const QString& born) {
  Type(&dialog, 310, name);
  Type(&dialog, 311, firstname);
  Type(&dialog, 312, born);
}

}  // namespace

class PlayerDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void playerDialogHasItsControlsInOrder() {
    FakeServices services;
    PlayerDialog dialog(services);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Player"));
    QCOMPARE(TabOrder(&dialog, 310), (std::vector<int>{310, 311, 312, 313, 314, 1, 2}));
    QCOMPARE(Control<QPushButton>(&dialog, 1)->text(), QStringLiteral("Ok"));
    QCOMPARE(Control<QPushButton>(&dialog, 2)->text(), QStringLiteral("Cancel"));
    QCOMPARE(Control<QRadioButton>(&dialog, 313)->text(), QStringLiteral("male"));
    QCOMPARE(Control<QRadioButton>(&dialog, 314)->text(), QStringLiteral("female"));
    QCOMPARE(Control<QLineEdit>(&dialog, 310)->maxLength(), 20);
    QCOMPARE(Control<QLineEdit>(&dialog, 311)->maxLength(), 20);
    QCOMPARE(Control<QLineEdit>(&dialog, 312)->maxLength(), 10);
  }

  void newPlayerLandsInThePlayerFile() {
    CommandFixture f("19940315");
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, 315), QStringLiteral("94030001"));
      QVERIFY(Control<QRadioButton>(&dialog, 313)->isChecked());
      QVERIFY(!Control<QRadioButton>(&dialog, 314)->isChecked());
      FillPlayer(dialog, QStringLiteral("Berger"), QStringLiteral("Anna"), QStringLiteral("3.4.60"));
      Click(&dialog, 314);
      Click(&dialog, 1);
    });
    NewPlayerCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());

    PlayerTable stored;
    QCOMPARE(stored.Count(), std::size_t{1});
    const PlayerEntry& entry = stored.EntryAt(0);
    QCOMPARE(entry.number, std::string("94030001"));
    QCOMPARE(entry.name, std::string("Berger"));
    QCOMPARE(entry.firstname, std::string("Anna"));
    QCOMPARE(entry.born, std::string("03.04.1960"));
    QCOMPARE(entry.female, std::int16_t{1});
    QCOMPARE(StoredField(0, "born"), std::string("19600403"));
    QCOMPARE(StoredField(0, "Gender"), std::string("female"));
  }

  void newPlayerNumbersFollowTheLastRecord() {
    CommandFixture f("19940315");
    f.AddPlayer("94030017", "Anna", "Berger");
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, 315), QStringLiteral("94030018"));
      FillPlayer(dialog, QStringLiteral("Cerny"), QStringLiteral("Jan"), QStringLiteral("1.1.70"));
      Click(&dialog, 1);
    });
    NewPlayerCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(StoredField(1, "Gender"), std::string("male"));
    QCOMPARE(f.players.PlayerDisplayName("94030018"), std::string("Jan Cerny"));
  }

  void cancelledNewPlayerChangesNothing() {
    CommandFixture f;
    f.runner.Then([](QDialog& dialog) {
      FillPlayer(dialog, QStringLiteral("Berger"), QStringLiteral("Anna"), QStringLiteral("3.4.60"));
      Click(&dialog, 2);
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
    dialog.show();
    FillPlayer(dialog, QStringLiteral("Berger"), QString(), QStringLiteral("3.4.60"));
    Click(&dialog, 1);
    QCOMPARE(services.beeps, 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Text(&dialog, 312), QStringLiteral("3.4.60"));
    QCOMPARE(RefusalText(&dialog), QStringLiteral("The first name is missing."));
    QVERIFY(IsMarked(Control(&dialog, 311)));

    Type(&dialog, 311, QStringLiteral("Anna"));
    QCOMPARE(RefusalText(&dialog), QString());
    QVERIFY(!IsMarked(Control(&dialog, 311)));
    Type(&dialog, 312, QStringLiteral("31.2.1980"));
    Click(&dialog, 1);
    QCOMPARE(services.beeps, 2);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Text(&dialog, 312), QStringLiteral("31.02.1980"));
    QCOMPARE(RefusalText(&dialog), QStringLiteral("The date 31.02.1980 does not exist."));
    QVERIFY(IsMarked(Control(&dialog, 312)));

    Type(&dialog, 312, QStringLiteral("3.4.60"));
    Click(&dialog, 1);
    QCOMPARE(services.beeps, 2);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.entry().born, std::string("03.04.1960"));
  }

  // On 24.12.2026 a two-digit year is the latest such date not after
  // today; a date of birth after today is refused.
  void datesOfBirthAreNotAfterToday_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reason");
    QTest::newRow("3.4.45") << "3.4.45" << "19450403" << "";
    QTest::newRow("24.12.26") << "24.12.26" << "20261224" << "";
    QTest::newRow("25.12.26") << "25.12.26" << "19261225" << "";
    QTest::newRow("25.12.2026") << "25.12.2026" << "" << "The date of birth 25.12.2026 is after today.";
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
      Click(&dialog, 1);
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
    Click(&dialog, 2);
    QCOMPARE(services.beeps, 0);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void monthWithoutNumbersLeftGivesAnError() {
    CommandFixture f("19940315");
    f.AddPlayer("94039999", "Anna", "Berger");
    NewPlayerCommand(f.context, f.runner);
    QCOMPARE(f.runner.runs, 0);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Error"));
    QCOMPARE(f.services.messages[0].icon, Services::Icon::Stop);
    QCOMPARE(f.players.PlayerRecordCount(), 1);
  }

  void browserListsThePlayersByNumber() {
    CommandFixture f;
    f.AddPlayer("94030002", "Jan", "Cerny", "02.02.1962");
    f.AddPlayer("94030001", "Anna", "Berger", "01.01.1961");
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Player"));
    QCOMPARE(Lines(&dialog, 320), (QStringList{"94030001\tAnna Berger", "94030002\tJan Cerny"}));
    QCOMPARE(SelectedRows(&dialog, 320), QList<int>{0});
    QCOMPARE(Text(&dialog, 321), QStringLiteral("94030001"));
    QCOMPARE(Text(&dialog, 322), QStringLiteral("Berger"));
    QCOMPARE(Text(&dialog, 323), QStringLiteral("Anna"));
    QCOMPARE(Text(&dialog, 324), QStringLiteral("01.01.1961"));
    QCOMPARE(TabOrder(&dialog, 320), (std::vector<int>{320, 1, 154, 155, 153, 151}));
    for (int id : {151, 153, 154, 155}) QVERIFY(!Control<QPushButton>(&dialog, id)->icon().isNull());
  }

  void browserStepsWithinTheList() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    f.AddPlayer("94030002", "Jan", "Cerny");
    f.AddPlayer("94030003", "Eva", "Dvorak");
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    Click(&dialog, 155);
    QCOMPARE(dialog.CurrentPosition(), 1);
    for (int i = 0; i < 3; ++i) Click(&dialog, 154);
    QCOMPARE(dialog.CurrentPosition(), 3);
    QCOMPARE(Text(&dialog, 321), QStringLiteral("94030003"));
    QCOMPARE(SelectedRows(&dialog, 320), QList<int>{2});
    Click(&dialog, 155);
    QCOMPARE(Text(&dialog, 322), QStringLiteral("Cerny"));
    QCOMPARE(SelectedRows(&dialog, 320), QList<int>{1});

    // Choosing a line in the list makes it the current player.
    auto* list = Control<QListWidget>(&dialog, 320);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(dialog.CurrentPosition(), 1);
    QCOMPARE(Text(&dialog, 323), QStringLiteral("Anna"));
  }

  void deleteWithoutASelectedLineOnlyHints() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    Control<QListWidget>(&dialog, 320)->clearSelection();
    Click(&dialog, 153);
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
    for (const char* player : {"94030002", "94030001", "94030002"}) AppendGame(f.games, GameOf("X X X X X X X X X XXX", player));
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    Click(&dialog, 154);
    for (Services::Answer answer : {Services::Answer::No, Services::Answer::Cancel}) {
      f.services.SetNextAnswer(answer);
      Click(&dialog, 153);
      QCOMPARE(f.players.Count(), std::size_t{3});
      QCOMPARE(dialog.CurrentPosition(), 2);
    }
    f.services.SetNextAnswer(Services::Answer::Yes);
    Click(&dialog, 153);
    QCOMPARE(f.services.messages.size(), std::size_t{3});
    QCOMPARE(f.services.messages[2].text,
             QStringLiteral("Jan Cerny has 2 games. They stay, without a name. Delete the player?"));
    QCOMPARE(f.services.messages[2].caption, QStringLiteral("Kelvaro"));
    QCOMPARE(f.services.messages[2].icon, Services::Icon::Question);
    QCOMPARE(f.services.messages[2].buttons, Services::Buttons::YesNo);

    QCOMPARE(Lines(&dialog, 320), (QStringList{"94030001\tAnna Berger", "94030003\tEva Dvorak"}));
    QCOMPARE(dialog.CurrentPosition(), 1);
    QCOMPARE(Text(&dialog, 321), QStringLiteral("94030001"));
    QVERIFY(StoredDeleted(1));
    QVERIFY(!StoredDeleted(0) && !StoredDeleted(2));
    QCOMPARE(PlayerTable().Count(), std::size_t{2});
  }

  void deletingTheLastPlayerClearsTheShownOne() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    AppendGame(f.games, GameOf("X X X X X X X X X XXX", "94030001"));
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    f.services.SetNextAnswer(Services::Answer::Yes);
    Click(&dialog, 153);
    QCOMPARE(f.services.messages.back().text,
             QStringLiteral("Anna Berger has 1 game. It stays, without a name. Delete the player?"));
    QVERIFY(Lines(&dialog, 320).isEmpty());
    QCOMPARE(Text(&dialog, 321), QString());
    QCOMPARE(Text(&dialog, 322), QString());
  }

  // The edited player keeps its line, since the list is ordered by number.
  void editChangesThePlayerInTheFile() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    f.AddPlayer("94030002", "Jan", "Cerny", "02.02.1962");
    f.runner.Then([](QDialog& player) {
      QCOMPARE(Text(&player, 315), QStringLiteral("94030002"));
      QCOMPARE(Text(&player, 310), QStringLiteral("Cerny"));
      QCOMPARE(Text(&player, 312), QStringLiteral("02.02.1962"));
      Type(&player, 310, QStringLiteral("Adamek"));
      Type(&player, 312, QStringLiteral("5.6.63"));
      Click(&player, 1);
    });
    f.runner.Then([](QDialog& player) {
      Type(&player, 310, QStringLiteral("Zeman"));
      Click(&player, 2);
    });
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    Click(&dialog, 154);
    Click(&dialog, 151);
    QCOMPARE(Lines(&dialog, 320), (QStringList{"94030001\tAnna Berger", "94030002\tJan Adamek"}));
    QCOMPARE(Text(&dialog, 322), QStringLiteral("Adamek"));
    Click(&dialog, 151);  // cancelled
    QVERIFY(f.runner.AllPlayed());
    PlayerTable stored;
    QCOMPARE(stored.PlayerName("94030002"), std::string("Adamek"));
    QCOMPARE(stored.FindPlayerEntry("94030002")->born, std::string("05.06.1963"));
    QCOMPARE(StoredField(1, "born"), std::string("19630605"));
  }

  void editWithoutASelectedLineDoesNothing() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger");
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    Control<QListWidget>(&dialog, 320)->clearSelection();
    Click(&dialog, 151);
    QCOMPARE(f.runner.runs, 0);
  }

  // A player stored elsewhere without a date of birth keeps it empty; a
  // new player may be entered without one.
  void aDateOfBirthMayStayEmpty() {
    CommandFixture f;
    f.AddPlayer("94030001", "Anna", "Berger", "");
    f.runner.Then([&](QDialog& player) {
      Type(&player, 311, QStringLiteral("Anne"));
      Click(&player, 1);
    });
    f.runner.Then([&](QDialog& player) {
      FillPlayer(player, QStringLiteral("Cerny"), QStringLiteral("Jan"), QString());
      Click(&player, 1);
    });
    PlayerBrowserDialog dialog(f.players, f.games, f.services, f.runner);
    dialog.show();
    Click(&dialog, 151);
    NewPlayerCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.services.beeps, 0);
    QCOMPARE(f.players.EntryAt(0).firstname, std::string("Anne"));
    for (std::int32_t index : {0, 1}) QCOMPARE(StoredField(index, "born"), std::string());
    QCOMPARE(StoredField(1, "Name"), std::string("Cerny"));
  }

  void emptyRegisterBrowsesSafely() {
    CommandFixture f;
    f.runner.Then([&](QDialog& dialog) {
      Click(&dialog, 154);
      Click(&dialog, 155);
      Click(&dialog, 151);
      Click(&dialog, 153);
      QCOMPARE(Text(&dialog, 321), QString());
      Click(&dialog, 1);
    });
    EditPlayerCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.runner.runs, 1);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::PlayerDialogsTest)
#include "player_dialogs_test.moc"
