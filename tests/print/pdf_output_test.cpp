/*
 * Runs print jobs through WriteJobToPdf into a temporary folder and reads the files back as page
 * counts, text, sheet sizes and rendered pixels. A DocumentJob prints ready-made pages, while a
 * ScriptedJob hands its callback the PrintContext, so a test can end pages or print ranges itself.
 * RecordingProgress goes in where the order of showing, drawing and closing matters. Further tests
 * cover files that cannot be written and the file names made from job titles.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "core/file_faults.h"
#include "paint/device_context.h"
#include "pdf_tools.h"
#include "print/gui/document_job.h"
#include "print/gui/item_drawing.h"
#include "print/gui/pdf_output.h"
#include "print/gui/print_context.h"
#include "print/gui/print_progress.h"
#include "scripted_job.h"
#include "test_page.h"
#include "ui/work_dir.h"

namespace kelvaro {

using testing::LongestDarkRun;
using testing::PdfPageCount;
using testing::PdfPageSizeMm;
using testing::PdfText;
using testing::ReadAll;
using testing::RenderPdfPage;
using testing::ScriptedJob;
using testing::TestPages;

namespace {

// Writes "page n" in the top left corner.
void DrawNumberedPage(DeviceContext& dc, int page) {
  // The point lies 20 mm from the left and top, and the number in the text lets PdfText tell which
  // page landed where in the file.
  DrawPrintItem(dc, PrintItem::Make(200, 200, 43, 0, 0, "Courier New", "page " + std::to_string(page)));
}

// Records what the job's progress display was told, and whether it showed
// while the pages were drawn.
class RecordingProgress : public PrintProgress {
 public:
  void Show(const ProgressTexts& texts) override {
    shown = texts;
    events << "show";
  }
  // Kept as "done/total", so the second of three pages reads "2/3" in the same list as "show" and
  // "close", and one comparison checks both counts and order.
  void PageDrawn(std::int32_t done, std::int32_t total) override { events << QString("%1/%2").arg(done).arg(total); }
  void Close() override { events << "close"; }

  ProgressTexts shown;
  QStringList events;
};

bool NearMm(double measured, double mm) { return std::abs(measured - mm) < 0.5; }

}  // namespace

// Each test that writes a file makes its own temporary folder, so none depends on what another
// left there.
class PdfOutputTest : public QObject {
  Q_OBJECT
 private slots:
  void everyPageOfADocumentGoesIntoTheFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath("three.pdf");
    DocumentJob job("Report : 95030002", PrinterDevice{}, TestPages(3));
    QVERIFY(WriteJobToPdf(job, file, PageFormat{}));
    QCOMPARE(PdfPageCount(file), 3);
    for (int page = 1; page <= 3; ++page) {
      const QString text = PdfText(file, page);
      QVERIFY2(text.contains(QString("Kelvaro test page %1").arg(page)), qPrintable(text));
      QVERIFY2(text.contains("right aligned") && text.contains("centred"), qPrintable(text));
    }
    QCOMPARE(testing::PdfInfo(file, "Title"), QString("Report : 95030002"));
    QCOMPARE(testing::PdfInfo(file, "Creator"), QString("Kelvaro 1.1"));
  }

  // The document has no pages at all, yet the run still ends the page it began with, so the file
  // has one blank page rather than none.
  void aJobThatDrawsNothingStillEjectsOneEmptyPage() {
    QTemporaryDir dir;
    const QString file = dir.filePath("empty.pdf");
    DocumentJob job("Report : 95030002", PrinterDevice{}, ItemDocument{});
    QVERIFY(WriteJobToPdf(job, file, PageFormat{}));
    QCOMPARE(PdfPageCount(file), 1);
    QCOMPARE(PdfText(file).trimmed(), QString());
  }

  void aRangePastTheLastPagePrintsToTheLastPage() {
    QTemporaryDir dir;
    const QString file = dir.filePath("range.pdf");
    ScriptedJob job("Competition Day", [](PrintContext& context) {
      // The numbers are the document's page count, the first page and the last page. The end 9 is
      // cut to 3, so pages 2 and 3 print and become pages 1 and 2 of the file.
      PrintPageRange(context, 3, 2, 9, DrawNumberedPage);
    });
    QVERIFY(WriteJobToPdf(job, file, PageFormat{}));
    QCOMPARE(PdfPageCount(file), 2);
    QVERIFY(PdfText(file, 1).contains("page 2"));
    QVERIFY(PdfText(file, 2).contains("page 3"));
  }

  // The preview's window tells how far the drawing is: each page of the
  // range is reported once it is drawn.
  void everyPageDrawnIsReportedToTheContextsProgress() {
    QTemporaryDir dir;
    QStringList heard;
    ScriptedJob job("Competition Day", [&heard](PrintContext& context) {
      context.ReportPagesTo([&heard](std::int32_t done, std::int32_t total) { heard << QString("%1/%2").arg(done).arg(total); });
      // The total counts the pages of the range, not of the document: 2 to 4 of 5 gives 4 - 2 + 1
      // = 3. Each count must follow its page's drawing, which is why both callbacks write to the
      // same list.
      PrintPageRange(context, 5, 2, 4, [&heard](DeviceContext& dc, int page) {
        heard << QString("page %1").arg(page);
        DrawNumberedPage(dc, page);
      });
    });
    QVERIFY(WriteJobToPdf(job, dir.filePath("range.pdf"), PageFormat{}));
    QCOMPARE(heard, (QStringList{"page 2", "1/3", "page 3", "2/3", "page 4", "3/3"}));
  }

  void aRangeStartingAfterItsEndEjectsOneEmptyPage() {
    QTemporaryDir dir;
    const QString file = dir.filePath("none.pdf");
    ScriptedJob job("Competition Day", [](PrintContext& context) {
      // From 4 to 2 there is nothing to draw, so the callback is not called, but the run still
      // ends its one page.
      PrintPageRange(context, 5, 4, 2, DrawNumberedPage);
    });
    QVERIFY(WriteJobToPdf(job, file, PageFormat{}));
    QCOMPARE(PdfPageCount(file), 1);
    QCOMPARE(PdfText(file).trimmed(), QString());
  }

  // A page ended twice leaves an empty page, as the printer escapes do;
  // the run sequence's own NextPage then ends one more.
  void endingAPageTwiceEjectsAnEmptyPage() {
    QTemporaryDir dir;
    const QString file = dir.filePath("twice.pdf");
    ScriptedJob job("Twice", [](PrintContext& context) {
      // The first NextPage ends the page with "page 1", the second ends a page nothing was drawn
      // on, and the text after them is on the third, which the run ends itself.
      DrawNumberedPage(context.Dc(), 1);
      context.NextPage();
      context.NextPage();
      DrawNumberedPage(context.Dc(), 3);
    });
    QVERIFY(WriteJobToPdf(job, file, PageFormat{}));
    QCOMPARE(PdfPageCount(file), 3);
    QVERIFY(PdfText(file, 1).contains("page 1"));
    QCOMPARE(PdfText(file, 2).trimmed(), QString());
    QVERIFY(PdfText(file, 3).contains("page 3"));
  }

  // Widths and lengths are in tenths of a millimetre, the expected sizes in whole ones: 2159 gives
  // 215.9 mm.
  void theSheetIsThePageFormat_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("lengthMm");
    QTest::newRow("default 210 x 295") << 2100 << 2950 << 210.0 << 295.0;
    QTest::newRow("letter") << 2159 << 2794 << 215.9 << 279.4;
    QTest::newRow("landscape") << 2970 << 2100 << 297.0 << 210.0;
    // One missing side replaces the whole sheet, not just that side: the given length of 2970 is
    // dropped too, and the sheet is 295 mm long, not 297.
    QTest::newRow("no width: default sheet") << 0 << 2970 << 210.0 << 295.0;
    QTest::newRow("no length: default sheet") << 2100 << 0 << 210.0 << 295.0;
  }
  void theSheetIsThePageFormat() {
    QFETCH(int, width);
    QFETCH(int, length);
    QFETCH(double, widthMm);
    QFETCH(double, lengthMm);
    QTemporaryDir dir;
    const QString file = dir.filePath("sheet.pdf");
    PageFormat format;
    // The format's fields are 16 bits wide, while the table holds int; the sizes listed fit.
    format.width = static_cast<std::int16_t>(width);
    format.length = static_cast<std::int16_t>(length);
    DocumentJob job("Sheet", PrinterDevice{}, TestPages(1));
    QVERIFY(WriteJobToPdf(job, file, format));
    const QSizeF size = PdfPageSizeMm(file);
    QVERIFY2(NearMm(size.width(), widthMm) && NearMm(size.height(), lengthMm),
             qPrintable(QString("%1 x %2 mm").arg(size.width()).arg(size.height())));
  }

  // The margins count from the corner of the sheet: the 190 mm line of the
  // test page lies at 50 mm from the top and 20 mm from the left edge.
  void theRenderedLineStandsWhereItWasPlaced() {
    QTemporaryDir dir;
    const QString file = dir.filePath("line.pdf");
    DocumentJob job("Line", PrinterDevice{}, TestPages(1));
    QVERIFY(WriteJobToPdf(job, file, PageFormat{}));
    constexpr int kDpi = 100;
    const QImage page = RenderPdfPage(file, 1, kDpi);
    QVERIFY(!page.isNull());
    // At 100 dpi a millimetre is about 3.94 pixels, so the 190 mm line is about 748 pixels long
    // and the half millimetre allowed is just under two pixels.
    const double pixelsPerMm = kDpi / 25.4;
    const testing::DarkRun line = LongestDarkRun(page);
    QVERIFY2(NearMm(line.length / pixelsPerMm, 190) && NearMm(line.row / pixelsPerMm, 50) &&
                 NearMm(line.left / pixelsPerMm, 20),
             qPrintable(QString("%1 px from %2 at %3").arg(line.length).arg(line.left).arg(line.row)));
  }

  void theProgressNamesTheFileAndShowsWhileThePagesAreDrawn() {
    QTemporaryDir dir;
    const QString file = dir.filePath("progress.pdf");
    RecordingProgress progress;
    ScriptedJob job("Report : 95030002", [&progress](PrintContext& context) {
      // The callback writes into the progress's own list, so "pages" between "show" and "close"
      // proves the display was up during the drawing. It draws straight on the device context
      // without PrintPageRange, and no page count is expected.
      progress.events << "pages";
      DrawNumberedPage(context.Dc(), 1);
    });
    QVERIFY(WriteJobToPdf(job, file, PageFormat{}, &progress));
    QCOMPARE(progress.events, (QStringList{"show", "pages", "close"}));
    // Where a printer's port would stand, the third text gives the path of the file.
    QCOMPARE(progress.shown, (ProgressTexts{"Report : 95030002 to", "PDF connected with", file}));
  }

  // The dialog "Print" repaints now and then while a long job draws.
  void theProgressHearsOfEveryPageDrawn() {
    QTemporaryDir dir;
    RecordingProgress progress;
    DocumentJob job("Report : 95030002", PrinterDevice{}, TestPages(3));
    QVERIFY(WriteJobToPdf(job, dir.filePath("pages.pdf"), PageFormat{}, &progress));
    // A DocumentJob reports its pages without any help from the test, each count falling between
    // "show" and "close".
    QCOMPARE(progress.events, (QStringList{"show", "1/3", "2/3", "3/3", "close"}));
  }

  void aFileThatCannotBeWrittenPrintsNothing() {
    QTemporaryDir dir;
    RecordingProgress progress;
    bool drawn = false;
    ScriptedJob job("Nowhere", [&drawn](PrintContext&) { drawn = true; });
    // The folder "missing/folder" does not exist, so the call must fail before the job draws and
    // before the progress is shown; otherwise a display would open for a job that cannot print.
    QVERIFY(!WriteJobToPdf(job, dir.filePath("missing/folder/x.pdf"), PageFormat{}, &progress));
    QVERIFY(!drawn);
    QVERIFY(progress.events.isEmpty());
  }

  void aPdfThatDoesNotReachTheDiskLeavesTheOldFileAsItWas() {
    QTemporaryDir dir;
    const QString file = dir.filePath("report.pdf");
    DocumentJob old("Report : 95030001", PrinterDevice{}, TestPages(1));
    QVERIFY(WriteJobToPdf(old, file, PageFormat{}));
    // The old report has one page and the new one three, so a replaced or half-written file could
    // not have the same bytes.
    const QByteArray before = ReadAll(file);
    {
      // The flush of the new file to the disk fails (a disk error).
      const testing::FileFaults faults(
          [](int, const FileCall& call) { return call.kind == FileCall::Kind::Sync ? FileFault{EIO} : FileFault{}; });
      DocumentJob job("Report : 95030002", PrinterDevice{}, TestPages(3));
      // Just the sync call gets the error, so the failure comes late, when the new pages have been
      // drawn, and must still be returned as false.
      QVERIFY(!WriteJobToPdf(job, file, PageFormat{}));
    }
    QCOMPARE(ReadAll(file), before);
    // Hidden files are listed as well, so a leftover temporary file with a leading dot would fail
    // the test too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
  }

  void theTitleIsCutTo60Characters() {
    const std::string title(70, 'T');
    ScriptedJob job(title, [](PrintContext&) {});
    QCOMPARE(job.Title(), std::string(60, 'T'));
  }

  // A colon with its blanks shrinks to one blank, brackets go, and dots between digits stay, as in
  // the date. A title with nothing usable left becomes "print.pdf".
  void fileNamesComeFromTheTitle_data() {
    QTest::addColumn<QByteArray>("title");  // Windows-1252
    QTest::addColumn<QString>("name");
    QTest::newRow("report") << QByteArray("Report : 95030002") << QString("Report 95030002.pdf");
    QTest::newRow("day") << QByteArray("Competition Day : 26120002 (14.12.2026)")
                        << QString("Competition Day 26120002 14.12.2026.pdf");
    QTest::newRow("plain") << QByteArray("Playerranking") << QString("Playerranking.pdf");
    // Slashes must not survive, or the title could name a folder: the leading dots and slashes go,
    // and the one between "etc" and "x" becomes a blank.
    QTest::newRow("slashes") << QByteArray("../../etc/x") << QString("etc x.pdf");
    QTest::newRow("hidden") << QByteArray(".profile") << QString("profile.pdf");
    // The title's single byte FC is the u umlaut in Windows-1252, and the name must hold the same
    // letter as Unicode.
    QTest::newRow("umlaut") << QByteArray("M\xFCller") << QString::fromUtf8("Müller.pdf");
    QTest::newRow("empty") << QByteArray("") << QString("print.pdf");
    QTest::newRow("only blanks") << QByteArray("   ") << QString("print.pdf");
    QTest::newRow("only marks") << QByteArray(" : () ") << QString("print.pdf");
  }
  void fileNamesComeFromTheTitle() {
    QFETCH(QByteArray, title);
    QFETCH(QString, name);
    QCOMPARE(PdfFileName(title.toStdString()), name);
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::PdfOutputTest)
#include "pdf_output_test.moc"
