/*
 * Exercises the printer choice and page format dialogs in two ways. Some tests build a dialog
 * directly and read or click its controls; the others run the whole command with the context,
 * settings and runner of a CommandFixture. For a command, the reaction to its dialog is handed to
 * f.runner.Then before the command starts, and AllPlayed is checked afterwards. The outcome is
 * then read from f.settings, with f.services.beeps telling whether Ok refused the input.
 */
#include <QGroupBox>
#include <QtTest>

#include "print/qt/page_format_dialog.h"
#include "print/qt/page_format_dialog_controls.h"
#include "print/qt/print_commands.h"
#include "print/qt/select_printer_dialog.h"
#include "print/qt/select_printer_dialog_controls.h"
#include "ui/command_fixture.h"
#include "ui/dialog_driver.h"

// No printer is reachable here (CUPS_SERVER names a server that does not
// exist); the CUPS test runs the printer choice over real queues.

namespace kelvaro {

using namespace testing;

class PrintDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void selectPrinterShowsThePrintersSortedWithTheFirstSelected() {
    SelectPrinterDialog dialog({"PDF", "Office", "Color Laser"});
    QCOMPARE(dialog.windowTitle(), QString("Select Printer"));
    QVERIFY(dialog.findChild<QLabel*>()->text() == "Available Printers");
    // The names go in unsorted, so row 0 is "Color Laser" and not "PDF", the first name passed.
    QCOMPARE(Lines(&dialog, select_printer_dialog::kList), (QStringList{"Color Laser", "Office", "PDF"}));
    QCOMPARE(SelectedRows(&dialog, select_printer_dialog::kList), QList<int>{0});
    QCOMPARE(dialog.SelectedPrinter(), QString("Color Laser"));
    QCOMPARE(TabOrder(&dialog, select_printer_dialog::kList),
             (std::vector<int>{select_printer_dialog::kList, kOk, kCancel}));
  }

  void theEntryTheUserSelectsIsTheChoice() {
    SelectPrinterDialog dialog({"PDF", "Office"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Rows count in the sorted list: "Office" is row 0 and "PDF" row 1, the reverse of the order
    // passed in. A single click only selects, so the dialog has to stay open.
    ClickLine(&dialog, select_printer_dialog::kList, 1);
    QCOMPARE(dialog.SelectedPrinter(), QString("PDF"));
    QVERIFY(dialog.isVisible());
  }

  void aDoubleClickChoosesTheEntry() {
    SelectPrinterDialog dialog({"PDF", "Office"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    DoubleClickLine(&dialog, select_printer_dialog::kList, 1);
    // The double click alone both selects the row and accepts the dialog; Ok is not clicked.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.SelectedPrinter(), QString("PDF"));
  }

  void withoutPrintersOkChoosesTheNoPrinterEntry() {
    CommandFixture f;
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Lines(&dialog, select_printer_dialog::kList), QStringList{"no printer installed"});
      Click(&dialog, kOk);
    });
    SelectPrinterCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    // The placeholder line is stored as if it were a printer's name.
    QCOMPARE(f.settings.printer, std::string("no printer installed"));
  }

  void cancelKeepsThePrinter() {
    CommandFixture f;
    // Differs from "no printer installed", the entry the list offers here, so a Cancel that stored
    // the selection would be noticed.
    f.settings.printer = "Office";
    f.runner.Then([](QDialog& dialog) { Click(&dialog, kCancel); });
    SelectPrinterCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.settings.printer, std::string("Office"));
  }

  void pageFormatShowsTheCurrentValuesInItsFields() {
    using namespace page_format_dialog;
    FakeServices services;
    PageFormatDialog dialog(services);
    // The values stand in the order up, down, left, width, length, the same order as the fields.
    dialog.SetFormat(PageFormat{100, 200, 200, 2100, 2950});
    QCOMPARE(dialog.windowTitle(), QString("Pageformat"));
    QCOMPARE(TabOrder(&dialog, kUp), (std::vector<int>{kUp, kDown, kLeft, kWidth, kLength, kOk, kCancel}));
    const QStringList expected{"100", "200", "200", "2100", "2950"};
    // Relies on the ids from kUp to kUp + 4 being consecutive and in the order of the expected
    // texts. The limit of four characters makes 9999 the largest number that can be typed.
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(Text(&dialog, kUp + i), expected[i]);
      QCOMPARE(Control<QLineEdit>(&dialog, kUp + i)->maxLength(), 4);
    }
    // The titles are compared in the order findChildren returns them, so the order of the group
    // boxes matters as well.
    QStringList headings;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) headings << group->title();
    QCOMPARE(headings, (QStringList{"Limits     in 0.1 mm", "Pagedimensions"}));
  }

  void okStoresTheTypedValues() {
    CommandFixture f;
    f.runner.Then([](QDialog& dialog) {
      // The leading zero must not change the base: "0150" is stored as 150, not as the octal 104.
      Type(&dialog, page_format_dialog::kUp, "0150");
      Type(&dialog, page_format_dialog::kLeft, "0");
      Type(&dialog, page_format_dialog::kLength, "12345");  // the field takes four characters
      QCOMPARE(Text(&dialog, page_format_dialog::kLength), QString("1234"));
      Click(&dialog, kOk);
    });
    PageFormatCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.settings.up, 150);
    // Down and width were not typed into, so they keep the values a fresh Settings has.
    QCOMPARE(f.settings.down, 200);
    QCOMPARE(f.settings.left, 0);
    QCOMPARE(f.settings.width, 2100);
    QCOMPARE(f.settings.length, 1234);
    QCOMPARE(f.services.beeps, 0);
  }

  // A value written into the settings file by hand may be longer than the
  // four characters a field takes, or below 0.
  void valuesTheUserDidNotTouchAreKeptExactly() {
    CommandFixture f;
    // Both values are ones that typing could not produce: 12000 has five characters, and a typed
    // -5 is refused by Ok.
    f.settings.length = 12000;
    f.settings.left = -5;
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, page_format_dialog::kLength), QString("12000"));
      QCOMPARE(Text(&dialog, page_format_dialog::kLeft), QString("-5"));
      Type(&dialog, page_format_dialog::kUp, "150");
      Click(&dialog, kOk);
    });
    PageFormatCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.services.beeps, 0);
    // Only up has changed, which shows that Ok did store; -5 and 12000 come through neither cut
    // nor refused.
    QCOMPARE(PageFormatOf(f.settings), (PageFormat{150, 200, -5, 2100, 12000}));
  }

  // Once edited, a long value is checked as anything typed: a changed digit
  // leaves it at five characters, which Ok refuses; shortened to four it
  // takes no fifth.
  void anEditedLongValueIsCheckedAsTyped() {
    CommandFixture f;
    f.settings.length = 12000;
    f.runner.Then([&](QDialog& dialog) {
      auto* length = Control<QLineEdit>(&dialog, page_format_dialog::kLength);
      length->setFocus(Qt::MouseFocusReason);
      // Selects one character from position 4, the last 0 of "12000", so that the typed 5 replaces
      // it and the length stays at five.
      length->setSelection(4, 1);
      QTest::keyClicks(length, "5");
      QCOMPARE(length->text(), QString("12005"));
      Click(&dialog, kOk);
      QVERIFY(dialog.isVisible());
      QCOMPARE(f.services.beeps, 1);
      // Backspace removes the 5 and leaves "1200". From here the limit of four applies again, so
      // the 7 finds no room.
      QTest::keyClick(length, Qt::Key_Backspace);
      QTest::keyClicks(length, "7");
      QCOMPARE(length->text(), QString("1200"));
      Type(&dialog, page_format_dialog::kLength, "29500");
      QCOMPARE(length->text(), QString("2950"));
      Click(&dialog, kOk);
    });
    PageFormatCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.settings.length, 2950);
  }

  // Qt Test calls this before the test of the same name and runs that test once for each row.
  void aFieldWithoutANumberKeepsTheDialogOpen_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty down") << page_format_dialog::kDown << "";
    QTest::newRow("letters in width") << page_format_dialog::kWidth << "abc";
    // A typed -5 is refused, while an untouched -5 from the settings is kept, as the test above on
    // untouched values shows.
    QTest::newRow("negative left") << page_format_dialog::kLeft << "-5";
  }
  void aFieldWithoutANumberKeepsTheDialogOpen() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    CommandFixture f;
    f.runner.Then([&](QDialog& dialog) {
      // A valid change made before the bad one: if Ok stored field by field, this 150 would reach
      // the settings although the dialog refused.
      Type(&dialog, page_format_dialog::kUp, "150");
      Type(&dialog, field, typed);
      Click(&dialog, kOk);
      QVERIFY(dialog.isVisible());
      QCOMPARE(f.services.beeps, 1);
      Click(&dialog, kCancel);
    });
    PageFormatCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    // Compares the whole format with that of a fresh Settings, so neither the valid 150 nor the
    // bad field may have left a trace.
    QCOMPARE(PageFormatOf(f.settings), PageFormatOf(Settings{}));
  }
};

}  // namespace kelvaro

// Supplies main() with the QApplication the widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(kelvaro::PrintDialogsTest)
#include "print_dialogs_test.moc"
