#include <QPushButton>
#include <QtTest>

#include "command_fixture.h"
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
    CompDayBrowserDialog dialog(f.compDays, f.services);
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
    CompDayBrowserDialog dialog(f.compDays, f.services);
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
    CompDayBrowserDialog dialog(f.compDays, f.services);
    dialog.show();
    Type(&dialog, 341, QStringLiteral("x.3.95"));
    Type(&dialog, 342, QStringLiteral("Bowlingtreff"));
    Click(&dialog, 156);
    QCOMPARE(f.services.beeps, 1);
    QCOMPARE(Text(&dialog, 341), QStringLiteral("00.03.1995"));
    QCOMPARE(ReadStoredDay(0).entry, (CompDayEntry{"95030001", "05.03.1995", "Kegelhalle", "1"}));
  }

  void deleteMarksTheRecordAndSaveUndeletesIt() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "1");
    f.AddCompDay("95030002", "12.03.1995", "Bowlingtreff", "3-4");
    CompDayBrowserDialog dialog(f.compDays, f.services);
    dialog.show();
    Click(&dialog, 154);
    Click(&dialog, 153);
    QCOMPARE(Text(&dialog, 344), QStringLiteral("*** Deleted ***"));
    QCOMPARE(Text(&dialog, 342), QStringLiteral("Bowlingtreff"));
    QVERIFY(ReadStoredDay(1).deleted);
    Click(&dialog, 153);
    QVERIFY(ReadStoredDay(1).deleted);
    QCOMPARE(f.compDays.CompDayDate("95030002"), std::string());

    // "&Save" on a deleted record makes it active again, without the texts.
    Type(&dialog, 342, QStringLiteral("Somewhere else"));
    Click(&dialog, 156);
    QCOMPARE(Text(&dialog, 344), QString());
    const StoredDay day = ReadStoredDay(1);
    QVERIFY(!day.deleted);
    QCOMPARE(day.entry.facility, std::string("Bowlingtreff"));
    QVERIFY(!ReadStoredDay(0).deleted);
    QCOMPARE(f.compDays.CompDayDate("95030002"), std::string("12.03.1995"));
  }

  // A deleted record is shown as it is when stepping onto it.
  void steppingOntoADeletedRecordShowsTheNote() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995");
    f.AddCompDay("95030002", "12.03.1995");
    f.compDays.OpenForWrite();
    f.compDays.DeleteRecord(0);
    f.compDays.Close();
    CompDayBrowserDialog dialog(f.compDays, f.services);
    dialog.show();
    QCOMPARE(Text(&dialog, 344), QStringLiteral("*** Deleted ***"));
    Click(&dialog, 154);
    QCOMPARE(Text(&dialog, 344), QString());
    Click(&dialog, 155);
    QCOMPARE(Text(&dialog, 340), QStringLiteral("95030001"));
    QCOMPARE(Text(&dialog, 344), QStringLiteral("*** Deleted ***"));
  }

  // Ok checks the fields but saves nothing.
  void okChecksButDoesNotSave() {
    CommandFixture f;
    f.AddCompDay("95030001", "05.03.1995", "Kegelhalle", "1");
    f.runner.Then([&](QDialog& dialog) {
      Control<QLineEdit>(&dialog, 343)->clear();
      Click(&dialog, 1);
      QCOMPARE(f.services.beeps, 1);
      QVERIFY(dialog.isVisible());
      Type(&dialog, 342, QStringLiteral("Bowlingtreff"));
      Type(&dialog, 343, QStringLiteral("2"));
      Click(&dialog, 1);
    });
    EditCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(ReadStoredDay(0).entry.facility, std::string("Kegelhalle"));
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
