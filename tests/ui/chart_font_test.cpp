/*
 * Checks where the face of the charts comes from: a font file in one of the given folders, a
 * system sans font in its place, or nothing, which the user is told. A ChartFont changes font
 * settings of the whole application while it lives. Two tests therefore keep it in an inner scope,
 * measure the face inside, and check after the scope that no substitute is left.
 */
#include <QtTest>

#include <QFontDatabase>
#include <QFontInfo>

#include "fake_services.h"
#include "paint/font.h"
#include "shell/chart_font.h"
#include "work_dir.h"

namespace kelvaro {

using testing::FakeServices;
using testing::WorkDir;
using testing::WriteAll;

namespace {

// A font file that FreeType reads, under the name the program looks for.
constexpr const char* kSomeFont = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";
// The family name stored in the file above; the two have to be changed together.
constexpr const char* kSomeFontFamily = "Liberation Serif";

// QFontInfo gives the family that Qt really uses for the face, after any substitution, and not the
// name asked for.
QString ChartFamily() { return QFontInfo(QFont(ChartFont::kFace)).family(); }

// The cell height in pixels of the charts' face asked for at this height.
double ChartCellHeight(int height = 20) {
  QImage image(10, 10, QImage::Format_RGB32);
  const QFontMetricsF metrics(QtFont(MakeFont(400, height, false, false, ChartFont::kFace), height, image), &image);
  return metrics.ascent() + metrics.descent();
}

}  // namespace

class ChartFontTest : public QObject {
  Q_OBJECT
 private slots:
  // If this fails, Qt Test runs none of the test functions, since they copy this file or measure
  // fonts on the same machine.
  void initTestCase() { QVERIFY(QFile::exists(kSomeFont)); }

  void aFontFileIsRegisteredAndGivenBackAtTheEnd_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("folder");  // of the two looked at
    QTest::newRow("beside the program") << "BORTE.FON" << 0;
    QTest::newRow("in the working directory") << "BORTE.FON" << 1;
    // The lower-case name must be found too where the file system tells capitals from small
    // letters.
    QTest::newRow("from a DOS disk") << "borte.fon" << 1;
  }
  void aFontFileIsRegisteredAndGivenBackAtTheEnd() {
    QFETCH(QString, name);
    QFETCH(int, folder);
    WorkDir dir;
    // The order gives the folder column its meaning: 0 is the program's folder, 1 the working
    // directory.
    const QStringList folders = {dir.FilePath("program"), dir.FilePath("work")};
    for (const QString& f : folders) QVERIFY(QDir().mkdir(f));
    QVERIFY(QFile::copy(kSomeFont, QDir(folders[folder]).filePath(name)));
    FakeServices services;
    {
      ChartFont font(services, nullptr, folders);
      QCOMPARE(font.From(), ChartFont::Source::File);
      QCOMPARE(ChartFamily(), QString(kSomeFontFamily));
      QVERIFY(QFontDatabase::families().contains(kSomeFontFamily));
      QVERIFY(qAbs(ChartCellHeight() - 20) <= 1);  // the file's own face fills the asked cell
    }
    QVERIFY(QFont::substitutes(ChartFont::kFace).isEmpty());
    QVERIFY(services.messages.empty());
  }

  void withoutAFontFileTheFaceIsASystemSansFont_data() {
    QTest::addColumn<QByteArray>("file");  // empty: none
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("a file no one can read") << QByteArray("MZ this is no font");
  }
  void withoutAFontFileTheFaceIsASystemSansFont() {
    QFETCH(QByteArray, file);
    WorkDir dir;
    if (!file.isEmpty()) WriteAll(dir.FilePath("BORTE.FON"), file);
    FakeServices services;
    {
      ChartFont font(services, nullptr, {dir.Path()});
      // A file that is present but unreadable ends in the same fallback as no file, and without a
      // message.
      QCOMPARE(font.From(), ChartFont::Source::Fallback);
      QCOMPARE(QFont::substitutes(ChartFont::kFace).join(',').toLower(), QString("dejavu sans"));
      QCOMPARE(ChartFamily(), QString("DejaVu Sans"));
      // The stand-in is capped where the bitmap face had no taller cells.
      QVERIFY(qAbs(ChartCellHeight(20) - ChartFont::kFallbackCellLimit) <= 1);
      // A height of 11 comes out as asked, within a pixel, while the 20 above was cut to the
      // limit.
      QVERIFY(qAbs(ChartCellHeight(11) - 11) <= 1);
    }
    // The cap goes with the object: 20 gives about 20 again.
    QVERIFY(qAbs(ChartCellHeight() - 20) <= 1);
    QVERIFY(QFont::substitutes(ChartFont::kFace).isEmpty());
    QVERIFY(services.messages.empty());
  }

  void withNeitherTheUserIsTold() {
    WorkDir dir;
    FakeServices services;
    // A family that is not installed is passed as the fallback, so that both sources fail even
    // where the usual one exists.
    ChartFont font(services, nullptr, {dir.Path()}, "No Such Family At All");
    QCOMPARE(font.From(), ChartFont::Source::Missing);
    QCOMPARE(services.messages.size(), std::size_t{1});
    const auto& shown = services.messages.front();
    QCOMPARE(shown.text, QString("Font <BORTE.FON> not found"));
    QCOMPARE(shown.caption, QString("Kelvaro"));
    QCOMPARE(shown.icon, Services::Icon::Stop);
    QCOMPARE(shown.buttons, Services::Buttons::Ok);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::ChartFontTest)
#include "chart_font_test.moc"
