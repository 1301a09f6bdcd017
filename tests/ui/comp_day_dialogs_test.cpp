/*
 * Drives the dialog for a new competition day and the browser over the stored days, and checks
 * what they show as well as what reaches the table file. A test either queues a script in the
 * fixture's runner and calls the command, which plays the script on its dialog, or builds the
 * browser itself and clicks through it. Answers are queued in the fake services before the click
 * that raises the question, and beeps and messages are collected there. Results are read back
 * through separate table objects. Record indexes count from 0, the browser's positions from 1.
 */
#include <QPushButton>
#include <QtTest>

#include "command_fixture.h"
#include "core/game_fixture.h"
#include "dialog_driver.h"
#include "dialogs/qt/comp_day_browser_dialog.h"
#include "dialogs/qt/comp_day_browser_dialog_controls.h"
#include "dialogs/qt/comp_day_dialog.h"
#include "dialogs/qt/comp_day_dialog_controls.h"
#include "dialogs/qt/data_commands.h"

namespace kelvaro {

using namespace testing;

namespace {

// A competition day as the file holds it, read by a table of its own.
struct StoredDay {
  CompDayEntry entry;
  bool deleted = false;
};

StoredDay ReadStoredDay(std::int32_t index) {
  // A new table object reads the file again, so a value remembered by the fixture's own table
  // cannot hide a write that did not happen.
  CompDayTable file;
  StoredDay day;
  // dBase marks a deleted record with an asterisk and a valid one with a blank. Starting with the
  // blank makes the record count as valid unless the read says otherwise.
  char flag = ' ';
  file.ReadCompDay(index, day.entry, flag);
  day.deleted = flag == '*';
  return day;
}

// Returns the date field as it lies in the file, year first: a day entered as 12.03.1995 is stored
// as 19950312. CompDayEntry carries the form with dots, so the stored form has to be read
// separately.
std::string StoredDate(std::int32_t index) {
  DbfTable file(kCompDayFileName);
  std::string date;
  file.Open();
  file.ReadFieldFromFile(index, "Date", date);
  file.Close();
  return date;
}

}  // namespace

// Slots that work on tables build a CommandFixture of their own, so record indexes start again at
// 0 in each.
class CompDayDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void newDayDialogHasItsControlsInOrder() {
    using namespace comp_day_dialog;
    FakeServices services;
    CompDayDialog dialog(services);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Competition Day"));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(TabOrder(&dialog, kDate), (std::vector<int>{kDate, kFacility, kLane, kOk, kCancel}));
    // Ten characters are exactly a full date such as 12.03.1995.
    QCOMPARE(Control<QLineEdit>(&dialog, kDate)->maxLength(), 10);
    QCOMPARE(Control<QLineEdit>(&dialog, kFacility)->maxLength(), 30);
    QCOMPARE(Control<QLineEdit>(&dialog, kLane)->maxLength(), 6);
  }

  void newDayOpensWithTheNextNumberAndToday() {
    // The fixed date determines both the proposed date and the number: 9503 for March 1995,
    // followed by a four-digit count. With 95030001 taken, the next is 95030002.
    CommandFixture f("19950312");
    f.AddCompDay("95030001", "05.03.1995");
    // The script is only stored here. It plays when the command below runs its dialog.
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, comp_day_dialog::kNumber), QStringLiteral("95030002"));
      QCOMPARE(Text(&dialog, comp_day_dialog::kDate), QStringLiteral("12.03.1995"));
      // (QTest types ASCII only.)
      Control<QLineEdit>(&dialog, comp_day_dialog::kFacility)->setText(QStringLiteral("Bowlingtreff Süd"));
      Type(&dialog, comp_day_dialog::kLane, QStringLiteral("5-6"));
      Click(&dialog, kOk);
    });
    NewCompDayCommand(f.context, f.runner);
    // The checks in the script count for nothing if no dialog was opened, so each scripted test
    // also makes sure that its script was played.
    QVERIFY(f.runner.AllPlayed());
    const StoredDay day = ReadStoredDay(1);
    // The literal is split after \xFC because the d that follows is a hexadecimal digit and would
    // be read as part of the escape. FC is the byte for ü in Windows-1252.
    QCOMPARE(day.entry, (CompDayEntry{"95030002", "12.03.1995", "Bowlingtreff S\xFC" "d", "5-6"}));
    QCOMPARE(StoredDate(1), std::string("19950312"));
  }

  void newDayRefusesAnEmptyAlleyAndStoresTheRewrittenDate() {
    CommandFixture f("19950312");
    f.runner.Then([&](QDialog& dialog) {
      Type(&dialog, comp_day_dialog::kDate, QStringLiteral("1.2.95"));
      Type(&dialog, comp_day_dialog::kLane, QStringLiteral("1"));
      // The fields are checked in order up to the first refusal. The date passes and is rewritten,
      // then the empty alley beeps and keeps the dialog open, with the rewritten date still in its
      // field.
      Click(&dialog, kOk);
      QCOMPARE(f.services.beeps, 1);
      QVERIFY(dialog.isVisible());
      QCOMPARE(Text(&dialog, comp_day_dialog::kDate), QStringLiteral("01.02.1995"));
      Type(&dialog, comp_day_dialog::kFacility, QStringLiteral("Kegelhalle"));
      Click(&dialog, kOk);
    });
    NewCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.services.beeps, 1);
    QCOMPARE(StoredDate(0), std::string("19950201"));
    // The number comes from today, in March, and stays although the date entered lies in February.
    QCOMPARE(ReadStoredDay(0).entry.number, std::string("95030001"));
  }

  // The date field opens with today's date selected: a date typed at once
  // takes its place.
  void newDayTakesADateTypedOverToday() {
    CommandFixture f("19950312");
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(FocusedId(), comp_day_dialog::kDate);
      // The keys go to whatever has the focus. Today's date already fills the ten characters of
      // the field, so without the selection none of them would fit and 12.03.1995 would be stored.
      TypeKeys(QStringLiteral("5.3.95"));
      Type(&dialog, comp_day_dialog::kFacility, QStringLiteral("Kegelhalle"));
      Type(&dialog, comp_day_dialog::kLane, QStringLiteral("1"));
      Click(&dialog, kOk);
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
    // 1900 is divisible by 100 but not by 400, so it had no 29 February.
    QTest::newRow("29.2.1900") << "29.2.1900" << "The date 29.02.1900 does not exist.";
    QTest::newRow("0.3.95") << "0.3.95" << "The date 00.03.1995 does not exist.";
    QTest::newRow("1.13.95") << "1.13.95" << "The date 01.13.1995 does not exist.";
    QTest::newRow("99.99.1995") << "99.99.1995" << "The date 99.99.1995 does not exist.";
    QTest::newRow("empty") << "" << "The date is missing.";
    // Here the form is wrong, not the calendar, so the reason quotes the text as typed instead of
    // a rewritten date.
    QTest::newRow("7.7.7") << "7.7.7" << "7.7.7 is not a date of the form DD.MM.YYYY.";
  }
  void newDayRefusesADateThatDoesNotExist() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    CommandFixture f("19950312");
    f.runner.Then([&](QDialog& dialog) {
      Type(&dialog, comp_day_dialog::kDate, typed);
      Type(&dialog, comp_day_dialog::kFacility, QStringLiteral("Kegelhalle"));
      Type(&dialog, comp_day_dialog::kLane, QStringLiteral("1"));
      Click(&dialog, kOk);
      QVERIFY(dialog.isVisible());
      QCOMPARE(RefusalText(&dialog), reason);
      QVERIFY(IsMarked(Control(&dialog, comp_day_dialog::kDate)));
      // 1996 was a leap year, so the same day is accepted now. The reason must disappear with the
      // typing, before Ok is clicked again.
      Type(&dialog, comp_day_dialog::kDate, QStringLiteral("29.2.1996"));
      QCOMPARE(RefusalText(&dialog), QString());
      Click(&dialog, kOk);
    });
    NewCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    // The one beep belongs to the first click; the second went through.
    QCOMPARE(f.services.beeps, 1);
    QCOMPARE(StoredDate(0), std::string("19960229"));
  }

  void cancelledNewDayChangesNothing() {
    CommandFixture f;
    f.runner.Then([](QDialog& dialog) { Click(&dialog, kCancel); });
    NewCompDayCommand(f.context, f.runner);
    // The count is taken from a new table object, so it tells what the file holds after the
    // cancel.
    QCOMPARE(CompDayTable().RecordCount(), 0);
  }

  void monthWithoutNumbersLeftGivesAnError() {
    CommandFixture f("19950312");
    // 9999 is the last four-digit count of the month, and one more would not fit the number.
    f.AddCompDay("95039999", "01.03.1995");
    NewCompDayCommand(f.context, f.runner);
    // The error comes before any dialog is run, which is why no script is queued here.
    QCOMPARE(f.runner.runs, 0);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Error"));
  }

  void browserShowsTheRecordsInFileOrder() {
    using namespace comp_day_browser_dialog;
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "1");
    f.AddCompDay("95030002", "12.03.1995", "Bowlingtreff", "3-4");
    CompDayBrowserDialog dialog(f.compDays, f.games, f.services);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Competition Day"));
    // The order is followed from the date field on. Next comes before Delete and Previous, so the
    // sequence is not simply forward and back.
    QCOMPARE(TabOrder(&dialog, kDate),
             (std::vector<int>{kDate, kFacility, kLane, kSave, kNextButton, kDeleteButton, kPreviousButton, kOk}));
    QCOMPARE(Control<QPushButton>(&dialog, kSave)->text(), QStringLiteral("&Save"));
    QCOMPARE(Control<QPushButton>(&dialog, kDeleteButton)->text(), QStringLiteral("&Delete"));
    dialog.show();
    QCOMPARE(Text(&dialog, kNumber), QStringLiteral("95030001"));
    QCOMPARE(Text(&dialog, kDate), QStringLiteral("05.03.1995"));
    QCOMPARE(Text(&dialog, kFacility), QStringLiteral("Kegelhalle"));
    QCOMPARE(Text(&dialog, kLane), QStringLiteral("1"));
    QCOMPARE(Text(&dialog, kDeleted), QString());
    // At the first record Previous stays where it is, without wrapping round to the last.
    Click(&dialog, kPreviousButton);
    QCOMPARE(dialog.CurrentPosition(), 1);
    Click(&dialog, kNextButton);
    // The first of the two clicks reaches position 2, and the second finds no further record and
    // stays there.
    Click(&dialog, kNextButton);
    QCOMPARE(dialog.CurrentPosition(), 2);
    QCOMPARE(Text(&dialog, kNumber), QStringLiteral("95030002"));
    QCOMPARE(Text(&dialog, kFacility), QStringLiteral("Bowlingtreff"));
  }

  // Changing the date with "&Save" changes the date the other views show.
  void saveWritesTheShownTextsWithTheDateRewritten() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "1");
    // Asking for the date before the change gives the table a chance to remember it. The same
    // question at the end must then return the new date, not the remembered one.
    QCOMPARE(f.compDays.CompDayDate("95030001"), std::string("05.03.1995"));
    CompDayBrowserDialog dialog(f.compDays, f.games, f.services);
    dialog.show();
    Type(&dialog, comp_day_browser_dialog::kDate, QStringLiteral("6.3.95"));
    Type(&dialog, comp_day_browser_dialog::kFacility, QStringLiteral("Bowlingtreff"));
    Type(&dialog, comp_day_browser_dialog::kLane, QStringLiteral("7"));
    Click(&dialog, comp_day_browser_dialog::kSave);
    QCOMPARE(f.services.beeps, 0);
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kDate), QStringLiteral("06.03.1995"));
    QCOMPARE(StoredDate(0), std::string("19950306"));
    QCOMPARE(ReadStoredDay(0).entry, (CompDayEntry{"95030001", "06.03.1995", "Bowlingtreff", "7"}));
    QCOMPARE(f.compDays.CompDayDate("95030001"), std::string("06.03.1995"));
  }

  void saveRefusesAnInvalidDate() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "1");
    CompDayBrowserDialog dialog(f.compDays, f.games, f.services);
    dialog.show();
    // A day that is not a number becomes 00 in the field, while the reason quotes what was typed.
    Type(&dialog, comp_day_browser_dialog::kDate, QStringLiteral("x.3.95"));
    Type(&dialog, comp_day_browser_dialog::kFacility, QStringLiteral("Bowlingtreff"));
    Click(&dialog, comp_day_browser_dialog::kSave);
    QCOMPARE(f.services.beeps, 1);
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kDate), QStringLiteral("00.03.1995"));
    QCOMPARE(RefusalText(&dialog), QStringLiteral("x.3.95 is not a date of the form DD.MM.YYYY."));
    Type(&dialog, comp_day_browser_dialog::kDate, QStringLiteral("31.2.1980"));
    Click(&dialog, comp_day_browser_dialog::kSave);
    QCOMPARE(f.services.beeps, 2);
    QCOMPARE(RefusalText(&dialog), QStringLiteral("The date 31.02.1980 does not exist."));
    // The alley was changed as well, so the comparison of the whole entry shows that a refused
    // save writes none of the fields.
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
    Type(&dialog, comp_day_browser_dialog::kFacility, QStringLiteral("Kegelhalle"));
    Click(&dialog, kNextButton);
    QVERIFY(f.services.messages.empty());
    QCOMPARE(dialog.CurrentPosition(), 2);

    Type(&dialog, comp_day_browser_dialog::kFacility, QStringLiteral("Kegelhalle Nord"));
    // Cancel keeps both the position and the typed text, so the next click on Previous raises the
    // same question again.
    f.services.SetNextAnswer(Services::Answer::Cancel);
    Click(&dialog, kPreviousButton);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].text, QStringLiteral("Save the changes to 95030002?"));
    QCOMPARE(f.services.messages[0].buttons, Services::Buttons::YesNoCancel);
    QCOMPARE(f.services.messages[0].icon, Services::Icon::Question);
    QCOMPARE(dialog.CurrentPosition(), 2);
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kFacility), QStringLiteral("Kegelhalle Nord"));

    f.services.SetNextAnswer(Services::Answer::No);
    Click(&dialog, kPreviousButton);
    QCOMPARE(dialog.CurrentPosition(), 1);
    // No moves on and drops the text. Index 1 in the file is position 2 in the browser.
    QCOMPARE(ReadStoredDay(1).entry.facility, std::string("Bowlingtreff"));

    Type(&dialog, comp_day_browser_dialog::kLane, QStringLiteral("9"));
    f.services.SetNextAnswer(Services::Answer::Yes);
    Click(&dialog, kNextButton);
    QCOMPARE(dialog.CurrentPosition(), 2);
    // The browser had stepped back to position 1, so the lane belongs to index 0. Yes saves first
    // and moves afterwards.
    QCOMPARE(ReadStoredDay(0).entry.lane, std::string("9"));

    // "Yes" with a date that does not exist stays, with the reason.
    Type(&dialog, comp_day_browser_dialog::kDate, QStringLiteral("30.2.95"));
    f.services.SetNextAnswer(Services::Answer::Yes);
    Click(&dialog, kPreviousButton);
    QCOMPARE(dialog.CurrentPosition(), 2);
    QCOMPARE(RefusalText(&dialog), QStringLiteral("The date 30.02.1995 does not exist."));
    QCOMPARE(ReadStoredDay(1).entry.date, std::string("12.03.1995"));

    // Enter (Ok) and Escape ask too.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Control<QLineEdit>(&dialog, comp_day_browser_dialog::kFacility)->setFocus();
    f.services.SetNextAnswer(Services::Answer::Cancel);
    PressKey(Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    f.services.SetNextAnswer(Services::Answer::Cancel);
    PressKey(Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    // The six are Cancel, No and Yes while moving, Yes with the impossible date, and one Cancel
    // each for Enter and Escape. Retyping the same alley at the start added none.
    QCOMPARE(f.services.messages.size(), std::size_t{6});
    f.services.SetNextAnswer(Services::Answer::No);
    PressKey(Qt::Key_Return);
    // No puts back the stored record, which passes the checks, so Enter can close the dialog as
    // accepted. The file below still holds the old texts.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(ReadStoredDay(1).entry, (CompDayEntry{"95030002", "12.03.1995", "Bowlingtreff", "3-4"}));
  }

  // Deleting asks first, naming the games of the day that stay.
  void deleteAsksAndMarksTheRecordAndSaveUndeletesIt() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "1");
    f.AddCompDay("95030002", "12.03.1995", "Bowlingtreff", "3-4");
    // Two of the three games belong to the second day, so the 2 in the question shows that the
    // games are counted by day and not in total.
    for (const char* day : {"95030002", "95030001", "95030002"}) AppendGame(f.games, GameOf("X X X X X X X X X XXX", "94030001", day));
    CompDayBrowserDialog dialog(f.compDays, f.games, f.services);
    dialog.show();
    Click(&dialog, kNextButton);
    f.services.SetNextAnswer(Services::Answer::No);
    Click(&dialog, kDeleteButton);
    QVERIFY(!ReadStoredDay(1).deleted);
    QCOMPARE(f.services.messages.size(), std::size_t{1});
    QCOMPARE(f.services.messages[0].text,
             QStringLiteral("2 games were played on 12.03.1995. They stay, without a day. Delete the competition day?"));
    QCOMPARE(f.services.messages[0].caption, QStringLiteral("Delete"));
    QCOMPARE(f.services.messages[0].buttons, Services::Buttons::YesNo);

    f.services.SetNextAnswer(Services::Answer::Yes);
    Click(&dialog, kDeleteButton);
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kDeleted), QStringLiteral("*** Deleted ***"));
    // Deleting sets a mark and keeps the contents, so the texts remain on show.
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kFacility), QStringLiteral("Bowlingtreff"));
    QVERIFY(ReadStoredDay(1).deleted);
    // Once deleted, "&Delete" has nothing to ask.
    Click(&dialog, kDeleteButton);
    QVERIFY(ReadStoredDay(1).deleted);
    QCOMPARE(f.services.messages.size(), std::size_t{2});
    // For the other views a deleted day has no date, although its record is still in the file.
    QCOMPARE(f.compDays.CompDayDate("95030002"), std::string());

    // A deleted record's texts cannot be typed over: "&Save" only
    // undeletes it, and shows the record as stored.
    Type(&dialog, comp_day_browser_dialog::kFacility, QStringLiteral("Somewhere else"));
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kFacility), QStringLiteral("Bowlingtreff"));
    // Read-only blocks typing but not setText, so this puts a foreign text into the field. Save
    // must not write it, because it only takes the mark away and loads the record again.
    Control<QLineEdit>(&dialog, comp_day_browser_dialog::kFacility)->setText(QStringLiteral("Somewhere else"));
    Click(&dialog, comp_day_browser_dialog::kSave);
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kDeleted), QString());
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kFacility), QStringLiteral("Bowlingtreff"));
    QVERIFY(!Control<QLineEdit>(&dialog, comp_day_browser_dialog::kFacility)->isReadOnly());
    const StoredDay day = ReadStoredDay(1);
    QVERIFY(!day.deleted);
    QCOMPARE(day.entry.facility, std::string("Bowlingtreff"));
    // The neighbouring record is looked at too, to show that mark and undelete hit only the
    // current one.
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
    // The mark is set straight through the table, between opening for writing and closing, and
    // before the browser is built, so the browser meets a record that it did not delete itself.
    f.compDays.DeleteRecord(0);
    f.compDays.Close();
    CompDayBrowserDialog dialog(f.compDays, f.games, f.services);
    dialog.show();
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kDeleted), QStringLiteral("*** Deleted ***"));
    Click(&dialog, kNextButton);
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kDeleted), QString());
    Click(&dialog, kPreviousButton);
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kNumber), QStringLiteral("95030001"));
    QCOMPARE(Text(&dialog, comp_day_browser_dialog::kDeleted), QStringLiteral("*** Deleted ***"));
  }

  // Ok checks the fields but saves nothing of itself.
  void okChecksButDoesNotSave() {
    CommandFixture f;
    // The table takes an entry without a lane, which the dialog would refuse. The script needs
    // such a record to have Ok refused without any change.
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "");
    f.runner.Then([&](QDialog& dialog) {
      // Nothing has been changed, so no question comes up and the click leads straight to the
      // check of the fields.
      Click(&dialog, kOk);
      QCOMPARE(f.services.beeps, 1);
      QVERIFY(dialog.isVisible());
      QCOMPARE(RefusalText(&dialog), QStringLiteral("The lane is missing."));
      Type(&dialog, comp_day_browser_dialog::kFacility, QStringLiteral("Bowlingtreff"));
      Type(&dialog, comp_day_browser_dialog::kLane, QStringLiteral("2"));
      // "No" shows the record as stored, whose lane the check refuses.
      f.services.SetNextAnswer(Services::Answer::No);
      Click(&dialog, kOk);
      QCOMPARE(f.services.beeps, 2);
      QVERIFY(dialog.isVisible());
      QCOMPARE(Text(&dialog, comp_day_browser_dialog::kFacility), QStringLiteral("Kegelhalle"));
      // The No has brought back the stored alley as well, so the lane is now the only change that
      // Yes can save. That is why the file ends with Kegelhalle and lane 2.
      Type(&dialog, comp_day_browser_dialog::kLane, QStringLiteral("2"));
      f.services.SetNextAnswer(Services::Answer::Yes);
      Click(&dialog, kOk);
    });
    EditCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(ReadStoredDay(0).entry, (CompDayEntry{"95030001", "05.03.1995", "Kegelhalle", "2"}));
  }

  void emptyFileBrowsesSafelyAndOkCloses() {
    CommandFixture f;
    f.runner.Then([&](QDialog& dialog) {
      // Without a record each of these buttons must do nothing. Save in particular must not add
      // one, which the record count at the end confirms.
      for (int id : {kNextButton, kPreviousButton, comp_day_browser_dialog::kSave, kDeleteButton}) Click(&dialog, id);
      QCOMPARE(Text(&dialog, comp_day_browser_dialog::kNumber), QString());
      Click(&dialog, kOk);
    });
    EditCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    // The fields are empty, yet Ok closes without a beep: with no record to show, the required
    // fields are not enforced.
    QCOMPARE(f.services.beeps, 0);
    QCOMPARE(f.compDays.RecordCount(), 0);
  }
};

}  // namespace kelvaro

// QTEST_MAIN builds the QApplication before the first slot runs, which the dialogs and their key
// events depend on.
QTEST_MAIN(kelvaro::CompDayDialogsTest)
#include "comp_day_dialogs_test.moc"
