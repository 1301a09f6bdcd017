#include <QGroupBox>
#include <QtTest>

#include "print/page_format_dialog.h"
#include "print/print_commands.h"
#include "print/select_printer_dialog.h"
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
    QCOMPARE(Lines(&dialog, 490), (QStringList{"Color Laser", "Office", "PDF"}));
    QCOMPARE(SelectedRows(&dialog, 490), QList<int>{0});
    QCOMPARE(dialog.SelectedPrinter(), QString("Color Laser"));
    QCOMPARE(TabOrder(&dialog, 490), (std::vector<int>{490, 1, 2}));
  }

  void theEntryTheUserSelectsIsTheChoice() {
    SelectPrinterDialog dialog({"PDF", "Office"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = Control<QListWidget>(&dialog, 490);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(dialog.SelectedPrinter(), QString("PDF"));
    QVERIFY(dialog.isVisible());
  }

  void aDoubleClickChoosesTheEntry() {
    SelectPrinterDialog dialog({"PDF", "Office"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = Control<QListWidget>(&dialog, 490);
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.SelectedPrinter(), QString("PDF"));
  }

  void withoutPrintersOkChoosesTheNoPrinterEntry() {
    CommandFixture f;
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Lines(&dialog, 490), QStringList{"no printer installed"});
      Click(&dialog, 1);
    });
    SelectPrinterCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.settings.printer, std::string("no printer installed"));
  }

  void cancelKeepsThePrinter() {
    CommandFixture f;
    f.settings.printer = "Office";
    f.runner.Then([](QDialog& dialog) { Click(&dialog, 2); });
    SelectPrinterCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.settings.printer, std::string("Office"));
  }

  void pageFormatShowsTheCurrentValuesInItsFields() {
    FakeServices services;
    PageFormatDialog dialog(services);
    dialog.setFormat(PageFormat{100, 200, 200, 2100, 2950});
    QCOMPARE(dialog.windowTitle(), QString("Pageformat"));
    QCOMPARE(TabOrder(&dialog, 500), (std::vector<int>{500, 501, 502, 503, 504, 1, 2}));
    const QStringList expected{"100", "200", "200", "2100", "2950"};
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(Text(&dialog, 500 + i), expected[i]);
      QCOMPARE(Control<QLineEdit>(&dialog, 500 + i)->maxLength(), 4);
    }
    QStringList headings;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) headings << group->title();
    QCOMPARE(headings, (QStringList{"Limits     in 0.1 mm", "Pagedimensions"}));
  }

  void okStoresTheTypedValues() {
    CommandFixture f;
    f.runner.Then([](QDialog& dialog) {
      Type(&dialog, 500, "0150");
      Type(&dialog, 502, "0");
      Type(&dialog, 504, "12345");  // the field takes four characters
      QCOMPARE(Text(&dialog, 504), QString("1234"));
      Click(&dialog, 1);
    });
    PageFormatCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.settings.up, 150);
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
    f.settings.length = 12000;
    f.settings.left = -5;
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, 504), QString("12000"));
      QCOMPARE(Text(&dialog, 502), QString("-5"));
      Type(&dialog, 500, "150");
      Click(&dialog, 1);
    });
    PageFormatCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.services.beeps, 0);
    QCOMPARE(PageFormatOf(f.settings), (PageFormat{150, 200, -5, 2100, 12000}));
  }

  // Once edited, a long value is checked as anything typed: a changed digit
  // leaves it at five characters, which Ok refuses; shortened to four it
  // takes no fifth.
  void anEditedLongValueIsCheckedAsTyped() {
    CommandFixture f;
    f.settings.length = 12000;
    f.runner.Then([&](QDialog& dialog) {
      auto* length = Control<QLineEdit>(&dialog, 504);
      length->setFocus(Qt::MouseFocusReason);
      length->setSelection(4, 1);
      QTest::keyClicks(length, "5");
      QCOMPARE(length->text(), QString("12005"));
      Click(&dialog, 1);
      QVERIFY(dialog.isVisible());
      QCOMPARE(f.services.beeps, 1);
      QTest::keyClick(length, Qt::Key_Backspace);
      QTest::keyClicks(length, "7");
      QCOMPARE(length->text(), QString("1200"));
      Type(&dialog, 504, "29500");
      QCOMPARE(length->text(), QString("2950"));
      Click(&dialog, 1);
    });
    PageFormatCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.settings.length, 2950);
  }

  void aFieldWithoutANumberKeepsTheDialogOpen_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty down") << 501 << "";
    QTest::newRow("letters in width") << 503 << "abc";
    QTest::newRow("negative left") << 502 << "-5";
  }
  void aFieldWithoutANumberKeepsTheDialogOpen() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    CommandFixture f;
    f.runner.Then([&](QDialog& dialog) {
      Type(&dialog, 500, "150");
      Type(&dialog, field, typed);
      Click(&dialog, 1);
      QVERIFY(dialog.isVisible());
      QCOMPARE(f.services.beeps, 1);
      Click(&dialog, 2);
    });
    PageFormatCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(PageFormatOf(f.settings), PageFormatOf(Settings{}));
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::PrintDialogsTest)
#include "print_dialogs_test.moc"
