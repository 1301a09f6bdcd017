/*
 * Runs the export, import and validation commands on table files in a working folder and checks
 * what they leave behind. A dialog is played by steps queued in a runner, while file names,
 * answers and messages go through fake services, so whatever a command will ask for must be set
 * before it is called. Results are read back record by record, or the bytes of the table files are
 * compared before and after where nothing may change. Messages pile up in the services, so a test
 * that exports first clears them before it counts those of the next command.
 */
#include <QListWidget>
#include <QtTest>
#include <filesystem>

#include "backups/backups.h"
#include "command_fixture.h"
#include "core/file_faults.h"
#include "core/game_fixture.h"
#include "core/table_files.h"
#include "dialog_driver.h"
#include "storage/table_opening.h"
#include "transfer/qt/transfer_menu_commands.h"
#include "validation/qt/validation_command.h"

namespace kelvaro {

using namespace testing;

namespace {

constexpr const char* kPerfectGame = "X X X X X X X X X XXX";  // 300

// "game number / day number / player number / score" of every stored game.
QStringList StoredGames(GameTable& games) {
  QStringList stored;
  // Keeps the table open while its records are read, up to the return.
  const TableOpening opened(games);
  for (std::int32_t index = 0; index < games.RecordCount(); ++index) {
    GameRecord game;
    char deleted = ' ';
    // The deletion mark is filled in but not looked at, so a record marked as deleted is listed as
    // well. Keep this in mind when comparing the length of the list after DeleteGame.
    if (games.ReadGame(index, game, deleted))
      stored << QString::fromStdString(game.GameNumber() + "/" + game.CompDayNumber() + "/" + game.PlayerNumber() +
                                       "/" + game.Score());
  }
  return stored;
}

QStringList StoredDays(CompDayTable& compDays) {
  QStringList stored;
  const TableOpening opened(compDays);
  for (std::int32_t index = 0; index < compDays.RecordCount(); ++index) {
    CompDayEntry day;
    char deleted = ' ';
    // As with the games, the deletion mark does not filter anything.
    if (compDays.ReadCompDay(index, day, deleted))
      stored << QString::fromStdString(day.number + " " + day.date + " " + day.facility + " " + day.lane);
  }
  return stored;
}

// Reads the entries held in memory and not the file, so it shows what the program itself would
// list. A player without a date of birth gives a line that ends in a space.
QStringList Players(const PlayerTable& players) {
  QStringList list;
  for (const PlayerEntry& entry : players.Entries())
    list << QString::fromStdString(entry.number + " " + entry.DisplayName() + " " + entry.born);
  return list;
}

// Two players and two days of the club: three games on the first day, one
// on the second.
struct ClubFixture : CommandFixture {
  // The date decides the month in new numbers: in March 1995 an import numbers its days 9503 and a
  // counter.
  ClubFixture() : CommandFixture("19950315") {
    AddPlayer("94030001", "Anna", "Berger", "03.04.1960");
    AddPlayer("94030002", "Jan", "Cerny", "");
    AddCompDay("95030001", "12.03.1995", "Bowlingtreff", "3-4");
    AddCompDay("95030002", "19.03.1995", "Kegelhalle", "1");
    // The order matters: ExportOneDayHereAndOneNew deletes the game at index 3, which must remain
    // the one of the second day. The first game scores 300; the other three have ten open frames
    // of nine pins, so 90 each.
    AppendGame(games, GameOf(kPerfectGame, "94030001", "95030001", "1"));
    AppendGame(games, GameOf(Frames("81", 10), "94030002", "95030001", "1"));
    AppendGame(games, GameOf(Frames("9-", 10), "94030001", "95030001", "2"));
    AppendGame(games, GameOf(Frames("72", 10), "94030002", "95030002", "1"));
  }

  // Exports the first competition day, as chosen in the selection dialog.
  void ExportFirstDay() {
    // The step is queued before the command, which opens the dialog and returns after it is
    // closed. Ok without touching the list exports the first day.
    runner.Then([](QDialog& dialog) { Click(&dialog, kOk); });
    ExportCompDaysCommand(context, runner);
  }

  // Exports both days into 95030001.kvf, then deletes the game of the second
  // day here: in the file, the first day is here already, the second is new.
  void ExportOneDayHereAndOneNew() {
    runner.Then([](QDialog& dialog) {
      dialog.findChild<QListWidget*>()->selectAll();
      Click(&dialog, kOk);
    });
    ExportCompDaysCommand(context, runner);
    // Without its game the second day counts as new to an import, although its record stays in the
    // day table. So a file with both days has one that is here and one that is not.
    DeleteGame(games, 3);
    services.messages.clear();
  }
};

// The transfer file of the first competition day of `source`, exported as
// chosen in the selection dialog.
std::vector<char> FirstDayFile(CommandFixture& source) {
  // The file takes its name from the first exported day, so `source` must have a day numbered
  // 95030001 as its first. The bytes are returned so that a test can write them again for another
  // installation.
  source.runner.Then([](QDialog& dialog) { Click(&dialog, kOk); });
  ExportCompDaysCommand(source.context, source.runner);
  return FileBytes("95030001.kvf");
}

void CheckMessage(const FakeServices& services, const QString& text, const QString& caption, Services::Icon icon) {
  // A failed QCOMPARE returns from this function and by default the test goes on after the call.
  // Checking the count first keeps messages[0] from being read when there is none.
  QCOMPARE(services.messages.size(), std::size_t{1});
  QCOMPARE(services.messages[0].text, text);
  QCOMPARE(services.messages[0].caption, caption);
  QCOMPARE(services.messages[0].icon, icon);
  QCOMPARE(services.messages[0].buttons, Services::Buttons::Ok);
}

}  // namespace

// A slot whose name ends in _data supplies rows for the test of the same name, which then runs
// once for each row.
class DatabaseCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // The exported day arrives in an empty installation with new numbers of
  // the current month, its games pointing at the new day and players.
  void exportThenImportCarriesADayToAnotherInstallation() {
    // Declared outside the block, so the bytes remain when the first installation is gone.
    std::vector<char> file;
    {
      ClubFixture club;
      club.ExportFirstDay();
      // The game of the second day is left out: three of the four games go with the first day. The
      // texts are compared exactly, so the spelling here has to be the program's.
      CheckMessage(club.services,
                   "Exported -> 95030001.kvf\n     02   Player\n     01   Competion Day(s)\n     03   Game(s)", "Info",
                   Services::Icon::Information);
      QCOMPARE(club.services.waits, 1);
      QCOMPARE(club.services.waitDepth, 0);
      file = FileBytes("95030001.kvf");
      QVERIFY(!file.empty());
    }
    CommandFixture other("19960410");
    // The file lies in a subfolder to show that the message names it without its folder.
    std::filesystem::create_directory("transfer");
    WriteFileBytes("transfer/95030001.kvf", file);
    other.services.SetNextFileName(
        QString::fromStdString((std::filesystem::current_path() / "transfer/95030001.kvf").string()));
    ImportCompDaysCommand(other.context);
    QCOMPARE(other.services.fileFilters, QStringList{"*.kvf"});
    CheckMessage(other.services,
                 "Imported <- 95030001.kvf\n     02   Player\n     01   Competion Day(s)\n     03   Game(s)", "Info",
                 Services::Icon::Information);
    QCOMPARE(other.services.waitDepth, 0);
    // Both players are new here and are numbered from 96040001 on, in the month of this
    // installation's date.
    QCOMPARE(Players(other.players), (QStringList{"96040001 Anna Berger 03.04.1960", "96040002 Jan Cerny "}));
    QCOMPARE(StoredDays(other.compDays), QStringList{"96040001 12.03.1995 Bowlingtreff 3-4"});
    // The references follow the new numbers: games of player 94030002 now name 96040002, and all
    // three name day 96040001.
    QCOMPARE(StoredGames(other.games), (QStringList{"96040001/96040001/96040001/300", "96040002/96040001/96040002/90",
                                                    "96040003/96040001/96040001/90"}));
  }

  // A second import asks; with Yes it adds the day and its games again, and
  // its players are found by name.
  void importingIntoTheSameInstallationAddsNoPlayers() {
    ClubFixture club;
    club.ExportFirstDay();
    club.services.messages.clear();
    club.services.SetNextFileName("95030001.kvf");
    // The answer is set ahead because the question comes while the command is running.
    club.services.SetNextAnswer(Services::Answer::Yes);
    ImportCompDaysCommand(club.context);
    QCOMPARE(club.services.messages.size(), std::size_t{2});
    const auto& question = club.services.messages[0];
    QCOMPARE(question.text, QStringLiteral("1 of the 1 competition days in this file are already here (12.03.1995). "
                                           "Import them again?"));
    QCOMPARE(question.caption, QStringLiteral("Import"));
    QCOMPARE(question.buttons, Services::Buttons::YesNo);
    QCOMPARE(question.icon, Services::Icon::Question);
    QCOMPARE(club.services.messages[1].text,
             QStringLiteral("Imported <- 95030001.kvf\n     00   Player\n     01   Competion Day(s)\n     03   Game(s)"));
    QCOMPARE(club.players.Count(), std::size_t{2});
    // The days 95030001 and 95030002 are taken, so the copy becomes 95030003.
    QCOMPARE(StoredDays(club.compDays).back(), QStringLiteral("95030003 12.03.1995 Bowlingtreff 3-4"));
    const QStringList games = StoredGames(club.games);
    QCOMPARE(games.size(), 7);
    // The club's own four games are skipped. The added ones point at the new day 95030003, but
    // keep the players' old numbers, since no player was added.
    QCOMPARE(games.mid(4), (QStringList{"95030002/95030003/94030001/300", "95030003/95030003/94030002/90",
                                        "95030004/95030003/94030001/90"}));
  }

  // The question's answer decides about the days that are here already;
  // the message counts what was imported.
  void theImportAsksAboutDaysThatAreHereAlready_data() {
    QTest::addColumn<Services::Answer>("answer");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QStringList>("addedDays");
    // Yes adds both days, with 3 + 1 = 4 games.
    QTest::newRow("Yes") << Services::Answer::Yes << "02   Competion Day(s)\n     04   Game(s)"
                         << QStringList{"95030003 12.03.1995 Bowlingtreff 3-4", "95030004 19.03.1995 Kegelhalle 1"};
    // No leaves one day with one game. It gets 95030003, so the day that was left out used up no
    // number.
    QTest::newRow("No") << Services::Answer::No << "01   Competion Day(s)\n     01   Game(s)"
                        << QStringList{"95030003 19.03.1995 Kegelhalle 1"};
  }
  void theImportAsksAboutDaysThatAreHereAlready() {
    QFETCH(Services::Answer, answer);
    QFETCH(QString, counts);
    QFETCH(QStringList, addedDays);
    ClubFixture club;
    club.ExportOneDayHereAndOneNew();
    club.services.SetNextFileName("95030001.kvf");
    club.services.SetNextAnswer(answer);
    ImportCompDaysCommand(club.context);
    QCOMPARE(club.services.messages.size(), std::size_t{2});
    QCOMPARE(club.services.messages[0].text,
             QStringLiteral("1 of the 2 competition days in this file are already here (12.03.1995). Import them again?"));
    QCOMPARE(club.services.messages[1].text, "Imported <- 95030001.kvf\n     00   Player\n     " + counts);
    // The first two are the days the club had before; what follows was added by the import.
    QCOMPARE(StoredDays(club.compDays).mid(2), addedDays);
    QCOMPARE(club.services.waitDepth, 0);
  }

  // No to a file whose days are all here already: nothing is written, not
  // even a backup.
  void answeringNoWhenEveryDayIsHereImportsNothing() {
    ClubFixture club;
    club.ExportFirstDay();
    club.services.messages.clear();
    // Taken after the export and just before the import, so a difference can come from the import
    // alone.
    const auto before = TableFilesBytes();
    club.services.SetNextFileName("95030001.kvf");
    club.services.SetNextAnswer(Services::Answer::No);
    ImportCompDaysCommand(club.context);
    QCOMPARE(club.services.messages.size(), std::size_t{2});
    // The closing message appears even when nothing was added, with all counts at zero.
    QCOMPARE(club.services.messages[1].text,
             QStringLiteral("Imported <- 95030001.kvf\n     00   Player\n     00   Competion Day(s)\n     00   Game(s)"));
    QVERIFY(TableFilesBytes() == before);
    QVERIFY(!std::filesystem::exists("DATEN/backup"));
  }

  // A write that fails in the middle of the program's import leaves the
  // tables as they were, in the files and in the lists the program shows.
  void anImportThatFailsPartWayImportsNothing() {
    CommandFixture source("19950315");
    // The club does not know this player, so a complete import would have to add him as well as
    // the day and the games. That gives the failure more than one table to leave unchanged.
    source.AddPlayer("94030009", "Carl", "Dahl");
    source.AddCompDay("95030001", "12.03.1995");
    for (int round = 1; round <= 3; ++round)
      AppendGame(source.games, GameOf(kPerfectGame, "94030009", "95030001", std::to_string(round)));
    const std::vector<char> file = FirstDayFile(source);

    ClubFixture club;
    WriteFileBytes("new.kvf", file);
    const auto before = TableFilesBytes();
    club.services.SetNextFileName("new.kvf");
    {
      int gameWrites = 0;
      // Counts the writes to GAMES.DBF that are longer than 32 bytes and lets the second fail with
      // EIO. Of three games one has then been written, so the import really stops part way. The
      // faults end with the block, before the files are read for the comparison.
      const FileFaults faults([&](int, const FileCall& call) {
        const bool append = call.kind == FileCall::Kind::Write && call.path.ends_with("DATEN/GAMES.DBF") && call.length > 32;
        return append && ++gameWrites == 2 ? FileFault{EIO} : FileFault{};
      });
      ImportCompDaysCommand(club.context);
    }
    // The error is the sole message: no question came first, although the club also has a day on
    // 12.03.1995. The same date alone does not make a day one that is here already.
    QCOMPARE(club.services.messages.size(), std::size_t{1});
    QVERIFY2(club.services.messages[0].text.startsWith("Nothing was imported: DATEN\\GAMES.DBF: the table file cannot "
                                                       "be written (Input/output error)"),
             qPrintable(club.services.messages[0].text));
    QCOMPARE(club.services.messages[0].caption, QStringLiteral("Error"));
    QVERIFY(TableFilesBytes() == before);
    // The files could be right while the list in memory still held the new player, so the list is
    // checked by itself.
    QCOMPARE(Players(club.players), (QStringList{"94030001 Anna Berger 03.04.1960", "94030002 Jan Cerny "}));
  }

  void theImportAndTheValidationBackUpTheTablesFirst() {
    CommandFixture source("19950315");
    source.AddPlayer("94030001", "Anna", "Berger");
    source.AddCompDay("95030001", "12.03.1995");
    AppendGame(source.games, GameOf(kPerfectGame, "94030001", "95030001", "1"));
    const std::vector<char> file = FirstDayFile(source);

    ClubFixture club;
    WriteFileBytes("new.kvf", file);
    const auto before = TableFilesBytes();
    club.services.SetNextFileName("new.kvf");
    ImportCompDaysCommand(club.context);
    std::vector<BackupInfo> backups = ListBackups("DATEN");
    QCOMPARE(backups.size(), std::size_t{1});
    QCOMPARE(backups[0].command, std::string("import new.kvf"));
    // The counts are those before the import: two players, two days and four games, without the
    // one that was just added.
    QCOMPARE(backups[0].players, 2);
    QCOMPARE(backups[0].days, 2);
    QCOMPARE(backups[0].games, 4);
    QVERIFY(FileBytes("DATEN/backup/" + backups[0].name + "/GAMES.DBF") == before[2]);

    ValidateDatabaseCommand(club.context);
    backups = ListBackups("DATEN");
    // The newest backup comes first, so index 0 is now that of the validation. It holds five
    // games, the club's four and the imported one.
    QCOMPARE(backups.size(), std::size_t{2});
    QCOMPARE(backups[0].command, std::string("validate"));
    QCOMPARE(backups[0].games, 5);
  }

  void aBackupThatFailsStopsTheValidation() {
    CommandFixture f;
    // The stored score is wrong, so a validation that ran in spite of the failed backup would
    // change the file and be noticed.
    AppendGame(f.games, GameScoring(123, "94030001", "95030001"));
    WriteFileBytes("DATEN/backup", {'x'});  // a file where the folder of the backups goes
    const auto before = TableFilesBytes();
    ValidateDatabaseCommand(f.context);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].text, QStringLiteral("The database was not validated. The tables cannot be backed "
                                                         "up: the folder DATEN/backup cannot be made (File exists)."));
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Error"));
    QVERIFY(TableFilesBytes() == before);
    // The wait cursor must also be taken back when the command gives up early.
    QCOMPARE(f.services.waitDepth, 0);
  }

  // The file is named in the message as the user chose it.
  void aFileNameBeyondAsciiIsReportedAsChosen() {
    ClubFixture club;
    club.ExportFirstDay();
    club.services.messages.clear();
    QVERIFY(QFile::rename("95030001.kvf", QString::fromUtf8("Übung.kvf")));
    club.services.SetNextFileName(QString::fromUtf8("Übung.kvf"));
    ImportCompDaysCommand(club.context);
    QVERIFY(!club.services.messages.empty());
    // The day is here already, so a question comes before the result; the last message is the one
    // that names the file. Its start is the same whatever the answer, since the counts come after
    // it.
    QVERIFY2(club.services.messages.back().text.startsWith(QString::fromUtf8("Imported <- Übung.kvf\n")),
             qPrintable(club.services.messages.back().text));
  }

  // A file that is missing, cut short or of another kind is refused before
  // anything is added.
  void anUnreadableFileChangesNothing() {
    ClubFixture club;
    club.ExportFirstDay();
    std::vector<char> cut = FileBytes("95030001.kvf");
    // Five bytes are cut from the end, so the file begins like a good one and turns out too short.
    cut.resize(cut.size() - 5);
    WriteFileBytes("cut.kvf", cut);
    const std::string text = "Player;Date\nAnna;12.03.1995\n";
    WriteFileBytes("other.kvf", std::vector<char>(text.begin(), text.end()));
    // One copy serves all three names, as none of the imports may change a table.
    const auto before = TableFilesBytes();
    for (const char* name : {"cut.kvf", "other.kvf", "missing.kvf"}) {
      // CheckMessage expects exactly one message, so that of the previous file has to go.
      club.services.messages.clear();
      club.services.SetNextFileName(name);
      ImportCompDaysCommand(club.context);
      CheckMessage(club.services, "Error reading file", "Data Error", Services::Icon::Stop);
      QCOMPARE(club.services.waitDepth, 0);
      QVERIFY2(TableFilesBytes() == before, name);
      QCOMPARE(club.players.Count(), std::size_t{2});
    }
  }

  void cancelDoesNothing() {
    ClubFixture club;
    club.runner.Then([](QDialog& dialog) { Click(&dialog, kCancel); });
    ExportCompDaysCommand(club.context, club.runner);
    // Shows that the dialog was opened and cancelled; without this the test would also pass if the
    // export did nothing at all.
    QVERIFY(club.runner.AllPlayed());
    // No file name was set for this call, which stands for a cancelled file dialog. The recorded
    // filter proves that the dialog was reached.
    ImportCompDaysCommand(club.context);
    QCOMPARE(club.services.fileFilters, QStringList{"*.kvf"});
    QVERIFY(club.services.messages.empty());
    // Neither command may show the wait cursor before something has been chosen.
    QCOMPARE(club.services.waits, 0);
    for (const auto& entry : std::filesystem::directory_iterator("."))
      QVERIFY2(entry.path().extension() != ".kvf", qPrintable(QString::fromStdString(entry.path().string())));
  }

  void aFileThatCannotBeWrittenIsReported() {
    ClubFixture club;
    // A folder with the name of the export file makes writing that file fail.
    std::filesystem::create_directory("95030001.kvf");
    club.ExportFirstDay();
    CheckMessage(club.services, "Error writing file !", "Error", Services::Icon::Exclamation);
    QCOMPARE(club.services.waitDepth, 0);
  }

  void validationRewritesAWrongScoreAndTellsHowMany() {
    CommandFixture f;
    AppendGame(f.games, GameScoring(123, "94030001", "95030001"));      // the frames give 90
    AppendGame(f.games, GameOf(kPerfectGame, "94030001", "95030001"));  // correct
    AppendGame(f.games, GameScoring(7, "94030001", "95030001"));        // deleted
    // Index 2 is the game with a score of 7, which its frames do not give either.
    DeleteGame(f.games, 2);
    ValidateDatabaseCommand(f.context);
    GameRecord game;
    char deleted = ' ';
    // The table is opened here for reading and closed again before the second validation.
    f.games.Open();
    QVERIFY(f.games.ReadGame(0, game, deleted));
    QCOMPARE(game.Score(), std::string("90"));
    QVERIFY(f.games.ReadGame(1, game, deleted));
    QCOMPARE(game.Score(), std::string("300"));
    QVERIFY(f.games.ReadGame(2, game, deleted));
    // A deleted game keeps its wrong score and is not counted, which is why the message speaks of
    // one correction and not two.
    QCOMPARE(game.Score(), std::string("7"));
    QCOMPARE(deleted, '*');
    f.games.Close();
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].text, QStringLiteral("Database validated\n1 Score(s) corrected"));
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Info"));
    QCOMPARE(f.services.messages[0].icon, Services::Icon::Information);
    QCOMPARE(f.services.waits, 1);
    QCOMPARE(f.services.waitDepth, 0);

    // The second run finds the score of 90 written by the first, so there is nothing left to
    // correct.
    ValidateDatabaseCommand(f.context);
    QCOMPARE(f.services.messages.back().text, QStringLiteral("Database validated\n0 Score(s) corrected"));
  }

  void validationThatCannotWriteSaysWhyAndHowManyWereCorrected() {
    CommandFixture f;
    AppendGame(f.games, GameScoring(123, "94030001", "95030001"));
    // Something else in the table's place: the backup copies it, the
    // validation cannot open it.
    WriteFileBytes("DATEN/GAMES.DBF", {'j', 'u', 'n', 'k'});
    ValidateDatabaseCommand(f.context);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    const QString text = f.services.messages[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("Validation stopped: DATEN\\GAMES.DBF: the table file cannot be opened")),
             qPrintable(text));
    // The reason in the middle of the text is left open; only the start and the count at the end
    // are fixed.
    QVERIFY2(text.endsWith(QStringLiteral("\n0 Score(s) corrected before it")), qPrintable(text));
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Error"));
    QCOMPARE(f.services.messages[0].icon, Services::Icon::Stop);
    QCOMPARE(f.services.waitDepth, 0);
  }
};

}  // namespace kelvaro

// The test class is declared in this source file, so the code moc generates for it is included
// below.
QTEST_MAIN(kelvaro::DatabaseCommandsTest)
#include "database_commands_test.moc"
