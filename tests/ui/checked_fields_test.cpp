#include <QtTest>

#include "core/temp_dir.h"
#include "dialogs/checked_fields.h"
#include "fake_services.h"

namespace kelvaro {

using testing::FakeServices;
using testing::FixedToday;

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
    for (const QString& typed : {QStringLiteral("\u0141"), QStringLiteral("ukasz \u00e9\u20ac")}) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
      QApplication::sendEvent(&field, &key);
    }
    QCOMPARE(field.text(), QStringLiteral("ukasz \u00e9\u20ac"));
    field.insert(QStringLiteral("W\u00f3jcik \u0160e\u0107"));
    QCOMPARE(field.text(), QStringLiteral("ukasz \u00e9\u20ac"));
    field.insert(QStringLiteral(" W\u00f3jcik"));
    QCOMPARE(field.text(), QStringLiteral("ukasz \u00e9\u20ac W\u00f3jcik"));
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
    QVERIFY(field.CanClose());
  }

  void numberFieldAcceptsNumbersNotBelowZero() {
    NumberField field;
    const std::pair<const char*, bool> cases[] = {{"0", true}, {"-0.5", false}, {"12 ", false}, {"1e2", true}, {"", false}};
    for (const auto& [text, accepted] : cases) {
      field.setText(QString::fromLatin1(text));
      QVERIFY2(field.CanClose() == accepted, text);
    }
  }

  // The first refusal beeps once and stops: the date after it is not rewritten.
  void closeProtocolStopsAtTheFirstRefusal() {
    FakeServices services;
    RequiredTextField name;
    DateField born;
    born.setText(QStringLiteral("3.4.60"));
    QVERIFY(!FieldsCanClose({&name, &born}, services));
    QCOMPARE(services.beeps, 1);
    QCOMPARE(born.text(), QStringLiteral("3.4.60"));

    name.setText(QStringLiteral("Berger"));
    QVERIFY(FieldsCanClose({&name, &born}, services));
    QCOMPARE(services.beeps, 1);
    QCOMPARE(born.text(), QStringLiteral("03.04.1960"));
  }

  void closeProtocolChecksInTheGivenOrder() {
    FakeServices services;
    DateField first;
    DateField second;
    first.setText(QStringLiteral("1.2"));
    second.setText(QStringLiteral("1.2.95"));
    QVERIFY(!FieldsCanClose({&first, &second}, services));
    QCOMPARE(first.text(), QStringLiteral("01.00.2"));
    QCOMPARE(second.text(), QStringLiteral("1.2.95"));
    QCOMPARE(services.beeps, 1);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::CheckedFieldsTest)
#include "checked_fields_test.moc"
