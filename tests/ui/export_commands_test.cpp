// "Export as C&SV..." and "Publish &Website..." of the "&File" popup: what
// they ask, what they write with the core's code, and what a refusal or a
// cancel leaves.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "csv/qt/csv_export_command.h"
#include "publish/qt/publish_command.h"

namespace kelvaro {

using namespace testing;

namespace {

// Two players and two days in the ranked twelve months, three games.
struct ExportFixture : CommandFixture {
  // The scores are easy to check by hand: twelve strikes make 300, ten open frames of 8 and 1 make
  // 90, and ten spares of 5 with a last 5 make 150. The second player has games on both days, the
  // first on one. The accented letters go in as single bytes, and one facility holds a comma and
  // an ampersand, which CSV and HTML treat specially.
  ExportFixture() : CommandFixture("19950315") {
    AddPlayer("94030001", "Anna", "Berger");
    AddPlayer("94030002", "S\xF8ren", "M\xFCller");
    AddCompDay("95030001", "05.03.1995", "Bowling, Caf\xE9 & Bar");
    AddCompDay("95030002", "12.03.1995");
    AppendGame(games, GameOf(Frames("X ", 9) + "XXX", "94030001", "95030001"));
    AppendGame(games, GameOf(Frames("81", 10), "94030002", "95030001"));
    AppendGame(games, GameOf(Frames("5/", 10) + "5", "94030002", "95030002"));
  }
};

// Finds a control by object name and type at any depth of the dialog. A missing one ends the test
// program with its name in the message, so callers use the result without a check.
template <typename T>
T* Child(QDialog& dialog, const char* name) {
  T* child = dialog.findChild<T*>(name);
  if (child == nullptr) qFatal("the dialog has no %s", name);
  return child;
}

// The list is chosen before the day, because the day box starts disabled and depends on the list.
// List names must match in full, while a day is found by the date its line starts with. A text
// that isn't found gives index -1, which leaves the box with no choice.
void Choose(QDialog& dialog, const QString& list, const QString& day = {}) {
  auto* lists = Child<QComboBox>(dialog, "list");
  lists->setCurrentIndex(lists->findText(list));
  if (!day.isEmpty()) {
    auto* days = Child<QComboBox>(dialog, "day");
    days->setCurrentIndex(days->findText(day, Qt::MatchStartsWith));
  }
}

void Ok(QDialog& dialog) { QTest::mouseClick(Child<QPushButton>(dialog, "ok"), Qt::LeftButton); }

}  // namespace

// The tests queue what the user does with runner.Then, set the answers of the services, and then
// run the command, which plays the queue against its dialogs. A failed check inside a queued step
// returns from that step alone, so the test function goes on after it.
class ExportCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this before each test function. The publish command remembers its folder and
  // title, and without the clearing one test would find the values of another instead of the
  // defaults.
  void init() { QSettings(QSettings::IniFormat, QSettings::UserScope, "kelvaro", "kelvaro").clear(); }

  void aListIsWrittenWhereTheUserSavesIt() {
    ExportFixture fixture;
    fixture.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Export as CSV"));
      QCOMPARE(Child<QComboBox>(dialog, "list")->count(), 8);
      QVERIFY(!Child<QComboBox>(dialog, "day")->isEnabled());
      Choose(dialog, "Top 20");
      Ok(dialog);
    });
    // The name has to be set before the command runs, as the command asks for it while running.
    fixture.services.SetNextSaveFileName(QDir::current().filePath("best"));
    ExportCsvCommand(fixture.context, fixture.runner);
    // Shows that the command really opened the dialog; otherwise the checks in the queued step
    // would never have run.
    QVERIFY(fixture.runner.AllPlayed());
    QCOMPARE(fixture.services.proposedNames, QStringList{QDir::current().filePath("top20.csv")});
    QCOMPARE(fixture.services.fileFilters, QStringList{"CSV files (*.csv)"});
    // A name without an ending gets .csv.
    const std::string written = ReadText("best.csv");
    // The file starts with the three bytes of the UTF-8 byte order mark.
    QCOMPARE(written.substr(0, 3), std::string("\xEF\xBB\xBF"));
    // The heading is what lies between the mark and the first line break, hence the start at 3 and
    // the length less 3.
    QCOMPARE(written.substr(3, written.find("\r\n") - 3),
             std::string("position,date,round,score,player_number,player_name,game_number"));
    // The leading line break ties the match to the start of a row. The 300 game takes position 1,
    // and its date is written year first.
    QVERIFY(written.find("\r\n1,1995-03-05,1,300,94030001,Anna Berger,") != std::string::npos);
    QCOMPARE(fixture.services.messages.size(), std::size_t{1});
    QCOMPARE(fixture.services.messages[0].caption, QString("Info"));
    QVERIFY(fixture.services.messages[0].text.contains("best.csv"));
    QCOMPARE(fixture.services.waitDepth, 0);
  }

  void theDayListsAskForTheDay() {
    ExportFixture fixture;
    fixture.runner.Then([](QDialog& dialog) {
      // The day wanted is the second line, so the export proves that the choice counts and not
      // just the preset first line.
      Choose(dialog, "Player figures of a competition day", "05.03.1995");
      QVERIFY(Child<QComboBox>(dialog, "day")->isEnabled());
      QVERIFY(Child<QComboBox>(dialog, "day")->itemText(0).startsWith("12.03.1995"));  // the latest first
      Ok(dialog);
    });
    fixture.services.SetNextSaveFileName(QDir::current().filePath("day.csv"));
    ExportCsvCommand(fixture.context, fixture.runner);
    // The proposed name carries the number of the day, not its date.
    QCOMPARE(fixture.services.proposedNames, QStringList{QDir::current().filePath("daystats-95030001.csv")});
    const std::string written = ReadText("day.csv");
    // Anna's single game of the day: its score of 300 and its twelve strikes, nine in frames 1 to
    // 9 and three in the tenth.
    QVERIFY(written.find("\r\n94030001,Anna Berger,1,300.00,300,300,12,100.00,0,0.00\r\n") != std::string::npos);
    // The single bytes of the fixture come out as two-byte UTF-8 letters.
    QVERIFY(written.find("S\xC3\xB8ren M\xC3\xBCller") != std::string::npos);
  }

  // Three runs on one fixture: the dialog is cancelled, then the file dialog, and then the file
  // can't be written. The messages are checked to be empty before the third run, so the one found
  // afterwards belongs to it.
  void cancellingWritesNothingAndAFailureIsTold() {
    ExportFixture fixture;
    fixture.runner.Then([](QDialog& dialog) { dialog.reject(); });
    ExportCsvCommand(fixture.context, fixture.runner);
    fixture.runner.Then([](QDialog& dialog) { Ok(dialog); });
    ExportCsvCommand(fixture.context, fixture.runner);  // the file dialog cancelled
    QVERIFY(fixture.services.messages.empty());
    fixture.runner.Then([](QDialog& dialog) { Ok(dialog); });
    // The folder "missing" does not exist, and the export is expected not to create it.
    fixture.services.SetNextSaveFileName(QDir::current().filePath("missing/players.csv"));
    ExportCsvCommand(fixture.context, fixture.runner);
    QCOMPARE(fixture.services.messages.size(), std::size_t{1});
    QCOMPARE(fixture.services.messages[0].caption, QString("Error"));
    QVERIFY2(fixture.services.messages[0].text.startsWith("Cannot write " + QDir::current().filePath("missing/players.csv")),
             qPrintable(fixture.services.messages[0].text));
    // The one entry left in the current folder is the DATEN folder with the tables, so none of the
    // three runs left a file.
    QCOMPARE(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
  }

  void theWebsiteIsPublishedAndItsStartPageOffered() {
    ExportFixture fixture;
    fixture.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Publish Website"));
      QCOMPARE(Child<QLineEdit>(dialog, "folder")->text(), QDir::current().filePath("website"));
      QCOMPARE(Child<QLineEdit>(dialog, "title")->text(), QString("Bowling Results"));
      Child<QLineEdit>(dialog, "title")->setText("Kegelclub");
      Ok(dialog);
    });
    // The answer to the question that follows publishing; Yes leads to the start page in
    // `browsed`.
    fixture.services.SetNextAnswer(Services::Answer::Yes);
    PublishWebsiteCommand(fixture.context, fixture.runner);
    QVERIFY(fixture.runner.AllPlayed());
    QVERIFY(ReadText("website/index.html").find("<title>Kegelclub</title>") != std::string::npos);
    QVERIFY(std::filesystem::exists("website/day-95030002.html"));
    QVERIFY(std::filesystem::exists("website/player-94030002.html"));
    QCOMPARE(fixture.services.messages.size(), std::size_t{1});
    QCOMPARE(fixture.services.messages[0].buttons, Services::Buttons::YesNo);
    QVERIFY(fixture.services.messages[0].text.contains("2 competition days and 2 players"));
    QCOMPARE(fixture.services.browsed, QStringList{QDir::current().filePath("website/index.html")});
    QCOMPARE(fixture.services.waitDepth, 0);

    // The folder and the title are remembered; Browse... chooses another.
    fixture.services.SetNextFolder(QDir::current().filePath("elsewhere"));
    fixture.runner.Then([](QDialog& dialog) {
      QCOMPARE(Child<QLineEdit>(dialog, "folder")->text(), QDir::current().filePath("website"));
      QCOMPARE(Child<QLineEdit>(dialog, "title")->text(), QString("Kegelclub"));
      // Browse... takes the folder set with SetNextFolder above and puts it into the field.
      QTest::mouseClick(Child<QPushButton>(dialog, "browse"), Qt::LeftButton);
      QCOMPARE(Child<QLineEdit>(dialog, "folder")->text(), QDir::current().filePath("elsewhere"));
      Child<QCheckBox>(dialog, "allDays")->setChecked(true);
      Ok(dialog);
    });
    fixture.services.SetNextAnswer(Services::Answer::No);
    PublishWebsiteCommand(fixture.context, fixture.runner);
    QVERIFY(std::filesystem::exists("elsewhere/index.html"));
    // The list keeps growing over both runs, so a size of 1 means that the second answer, No,
    // opened nothing.
    QCOMPARE(fixture.services.browsed.size(), 1);
  }

  void aFolderThatCannotTakeTheSiteIsToldAndAnEmptyTitleRefused() {
    ExportFixture fixture;
    // A plain file now stands where the default folder would go. The temporary stream closes at
    // the end of the statement, so the text is on disk before the command runs.
    std::ofstream("website") << "a file";
    fixture.runner.Then([&](QDialog& dialog) {
      Child<QLineEdit>(dialog, "title")->setText("");
      // Refused for the empty title: the dialog stays visible and beeps, and the same step can
      // correct the title and press Ok again.
      Ok(dialog);
      QVERIFY(dialog.isVisible());
      QCOMPARE(fixture.services.beeps, 1);
      Child<QLineEdit>(dialog, "title")->setText("Club");
      Ok(dialog);
    });
    PublishWebsiteCommand(fixture.context, fixture.runner);
    QVERIFY(fixture.runner.AllPlayed());
    QCOMPARE(fixture.services.messages.size(), std::size_t{1});
    QCOMPARE(fixture.services.messages[0].caption, QString("Error"));
    QVERIFY(fixture.services.messages[0].text.contains("is a file, not a folder"));
    QCOMPARE(ReadText("website"), std::string("a file"));
  }

  // Publishes once in full, then a second time with a new player and a cancel, and compares the
  // start page of both states.
  void cancellingTheProgressLeavesTheOldSite() {
    ExportFixture fixture;
    fixture.runner.Then([](QDialog& dialog) { Ok(dialog); });
    PublishWebsiteCommand(fixture.context, fixture.runner);
    const std::string before = ReadText("website/index.html");
    AddPlayerAndCancel(fixture);
    QCOMPARE(ReadText("website/index.html"), before);
    // The page of the added player would exist had the second run gone through.
    QVERIFY(!std::filesystem::exists("website/player-94030003.html"));
    QVERIFY(!std::filesystem::exists("website/.kelvaro-publish"));
    // The first publishing left a message too, so the cancelled run's message is looked for at the
    // end.
    QCOMPARE(fixture.services.messages.back().caption, QString("Info"));
    QVERIFY(fixture.services.messages.back().text.contains("is as it was"));
  }

 private:
  // A new player, and the progress window's Cancel clicked as soon as it shows.
  static void AddPlayerAndCancel(ExportFixture& fixture) {
    fixture.AddPlayer("94030003", "Eva", "Fink");
    // The progress window is created inside the command, so no queued step can reach it. This
    // timer looks for it among the top-level windows whenever events are processed.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&watch] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* progress = qobject_cast<QProgressDialog*>(window);
        if (progress != nullptr && progress->isVisible()) {
          progress->cancel();
          watch.stop();
        }
      }
    });
    // The timer starts just before Ok, so it is already running when the command goes on to
    // publish. `watch` may be captured by reference because the command plays the step before this
    // function returns.
    fixture.runner.Then([&watch](QDialog& dialog) {
      watch.start(0);
      Ok(dialog);
    });
    PublishWebsiteCommand(fixture.context, fixture.runner);
    // The timer stops only where it cancels a visible progress window. Were it still active,
    // nothing would have been cancelled and the caller's checks would prove nothing.
    QVERIFY(!watch.isActive());
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::ExportCommandsTest)
#include "export_commands_test.moc"
