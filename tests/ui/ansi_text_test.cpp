/*
 * Checks the conversion between Qt strings and single-byte Windows text in both directions, and
 * which characters count as storable.
 */
#include <QtTest>

#include "base/ansi_text.h"

namespace kelvaro {

class AnsiTextTest : public QObject {
  Q_OBJECT
 private slots:
  void everyByteSurvivesTheWayToAWidgetAndBack() {
    // The zero byte is not part of this round trip, though the storable count below includes it.
    for (int b = 1; b < 256; ++b) {
      const std::string byte(1, static_cast<char>(b));
      QCOMPARE(ToAnsi(FromAnsi(byte)), byte);
    }
  }
  void mapsTheWindowsCharacters() {
    QCOMPARE(FromAnsi("M\xFCller \x80"), QString::fromUtf8("Müller €"));
    // The smiley has no Windows-1252 byte and becomes a question mark. The literal is split
    // because \xF8 would otherwise take the b as a further hex digit.
    QCOMPARE(ToAnsi(QString::fromUtf8("Ærøskøbing – ☺")), std::string("\xC6r\xF8sk\xF8""bing \x96 ?"));
  }
  // Storable: the characters of Windows-1252 that code page 850 has too.
  void storesWhatBothCodePagesHold() {
    int storable = 0;
    for (int b = 0; b < 256; ++b) storable += IsStorable(FromAnsi(std::string(1, static_cast<char>(b))).front()) ? 1 : 0;
    QCOMPARE(storable, 256 - 31);
    for (const char* text : {"Ł", "☺", "Š", "€", "–", "“", "™"}) QVERIFY2(!IsStorable(QString::fromUtf8(text).front()), text);
    for (const char* text : {"a", "Æ", "ø", "ƒ", "é", "ß", "\u00A0"}) QVERIFY2(IsStorable(QString::fromUtf8(text).front()), text);
  }
};

}  // namespace kelvaro

QTEST_GUILESS_MAIN(kelvaro::AnsiTextTest)
#include "ansi_text_test.moc"
