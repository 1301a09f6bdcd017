#include <QPushButton>
#include <QtTest>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "dialogs/comp_day_browser_dialog.h"
#include "dialogs/comp_day_dialog.h"
#include "dialogs/data_commands.h"

namespace kelvaro {

using namespace testing;

namespace {

// A competition day as the file holds it, read by a table of its own.
struct StoredDay {
  CompDayEntry entry;
  bool deleted = false;
};

StoredDay ReadStoredDay(std::int32_t index) {
  CompDayTable file;
  StoredDay day;
  char flag = ' ';
  file.ReadCompDay(index, day.entry, flag);
  day.deleted = flag == '*';
  return day;
}

std::string StoredDate(std::int32_t index) {
  DbfTable file(kCompDayFileName);
  std::string date;
  file.Open();
  file.ReadFieldFromFile(index, "Date", date);
  file.Close();
  return date;
}

}  // namespace

class CompDayDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void newDayDialogHasItsControlsInOrder() {
    FakeServices services;
    CompDayDialog dialog(services);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Competition Day"));
    QCOMPARE(TabOrder(&dialog, 331), (std::vector<int>{331, 332, 333, 1, 2}));
    QCOMPARE(Control<QLineEdit>(&dialog, 331)->maxLength(), 10);
    QCOMPARE(Control<QLineEdit>(&dialog, 332)->maxLength(), 30);
    QCOMPARE(Control<QLineEdit>(&dialog, 333)->maxLength(), 6);
  }

  void newDayOpensWithTheNextNumberAndToday() {
    CommandFixture f("19950312");
    f.AddCompDay("95030001", "05.03.1995");
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, 330), QStringLiteral("95030002"));
      QCOMPARE(Text(&dialog, 331), QStringLiteral("12.03.1995"));
      // (QTest types ASCII only.)
      Control<QLineEdit>(&dialog, 332)->setText(QStringLiteral("Bowlingtreff Süd"));
      Type(&dialog, 333, QStringLiteral("5-6"));
      Click(&dialog, 1);
    });
    NewCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    const StoredDay day = ReadStoredDay(1);
    QCOMPARE(day.entry, (CompDayEntry{"95030002", "12.03.1995", "Bowlingtreff S\xFC" "d", "5-6"}));
    QCOMPARE(StoredDate(1), std::string("19950312"));
  }

  void newDayRefusesAnEmptyAlleyAndStoresTheRewrittenDate() {
    CommandFixture f("19950312");
    f.runner.Then([&](QDialog& dialog) {
      Type(&dialog, 331, QStringLiteral("1.2.95"));
      Type(&dialog, 333, QStringLiteral("1"));
      Click(&dialog, 1);
      QCOMPARE(f.services.beeps, 1);
      QVERIFY(dialog.isVisible());
      QCOMPARE(Text(&dialog, 331), QStringLiteral("01.02.1995"));
      Type(&dialog, 332, QStringLiteral("Kegelhalle"));
      Click(&dialog, 1);
    });
    NewCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.services.beeps, 1);
    QCOMPARE(StoredDate(0), std::string("19950201"));
    QCOMPARE(ReadStoredDay(0).entry.number, std::string("95030001"));
  }

  // The date field opens with today's date selected: a date typed at once
  // takes its place.
  void newDayTakesADateTypedOverToday() {
    CommandFixture f("19950312");
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(FocusedId(), 331);
      TypeKeys(QStringLiteral("5.3.95"));
      Type(&dialog, 332, QStringLiteral("Kegelhalle"));
      Type(&dialog, 333, QStringLiteral("1"));
      Click(&dialog, 1);
    });
    NewCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(StoredDate(0), std::string("19950305"));
  }

  // The calendar decides, with the reason shown; a day needs its date.
  void newDayRefusesADateThatDoesNotExist_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("29.2.2023") << "29.2.2023" << "The date 29.02.2023 does not exist.";
    QTest::newRow("29.2.1900") << "29.2.1900" << "The date 29.02.1900 does not exist.";
    QTest::newRow("0.3.95") << "0.3.95" << "The date 00.03.1995 does not exist.";
    QTest::newRow("1.13.95") << "1.13.95" << "The date 01.13.1995 does not exist.";
    QTest::newRow("99.99.1995") << "99.99.1995" << "The date 99.99.1995 does not exist.";
    QTest::newRow("empty") << "" << "The date is missing.";
    QTest::newRow("7.7.7") << "7.7.7" << "7.7.7 is not a date of the form DD.MM.YYYY.";
  }
  void newDayRefusesADateThatDoesNotExist() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    CommandFixture f("19950312");
    f.runner.Then([&](QDialog& dialog) {
      Type(&dialog, 331, typed);
      Type(&dialog, 332, QStringLiteral("Kegelhalle"));
      Type(&dialog, 333, QStringLiteral("1"));
      Click(&dialog, 1);
      QVERIFY(dialog.isVisible());
      QCOMPARE(RefusalText(&dialog), reason);
      QVERIFY(IsMarked(Control(&dialog, 331)));
      Type(&dialog, 331, QStringLiteral("29.2.1996"));
      QCOMPARE(RefusalText(&dialog), QString());
      Click(&dialog, 1);
    });
    NewCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.services.beeps, 1);
    QCOMPARE(StoredDate(0), std::string("19960229"));
  }

  void cancelledNewDayChangesNothing() {
    CommandFixture f;
    f.runner.Then([](QDialog& dialog) { Click(&dialog, 2); });
    NewCompDayCommand(f.context, f.runner);
    QCOMPARE(CompDayTable().RecordCount(), 0);
  }

  void monthWithoutNumbersLeftGivesAnError() {
    CommandFixture f("19950312");
    f.AddCompDay("95039999", "01.03.1995");
    NewCompDayCommand(f.context, f.runner);
    QCOMPARE(f.runner.runs, 0);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Error"));
  }

  void browserShowsTheRecordsInFileOrder() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "1");
    f.AddCompDay("95030002", "12.03.1995", "Bowlingtreff", "3-4");
    CompDayBrowserDialog dialog(f.compDays, f.games, f.services);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Competition Day"));
    QCOMPARE(TabOrder(&dialog, 341), (std::vector<int>{341, 342, 343, 156, 154, 153, 155, 1}));
    QCOMPARE(Control<QPushButton>(&dialog, 156)->text(), QStringLiteral("&Save"));
    QCOMPARE(Control<QPushButton>(&dialog, 153)->text(), QStringLiteral("&Delete"));
    dialog.show();
    QCOMPARE(Text(&dialog, 340), QStringLiteral("95030001"));
    QCOMPARE(Text(&dialog, 341), QStringLiteral("05.03.1995"));
    QCOMPARE(Text(&dialog, 342), QStringLiteral("Kegelhalle"));
    QCOMPARE(Text(&dialog, 343), QStringLiteral("1"));
    QCOMPARE(Text(&dialog, 344), QString());
    Click(&dialog, 155);
    QCOMPARE(dialog.CurrentPosition(), 1);
    Click(&dialog, 154);
    Click(&dialog, 154);
    QCOMPARE(dialog.CurrentPosition(), 2);
    QCOMPARE(Text(&dialog, 340), QStringLiteral("95030002"));
    QCOMPARE(Text(&dialog, 342), QStringLiteral("Bowlingtreff"));
  }

  // Changing the date with "&Save" changes the date the other views show.
  void saveWritesTheShownTextsWithTheDateRewritten() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "1");
    QCOMPARE(f.compDays.CompDayDate("95030001"), std::string("05.03.1995"));
    CompDayBrowserDialog dialog(f.compDays, f.games, f.services);
    dialog.show();
    Type(&dialog, 341, QStringLiteral("6.3.95"));
    Type(&dialog, 342, QStringLiteral("Bowlingtreff"));
    Type(&dialog, 343, QStringLiteral("7"));
    Click(&dialog, 156);
    QCOMPARE(f.services.beeps, 0);
    QCOMPARE(Text(&dialog, 341), QStringLiteral("06.03.1995"));
    QCOMPARE(StoredDate(0), std::string("19950306"));
    QCOMPARE(ReadStoredDay(0).entry, (CompDayEntry{"95030001", "06.03.1995", "Bowlingtreff", "7"}));
    QCOMPARE(f.compDays.CompDayDate("95030001"), std::string("06.03.1995"));
  }

  void saveRefusesAnInvalidDate() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "1");
    CompDayBrowserDialog dialog(f.compDays, f.games, f.services);
    dialog.show();
    Type(&dialog, 341, QStringLiteral("x.3.95"));
    Type(&dialog, 342, QStringLiteral("Bowlingtreff"));
    Click(&dialog, 156);
    QCOMPARE(f.services.beeps, 1);
    QCOMPARE(Text(&dialog, 341), QStringLiteral("00.03.1995"));
    QCOMPARE(RefusalText(&dialog), QStringLiteral("x.3.95 is not a date of the form DD.MM.YYYY."));
    Type(&dialog, 341, QStringLiteral("31.2.1980"));
    Click(&dialog, 156);
    QCOMPARE(f.services.beeps, 2);
    QCOMPARE(RefusalText(&dialog), QStringLiteral("The date 31.02.1980 does not exist."));
    QCOMPARE(ReadStoredDay(0).entry, (CompDayEntry{"95030001", "05.03.1995", "Kegelhalle", "1"}));
  }

  // Changed texts are not lost without a question: Next, Previous, Ok
  // (Enter) and Escape ask whether to save them first.
  void leavingChangedTextsAsksFirst() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "1");
    f.AddCompDay("95030002", "12.03.1995", "Bowlingtreff", "3-4");
    CompDayBrowserDialog dialog(f.compDays, f.games, f.services);
    dialog.show();
    // Unchanged texts move without a question, also when retyped as they were.
    Type(&dialog, 342, QStringLiteral("Kegelhalle"));
    Click(&dialog, 154);
    QVERIFY(f.services.messages.empty());
    QCOMPARE(dialog.CurrentPosition(), 2);

    Type(&dialog, 342, QStringLiteral("Kegelhalle Nord"));
    f.services.SetNextAnswer(Services::Answer::Cancel);
    Click(&dialog, 155);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].text, QStringLiteral("Save the changes to 95030002?"));
    QCOMPARE(f.services.messages[0].buttons, Services::Buttons::YesNoCancel);
    QCOMPARE(f.services.messages[0].icon, Services::Icon::Question);
    QCOMPARE(dialog.CurrentPosition(), 2);
    QCOMPARE(Text(&dialog, 342), QStringLiteral("Kegelhalle Nord"));

    f.services.SetNextAnswer(Services::Answer::No);
    Click(&dialog, 155);
    QCOMPARE(dialog.CurrentPosition(), 1);
    QCOMPARE(ReadStoredDay(1).entry.facility, std::string("Bowlingtreff"));

    Type(&dialog, 343, QStringLiteral("9"));
    f.services.SetNextAnswer(Services::Answer::Yes);
    Click(&dialog, 154);
    QCOMPARE(dialog.CurrentPosition(), 2);
    QCOMPARE(ReadStoredDay(0).entry.lane, std::string("9"));

    // "Yes" with a date that does not exist stays, with the reason.
    Type(&dialog, 341, QStringLiteral("30.2.95"));
    f.services.SetNextAnswer(Services::Answer::Yes);
    Click(&dialog, 155);
    QCOMPARE(dialog.CurrentPosition(), 2);
    QCOMPARE(RefusalText(&dialog), QStringLiteral("The date 30.02.1995 does not exist."));
    QCOMPARE(ReadStoredDay(1).entry.date, std::string("12.03.1995"));

    // Enter (Ok) and Escape ask too.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Control<QLineEdit>(&dialog, 342)->setFocus();
    f.services.SetNextAnswer(Services::Answer::Cancel);
    PressKey(Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    f.services.SetNextAnswer(Services::Answer::Cancel);
    PressKey(Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(f.services.messages.size(), std::size_t{6});
    f.services.SetNextAnswer(Services::Answer::No);
    PressKey(Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(ReadStoredDay(1).entry, (CompDayEntry{"95030002", "12.03.1995", "Bowlingtreff", "3-4"}));
  }

  // Deleting asks first, naming the games of the day that stay.
  void deleteAsksAndMarksTheRecordAndSaveUndeletesIt() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "1");
    f.AddCompDay("95030002", "12.03.1995", "Bowlingtreff", "3-4");
    for (const char* day : {"95030002", "95030001", "95030002"}) AppendGame(f.games, GameOf("X X X X X X X X X XXX", "94030001", day));
    CompDayBrowserDialog dialog(f.compDays, f.games, f.services);
    dialog.show();
    Click(&dialog, 154);
    f.services.SetNextAnswer(Services::Answer::No);
    Click(&dialog, 153);
    QVERIFY(!ReadStoredDay(1).deleted);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].text,
             QStringLiteral("2 games were played on 12.03.1995. They stay, without a day. Delete the competition day?"));
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Delete"));
    QCOMPARE(f.services.messages[0].buttons, Services::Buttons::YesNo);

    f.services.SetNextAnswer(Services::Answer::Yes);
    Click(&dialog, 153);
    QCOMPARE(Text(&dialog, 344), QStringLiteral("*** Deleted ***"));
    QCOMPARE(Text(&dialog, 342), QStringLiteral("Bowlingtreff"));
    QVERIFY(ReadStoredDay(1).deleted);
    // Once deleted, "&Delete" has nothing to ask.
    Click(&dialog, 153);
    QVERIFY(ReadStoredDay(1).deleted);
    QCOMPARE(f.services.messages.size(), std::size_t{2});
    QCOMPARE(f.compDays.CompDayDate("95030002"), std::string());

    // A deleted record's texts cannot be typed over: "&Save" only
    // undeletes it, and shows the record as stored.
    Type(&dialog, 342, QStringLiteral("Somewhere else"));
    QCOMPARE(Text(&dialog, 342), QStringLiteral("Bowlingtreff"));
    Control<QLineEdit>(&dialog, 342)->setText(QStringLiteral("Somewhere else"));
    Click(&dialog, 156);
    QCOMPARE(Text(&dialog, 344), QString());
    QCOMPARE(Text(&dialog, 342), QStringLiteral("Bowlingtreff"));
    QVERIFY(!Control<QLineEdit>(&dialog, 342)->isReadOnly());
    const StoredDay day = ReadStoredDay(1);
    QVERIFY(!day.deleted);
    QCOMPARE(day.entry.facility, std::string("Bowlingtreff"));
    QVERIFY(!ReadStoredDay(0).deleted);
    QCOMPARE(f.compDays.CompDayDate("95030002"), std::string("12.03.1995"));
    QCOMPARE(f.services.messages.size(), std::size_t{2});
  }

  // A deleted record is shown as it is when stepping onto it.
  void steppingOntoADeletedRecordShowsTheNote() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995");
    f.AddCompDay("95030002", "12.03.1995");
    f.compDays.OpenForWrite();
    f.compDays.DeleteRecord(0);
    f.compDays.Close();
    CompDayBrowserDialog dialog(f.compDays, f.games, f.services);
    dialog.show();
    QCOMPARE(Text(&dialog, 344), QStringLiteral("*** Deleted ***"));
    Click(&dialog, 154);
    QCOMPARE(Text(&dialog, 344), QString());
    Click(&dialog, 155);
    QCOMPARE(Text(&dialog, 340), QStringLiteral("95030001"));
    QCOMPARE(Text(&dialog, 344), QStringLiteral("*** Deleted ***"));
  }

  // Ok checks the fields but saves nothing of itself.
  void okChecksButDoesNotSave() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "");
    f.runner.Then([&](QDialog& dialog) {
      Click(&dialog, 1);
      QCOMPARE(f.services.beeps, 1);
      QVERIFY(dialog.isVisible());
      QCOMPARE(RefusalText(&dialog), QStringLiteral("The lane is missing."));
      Type(&dialog, 342, QStringLiteral("Bowlingtreff"));
      Type(&dialog, 343, QStringLiteral("2"));
      // "No" shows the record as stored, whose lane the check refuses.
      f.services.SetNextAnswer(Services::Answer::No);
      Click(&dialog, 1);
      QCOMPARE(f.services.beeps, 2);
      QVERIFY(dialog.isVisible());
      QCOMPARE(Text(&dialog, 342), QStringLiteral("Kegelhalle"));
      Type(&dialog, 343, QStringLiteral("2"));
      f.services.SetNextAnswer(Services::Answer::Yes);
      Click(&dialog, 1);
    });
    EditCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(ReadStoredDay(0).entry, (CompDayEntry{"95030001", "05.03.1995", "Kegelhalle", "2"}));
  }

  void emptyFileBrowsesSafelyAndOkCloses() {
    CommandFixture f;
    f.runner.Then([&](QDialog& dialog) {
      for (int id : {154, 155, 156, 153}) Click(&dialog, id);
      QCOMPARE(Text(&dialog, 340), QString());
      Click(&dialog, 1);
    });
    EditCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.services.beeps, 0);
    QCOMPARE(f.compDays.RecordCount(), 0);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::CompDayDialogsTest)
#include "comp_day_dialogs_test.moc"
