#include <QDialog>
#include <QVBoxLayout>
#include <QtTest>

#include "core/temp_dir.h"
#include "dialog_driver.h"
#include "dialogs/qt/checked_fields.h"
#include "dialogs/qt/refusal_line.h"
#include "fake_services.h"

namespace kelvaro {

using testing::FakeServices;
using testing::FixedToday;
using testing::IsMarked;

namespace {

// A dialog's worth of checked fields with the refusal line above its buttons.
struct Fields {
  explicit Fields(Services& services) {
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* field : std::initializer_list<QWidget*>{name, born, day, refusals}) layout->addWidget(field);
    name->setProperty("missingText", QStringLiteral("The name is missing."));
    born->setProperty("dateOfBirth", true);
    refusals->Watch(services);
    dialog.show();
    if (!QTest::qWaitForWindowActive(&dialog)) qFatal("the fields did not show");
  }

  QDialog dialog;
  RequiredTextField* name = new RequiredTextField(&dialog);
  DateField* born = new DateField(&dialog);
  DateField* day = new DateField(&dialog);
  RefusalLine* refusals = new RefusalLine(&dialog);
};

}  // namespace

class CheckedFieldsTest : public QObject {
  Q_OBJECT

 private slots:
  void requiredTextNeedsOneCharacterBlanksIncluded() {
    RequiredTextField field;
    QVERIFY(!field.CanClose());
    field.setText(QStringLiteral(" "));
    QVERIFY(field.CanClose());
    QCOMPARE(field.text(), QStringLiteral(" "));
  }

  // The tables hold Windows-1252: a character beyond it is refused as it
  // is typed or pasted, so that nothing is stored as '?'.
  void aCharacterTheTablesCannotHoldIsRefused() {
    RequiredTextField field;
    for (const QString& typed : {QStringLiteral("\u0141"), QStringLiteral("ukasz \u00e9")}) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
      QApplication::sendEvent(&field, &key);
    }
    QCOMPARE(field.text(), QStringLiteral("ukasz \u00e9"));
    field.insert(QStringLiteral("W\u00f3jcik e\u0107"));
    QCOMPARE(field.text(), QStringLiteral("ukasz \u00e9"));
    field.insert(QStringLiteral(" W\u00f3jcik"));
    QCOMPARE(field.text(), QStringLiteral("ukasz \u00e9 W\u00f3jcik"));
  }

  void dateFieldShowsTheRewrittenDate() {
    FixedToday today("19940315");
    DateField field;
    field.setText(QStringLiteral("1.2."));
    QVERIFY(field.CanClose());
    QCOMPARE(field.text(), QStringLiteral("01.02.1994"));
    field.setText(QStringLiteral("x.2.95"));
    QVERIFY(!field.CanClose());
    QCOMPARE(field.text(), QStringLiteral("00.02.1995"));
  }

  void dateFieldTakesTenTypedCharacters() {
    DateField field;
    QTest::keyClicks(&field, QStringLiteral("24.12.19945"));
    QCOMPARE(field.text(), QStringLiteral("24.12.1994"));
  }

  // The rewritten text of a negative day is longer than what can be typed;
  // it is shown whole, and the limit comes back once it is shortened.
  void dateFieldShowsALongRewriteWhole() {
    DateField field;
    field.setText(QStringLiteral("-1.2.95"));
    QVERIFY(!field.CanClose());
    QCOMPARE(field.text(), QStringLiteral("65535.02.1995"));
    field.setCursorPosition(0);
    for (int i = 0; i < 3; ++i) QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.text(), QStringLiteral("35.02.1995"));
    QCOMPARE(field.maxLength(), 10);
    QVERIFY(!field.CanClose());
    QCOMPARE(field.Refusal(), QStringLiteral("The date 35.02.1995 does not exist."));
  }

  void numberFieldAcceptsNumbersNotBelowZero() {
    NumberField field;
    const std::pair<const char*, bool> cases[] = {{"0", true}, {"-0.5", false}, {"12 ", false}, {"1e2", true}, {"", false}};
    for (const auto& [text, accepted] : cases) {
      field.setText(QString::fromLatin1(text));
      QVERIFY2(field.CanClose() == accepted, text);
    }
  }

  // The first refusal beeps once, shows its reason and marks its field,
  // and stops: the date after it is not rewritten.
  void closeProtocolStopsAtTheFirstRefusal() {
    FakeServices services;
    Fields fields(services);
    fields.born->setText(QStringLiteral("3.4.60"));
    QVERIFY(!FieldsCanClose({fields.name, fields.born}, *fields.refusals));
    QCOMPARE(services.beeps, 1);
    QCOMPARE(fields.refusals->text(), QStringLiteral("The name is missing."));
    QVERIFY(IsMarked(fields.name));
    QCOMPARE(fields.born->text(), QStringLiteral("3.4.60"));

    fields.name->setText(QStringLiteral("Berger"));
    QVERIFY(FieldsCanClose({fields.name, fields.born}, *fields.refusals));
    QCOMPARE(services.beeps, 1);
    QCOMPARE(fields.born->text(), QStringLiteral("03.04.1960"));
  }

  void closeProtocolChecksInTheGivenOrder() {
    FakeServices services;
    Fields fields(services);
    fields.born->setText(QStringLiteral("1.2"));
    fields.day->setText(QStringLiteral("1.2.95"));
    QVERIFY(!FieldsCanClose({fields.born, fields.day}, *fields.refusals));
    QCOMPARE(fields.born->text(), QStringLiteral("01.00.2"));
    QCOMPARE(fields.day->text(), QStringLiteral("1.2.95"));
    QCOMPARE(fields.refusals->text(), QStringLiteral("1.2 is not a date of the form DD.MM.YYYY."));
    QCOMPARE(services.beeps, 1);
  }

  // The reason and the mark stay until the next edit anywhere in the dialog.
  void theNextEditClearsTheReason() {
    FakeServices services;
    Fields fields(services);
    fields.day->setText(QStringLiteral("31.2.1980"));
    QVERIFY(!FieldsCanClose({fields.name, fields.day}, *fields.refusals));
    fields.name->setText(QStringLiteral("Berger"));  // set by the program: no edit
    QCOMPARE(fields.refusals->text(), QStringLiteral("The name is missing."));
    QVERIFY(!FieldsCanClose({fields.name, fields.day}, *fields.refusals));
    QCOMPARE(fields.refusals->text(), QStringLiteral("The date 31.02.1980 does not exist."));
    QVERIFY(IsMarked(fields.day));
    QVERIFY(!IsMarked(fields.name));
    QCOMPARE(services.beeps, 2);
    fields.name->setFocus();
    QTest::keyClick(fields.name, Qt::Key_A);
    QCOMPARE(fields.refusals->text(), QString());
    QVERIFY(!IsMarked(fields.day));
  }

  // A competition day needs its date; a date of birth may stay empty, and
  // a two-digit year of one is never after today.
  void theTwoKindsOfDateField() {
    FixedToday today("20261224");
    FakeServices services;
    Fields fields(services);
    QVERIFY(fields.born->CanClose());
    QCOMPARE(fields.born->text(), QString());
    QVERIFY(!fields.day->CanClose());
    QCOMPARE(fields.day->Refusal(), QStringLiteral("The date is missing."));
    QCOMPARE(fields.day->text(), QString());
    for (DateField* field : {fields.born, fields.day}) field->setText(QStringLiteral("3.4.45"));
    QVERIFY(fields.born->CanClose());
    QVERIFY(fields.day->CanClose());
    QCOMPARE(fields.born->text(), QStringLiteral("03.04.1945"));
    QCOMPARE(fields.day->text(), QStringLiteral("03.04.2045"));
    fields.born->setText(QStringLiteral("25.12.2026"));
    QVERIFY(!fields.born->CanClose());
    QCOMPARE(fields.born->Refusal(), QStringLiteral("The date of birth 25.12.2026 is after today."));
  }

  void numberFieldsSayWhy() {
    NumberField field;
    field.setProperty("missingText", QStringLiteral("The left margin is missing."));
    QVERIFY(!field.CanClose());
    QCOMPARE(field.Refusal(), QStringLiteral("The left margin is missing."));
    field.setText(QStringLiteral("-5"));
    QVERIFY(!field.CanClose());
    QCOMPARE(field.Refusal(), QStringLiteral("-5 is not a number of 0 or more."));
  }

  // Code page 850 lacks the euro sign, the typographic quotes and dashes
  // and S and Z with caron: other readers would show box-drawing
  // characters. Typed or pasted, they are refused with the reason, as a
  // character beyond Windows-1252 is.
  void aCharacterOtherReadersCannotReadIsRefusedWithItsReason() {
    FakeServices services;
    Fields fields(services);
    fields.name->setFocus();
    QTest::keyClicks(fields.name, QStringLiteral("imek"));
    fields.name->setCursorPosition(0);
    for (const QString& typed : {QStringLiteral("\u0160"), QStringLiteral("\u20ac"), QStringLiteral("\u2013")}) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
      QApplication::sendEvent(fields.name, &key);
      QCOMPARE(fields.name->text(), QStringLiteral("imek"));
      QCOMPARE(fields.refusals->text(), typed + QStringLiteral(" cannot be stored."));
      QVERIFY(IsMarked(fields.name));
    }
    QCOMPARE(services.beeps, 3);
    fields.name->insert(QStringLiteral("\u0141"));
    QCOMPARE(fields.refusals->text(), QStringLiteral("\u0141 cannot be stored."));
    QTest::keyClicks(fields.name, QStringLiteral("S"));
    QCOMPARE(fields.name->text(), QStringLiteral("Simek"));
    QCOMPARE(fields.refusals->text(), QString());
    QVERIFY(!IsMarked(fields.name));
  }

  // A stored name that holds such a character is shown as it is, and
  // stays when the user edits the rest of it.
  void aStoredTextKeepsWhatItHolds() {
    FakeServices services;
    Fields fields(services);
    fields.name->setText(QStringLiteral("\u0160imek \u2013 \u0160"));
    QCOMPARE(fields.name->text(), QStringLiteral("\u0160imek \u2013 \u0160"));
    fields.name->setFocus();
    fields.name->end(false);
    QTest::keyClick(fields.name, Qt::Key_Backspace);
    QTest::keyClicks(fields.name, QStringLiteral("jr"));
    QCOMPARE(fields.name->text(), QStringLiteral("\u0160imek \u2013 jr"));
    // What it held may come back, but no more of it.
    fields.name->insert(QStringLiteral("\u0160"));
    QCOMPARE(fields.name->text(), QStringLiteral("\u0160imek \u2013 jr\u0160"));
    fields.name->insert(QStringLiteral("\u0160"));
    QCOMPARE(fields.name->text(), QStringLiteral("\u0160imek \u2013 jr\u0160"));
    QCOMPARE(services.beeps, 1);
    QVERIFY(FieldsCanClose({fields.name}, *fields.refusals));
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::CheckedFieldsTest)
#include "checked_fields_test.moc"
