// "Restore &Backup...": its list, its question, the restore itself, and the
// main window opening the restored tables as at a start.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>

#include "backups/backups.h"
#include "backups/qt/restore_backup_dialog.h"
#include "base/data_folder.h"
#include "command_fixture.h"
#include "core/game_fixture.h"
#include "core/table_files.h"
#include "main_window_fixture.h"
#include "shell/main_window.h"
#include "storage/folder_journal.h"
#include "work_dir.h"

namespace kelvaro {

using namespace testing;

namespace {

// Widgets are looked up by object name. A name changed in the dialog gives a null pointer here,
// not a compile error.
QTreeWidget* List(QDialog& dialog) { return dialog.findChild<QTreeWidget*>("list"); }
QPushButton* RestoreButton(QDialog& dialog) { return dialog.findChild<QPushButton*>("restore"); }

// A club with one day and a backup of it; then a second day and a game.
struct BackedUpClub : CommandFixture {
  // The order of the steps matters: backedUp is read just before the backup is made, and changed
  // after the second day and game. A test can then tell the restored tables from the later ones by
  // comparing bytes.
  BackedUpClub() : CommandFixture("19950315") {
    AddPlayer("94030001", "Anna", "Berger");
    AddCompDay("95030001", "12.03.1995");
    AppendGame(games, GameOf(Frames("81", 10), "94030001", "95030001", "1"));
    backedUp = TableFilesBytes();
    backup = MakeBackup("DATEN", "import 95030001.kvf");
    AddCompDay("95030002", "19.03.1995");
    AppendGame(games, GameOf(Frames("9-", 10), "94030001", "95030002", "1"));
    changed = TableFilesBytes();
    // Stands in for the main window and only counts how often a command asks for the tables to be
    // opened again.
    context.reopenTables = [this] { ++reopened; };
  }

  BackupInfo backup;
  // The bytes of the table files, one entry for each file. Entry 2 is GAMES.DBF, which the undo
  // check relies on.
  std::vector<std::vector<char>> backedUp, changed;
  int reopened = 0;
};

}  // namespace

class BackupCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void theDialogListsEachBackupWithItsCounts() {
    BackedUpClub club;
    // A damaged one beside it cannot be chosen.
    std::filesystem::copy("DATEN/backup/" + club.backup.name, "DATEN/backup/19990101-120000");
    std::filesystem::remove("DATEN/backup/19990101-120000/GAMES.DBF");
    RestoreBackupDialog dialog(ListBackups("DATEN"));
    QTreeWidget* list = List(dialog);
    QCOMPARE(list->topLevelItemCount(), 2);
    const QTreeWidgetItem* newest = list->topLevelItem(0);
    QCOMPARE(newest->text(0) + " " + newest->text(1), QString::fromStdString(club.backup.When()));
    QCOMPARE(newest->text(2), QStringLiteral("import 95030001.kvf"));
    // One player, one competition day and one game: the second day and its game were added after
    // the backup and must not be counted.
    QCOMPARE(newest->text(3), QStringLiteral("1"));
    QCOMPARE(newest->text(4), QStringLiteral("1"));
    QCOMPARE(newest->text(5), QStringLiteral("1"));
    // The newest backup is selected from the start, so the restore button can be used without a
    // click in the list.
    QVERIFY(newest->isSelected());
    QVERIFY(RestoreButton(dialog)->isEnabled());
    const QTreeWidgetItem* damaged = list->topLevelItem(1);
    QCOMPARE(damaged->text(0), QStringLiteral("01.01.1999"));
    // The copy still knows the command it was made for, so the row shows that text followed by the
    // reason it cannot be used.
    QCOMPARE(damaged->text(2), QStringLiteral("import 95030001.kvf damaged: GAMES.DBF is missing"));
    QVERIFY(damaged->isDisabled());
    list->clearSelection();
    QVERIFY(!RestoreButton(dialog)->isEnabled());
    QVERIFY(dialog.Chosen() == nullptr);
  }

  void yesPutsTheChosenBackupBackAndTheTablesAreOpenedAgain() {
    BackedUpClub club;
    // The dialog step and the answer to the question are both queued ahead, because the command
    // runs through both before it returns.
    club.runner.Then([](QDialog& dialog) { RestoreButton(dialog)->click(); });
    club.services.SetNextAnswer(Services::Answer::Yes);
    RestoreBackupCommand(club.context, club.runner);
    QVERIFY(club.runner.AllPlayed());
    QVERIFY(TableFilesBytes() == club.backedUp);
    QCOMPARE(club.reopened, 1);
    QCOMPARE(club.services.messages.size(), std::size_t{2});
    const auto& question = club.services.messages[0];
    // The counts describe the backup and not the tables in use: it says 1 competition day although
    // there are two by now.
    QCOMPARE(question.text, QString::fromStdString("Put back the tables of " + club.backup.When() +
                                                   " (import 95030001.kvf: 1 players, 1 competition days, 1 games)?"
                                                   "\n\nThe tables as they are now are saved as one more backup "
                                                   "first, so that this can be undone."));
    QCOMPARE(question.caption, QStringLiteral("Restore Backup"));
    QCOMPARE(question.buttons, Services::Buttons::YesNo);
    QVERIFY(club.services.messages[1].text.startsWith(
        QString::fromStdString("The tables of " + club.backup.When() + " are back.")));
    // The tables of before the restore are the newest backup: it can be undone.
    const std::vector<BackupInfo> backups = ListBackups("DATEN");
    QCOMPARE(backups.size(), std::size_t{2});
    // The extra backup is labelled with the name of the one that was restored, and being the
    // newest it comes first in the list.
    QCOMPARE(backups[0].command, std::string("restore ") + club.backup.name);
    QVERIFY(FileBytes("DATEN/backup/" + backups[0].name + "/GAMES.DBF") == club.changed[2]);
  }

  void noOrCancelChangesNothing() {
    BackedUpClub club;
    // Two ways of backing out: first a backup is chosen but the question is answered with No, then
    // the dialog itself is cancelled.
    club.runner.Then([](QDialog& dialog) { RestoreButton(dialog)->click(); });
    club.services.SetNextAnswer(Services::Answer::No);
    RestoreBackupCommand(club.context, club.runner);
    club.runner.Then([](QDialog& dialog) { dialog.findChild<QPushButton*>("cancel")->click(); });
    RestoreBackupCommand(club.context, club.runner);
    QVERIFY(club.runner.AllPlayed());
    QVERIFY(TableFilesBytes() == club.changed);
    QCOMPARE(club.reopened, 0);
    // Still only the fixture's own backup: the extra one must not be made before the user has said
    // Yes.
    QCOMPARE(ListBackups("DATEN").size(), std::size_t{1});
  }

  void withoutBackupsThereIsOnlyAWord() {
    CommandFixture f;
    RestoreBackupCommand(f.context, f.runner);
    // With nothing to list, the command shows its message without running the dialog at all.
    QCOMPARE(f.runner.runs, 0);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Info"));
  }

  // After the files were replaced, the main window closes its children and
  // opens the tables as a start does: the most recent day's window again.
  void reopeningTheTablesIsAStartOnTheFilesAsTheyAreNow() {
    MainWindowFixture f;
    {
      CompDayTable compDays;
      compDays.AddCompDay({"95030001", "05.03.1995", "Bowlingtreff", "3-4"});
    }
    KVWindow window(f.services);
    window.SetUp();
    QCOMPARE(window.MdiArea()->subWindowList().size(), 1);
    {
      CompDayTable replaced;  // the tables as a restore leaves them
      replaced.AddCompDay({"95030002", "12.03.1995", "Bowlingtreff", "3-4"});
    }
    // Drops whatever the first opening reported, so that the last check speaks of the reopening
    // alone.
    f.services.messages.clear();
    window.ReopenTables();
    const QList<QMdiSubWindow*> children = window.MdiArea()->subWindowList();
    QCOMPARE(children.size(), 1);
    // The title names the day written after SetUp, so this is a new window on the new file and not
    // the old child kept open.
    QCOMPARE(children[0]->widget()->windowTitle(), QStringLiteral("95030002 (12.03.1995)"));
    QVERIFY(children[0]->isMinimized());
    QVERIFY(f.services.messages.empty());
  }

  // A change a kill interrupted is undone at the opening, and said so.
  void anInterruptedChangeIsUndoneAndTold() {
    MainWindowFixture f;
    { CompDayTable compDays; }
    // Taken before the day is appended; the undo has to bring back exactly these bytes.
    const QByteArray before = ReadAll("DATEN/COMPDAY.DBF");
    {
      CompDayTable compDays;
      compDays.OpenForWrite();
      // The journal notes the table's state, so it must be written before the append; afterwards
      // it would describe the changed table. Nothing here completes the journal, which is how a
      // killed command leaves the folder.
      WriteJournal("DATEN", {"import 95030001.kvf", {{"COMPDAY.DBF", compDays.State(), {}}}});
      CompDayItem day;
      day.SetNumber("95030001");
      compDays.AppendRecord(day.bytes);
      compDays.Close();  // the header written, and then the kill
    }
    KVWindow window(f.services);
    window.SetUp();
    QCOMPARE(ReadAll("DATEN/COMPDAY.DBF"), before);
    // Checked first because the next line reads entry 0, which an empty list does not have.
    QVERIFY(!f.services.messages.empty());
    QCOMPARE(f.services.messages[0].text, QStringLiteral("The last change of the tables (import 95030001.kvf) did not "
                                                         "finish; the tables were put back as they were before it."));
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Kelvaro"));
  }
};

}  // namespace kelvaro

// The tests build widgets, so they need the main function with a full application and not the
// guiless one.
QTEST_MAIN(kelvaro::BackupCommandsTest)
#include "backup_commands_test.moc"
