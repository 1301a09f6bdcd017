/*
 * Checks that LoadSettings and SaveSettings keep the program's settings in one section of a text
 * file, with defaults for what is absent or unusable. A test makes a WorkDir first, then either
 * writes the section by hand and loads it, or saves a Settings value and reads the raw lines back.
 * Working on the raw text keeps a mistake made alike in loading and saving from cancelling itself
 * out.
 */
#include <QtTest>

#include "base/settings_file.h"
#include "work_dir.h"

namespace kelvaro {

using testing::ReadAll;
using testing::SettingsFileName;
using testing::WorkDir;
using testing::WriteAll;

namespace {

// The lines of the section as the file holds them.
QStringList SectionLines() {
  // The result runs from the line after the header to the end of the file, without empty lines. If
  // the header is absent, indexOf gives -1 and the list is empty.
  const QStringList lines = QString::fromUtf8(ReadAll(SettingsFileName())).split('\n', Qt::SkipEmptyParts);
  const qsizetype start = lines.indexOf("[KV11]");
  return start < 0 ? QStringList() : lines.mid(start + 1);
}

// Creates the directory first, since nothing has been saved there yet. Whatever the file held
// before is not kept for the test, so the lines must hold all the keys it relies on.
void WriteSection(const QByteArray& lines) {
  QDir().mkpath(QFileInfo(SettingsFileName()).path());
  WriteAll(SettingsFileName(), "[KV11]\n" + lines);
}

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT
 private slots:
  void aFirstRunHasTheDefaults() {
    WorkDir dir;
    QCOMPARE(LoadSettings(), Settings{});
    // The values are also spelled out one by one, because the comparison above would still hold if
    // a default in Settings were changed.
    const Settings defaults = LoadSettings();
    QCOMPARE(defaults.up, 100);
    QCOMPARE(defaults.down, 200);
    QCOMPARE(defaults.left, 200);
    QCOMPARE(defaults.length, 2950);
    QCOMPARE(defaults.width, 2100);
    QCOMPARE(defaults.hatching, 1);
    QCOMPARE(defaults.statistics, 0);
    QCOMPARE(defaults.printer, std::string("not yet installed"));
  }

  void savingWritesAllEightKeysAsPlainText() {
    WorkDir dir;
    SaveSettings(Settings{});
    QStringList lines = SectionLines();
    // Sorted so that the test does not depend on the order in which the keys are written.
    lines.sort();
    QCOMPARE(lines, QStringList({"Down=200", "Hatching=1", "Left=200", "Length=2950", "Printer=not yet installed",
                                 "Statistics=0", "Up=100", "Width=2100"}));
  }

  void whatWasSavedIsReadBack() {
    WorkDir dir;
    Settings changed;
    // The values lie where a conversion could go wrong: a negative number, zero and 32767, the
    // highest a signed 16-bit number can hold.
    changed.up = -15;
    changed.down = 0;
    changed.left = 32767;
    changed.length = 2970;
    changed.width = 2000;
    changed.hatching = 0;
    changed.statistics = 1;
    // The name holds characters that a key=value line could trip over: a comma, an apostrophe,
    // quotes, an equals sign and a byte beyond ASCII.
    changed.printer = "HP LaserJet, M\xFCller's \"office\" = 2";
    SaveSettings(changed);
    QCOMPARE(LoadSettings(), changed);
    QVERIFY(SectionLines().contains("Up=-15"));
  }

  void keysOfAnotherRunAreRead() {
    WorkDir dir;
    WriteSection("Up=120\nDown=180\nLeft=250\nLength=2970\nWidth=2100\nHatching=0\nStatistics=1\nPrinter=Laser\n");
    const Settings read = LoadSettings();
    QCOMPARE(read.up, 120);
    QCOMPARE(read.down, 180);
    QCOMPARE(read.left, 250);
    QCOMPARE(read.length, 2970);
    QCOMPARE(read.hatching, 0);
    QCOMPARE(read.statistics, 1);
    QCOMPARE(read.printer, std::string("Laser"));
  }

  void aValueThatIsNoNumberOfTheRangeGivesTheDefault_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("text") << QByteArray("wide");
    QTest::newRow("fraction") << QByteArray("12.5");
    // The last two rows are each one step outside the signed 16-bit range of -32768 to 32767.
    QTest::newRow("above 16 bits") << QByteArray("32768");
    QTest::newRow("below 16 bits") << QByteArray("-32769");
  }
  void aValueThatIsNoNumberOfTheRangeGivesTheDefault() {
    QFETCH(QByteArray, value);
    WorkDir dir;
    // Width is valid and differs from its default of 2100, so reading 2000 shows that a bad value
    // affects its own key alone.
    WriteSection("Up=" + value + "\nWidth=2000\n");
    const Settings read = LoadSettings();
    QCOMPARE(read.up, 100);
    QCOMPARE(read.width, 2000);
  }

  void aLongPrinterNameIsCutTo99OnReadingAndWriting() {
    WorkDir dir;
    // The name has 120 characters. Cut to 99 it keeps the 60 P and 39 of the Q, so the two letters
    // show that the end is dropped.
    const QByteArray longName = QByteArray("P").repeated(60) + QByteArray("Q").repeated(60);
    WriteSection("Printer=" + longName + "\n");
    Settings read = LoadSettings();
    QCOMPARE(read.printer, longName.left(99).toStdString());
    SaveSettings(read);
    QVERIFY(SectionLines().contains("Printer=" + QString::fromLatin1(longName.left(99))));

    // Set directly, this name has not been shortened by loading, so the cut must come from
    // SaveSettings.
    read.printer = std::string(150, 'x');
    SaveSettings(read);
    QVERIFY(SectionLines().contains("Printer=" + QString(99, 'x')));
  }
};

}  // namespace kelvaro

// The settings need no widgets, so this main function does without a GUI application.
QTEST_GUILESS_MAIN(kelvaro::SettingsFileTest)
#include "settings_file_test.moc"
