#include <QtTest>

#include "app/ansi_text.h"

namespace kelvaro {

class AnsiTextTest : public QObject {
  Q_OBJECT
 private slots:
  void everyByteSurvivesTheWayToAWidgetAndBack() {
    for (int b = 1; b < 256; ++b) {
      const std::string byte(1, static_cast<char>(b));
      QCOMPARE(ToAnsi(FromAnsi(byte)), byte);
    }
  }
  void mapsTheWindowsCharacters() {
    QCOMPARE(FromAnsi("M\xFCller \x80"), QString::fromUtf8("Müller €"));
    QCOMPARE(ToAnsi(QString::fromUtf8("Ærøskøbing – ☺")), std::string("\xC6r\xF8sk\xF8""bing \x96 ?"));
  }
  void fitsWhatWindows1252Holds() {
    for (int b = 1; b < 256; ++b) QVERIFY(FitsAnsi(FromAnsi(std::string(1, static_cast<char>(b)))));
    QVERIFY(FitsAnsi(QString()));
    QVERIFY(!FitsAnsi(QString::fromUtf8("Łukasz")));
    QVERIFY(!FitsAnsi(QString::fromUtf8("Ærøskøbing ☺")));
  }
};

}  // namespace kelvaro

QTEST_GUILESS_MAIN(kelvaro::AnsiTextTest)
#include "ansi_text_test.moc"
