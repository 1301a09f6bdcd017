#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QDateTime>
#include <QHash>
#include <QtTest>

#include "base/qt/control_id.h"
#include "pdf_tools.h"
#include "preview_driver.h"
#include "print/gui/document_job.h"
#include "print/gui/pdf_output.h"
#include "print/gui/print_context.h"
#include "print/gui/report_jobs.h"
#include "print/qt/print_commands.h"
#include "print/qt/print_progress_dialog_controls.h"
#include "print/qt/print_runner.h"
#include "print/qt/printers.h"
#include "print/qt/report_commands.h"
#include "print/qt/select_printer_dialog_controls.h"
#include "print_fixture.h"
#include "report_league.h"
#include "scripted_job.h"
#include "test_page.h"
#include "ui/dialog_driver.h"

// Prints through real CUPS queues: with_private_cups.sh starts a private
// scheduler with the cups-pdf queues "PDF" (the default) and "Office" and
// tells where their PDF files land (KELVARO_CUPS_PDF_DIR).

namespace kelvaro {

using testing::PrintFixture;
using testing::ReportLeague;
using testing::ScriptedJob;
using testing::TestPages;

namespace {

constexpr int kDpi = 50;
constexpr double kPixelsPerMm = kDpi / 25.4;
// Ten pixels a millimetre, for places compared to 0.2 mm.
constexpr int kInkDpi = 254;

// The queue names of the jobs CUPS has finished.
QStringList CompletedQueues() {
  QStringList queues;
  for (const QString& line : testing::ToolOutput("lpstat", {"-W", "completed", "-o"}).split('\n')) {
    // "PDF-3   root   1024   Tue ..." : the queue, a dash and the job number.
    const QString job = line.section(' ', 0, 0);
    if (!job.isEmpty()) queues << job.section('-', 0, -2);
  }
  return queues;
}

bool JobsPending() { return !testing::ToolOutput("lpstat", {"-o"}).trimmed().isEmpty(); }

// Prints the test page and records what the progress dialog showed while
// the page was drawn.
class ProgressRecordingJob : public ScriptedJob {
 public:
  ProgressRecordingJob(std::string_view title, PrinterDevice printer, QWidget& window)
      : ScriptedJob(
            title,
            [this, &window](PrintContext& context) {
              for (int id :
                   {print_progress_dialog::kJob, print_progress_dialog::kDevice, print_progress_dialog::kPort}) {
                const QLabel* label = FindControl<QLabel>(&window, id);
                progress << (label && label->isVisible() ? label->text() : QString());
              }
              pages_.PrintPages(context);
            },
            std::move(printer)),
        pages_(title, PrinterDevice{}, TestPages(1)) {}

  QStringList progress;

 private:
  DocumentJob pages_;
};

}  // namespace

class CupsPrintTest : public QObject {
  Q_OBJECT

  QString outputFolder_;
  // The PDF files seen so far and when each was last written: cups-pdf may
  // write a job over an older file of the same title.
  QHash<QString, QDateTime> known_;

  // The PDF file of the job just printed, once CUPS has finished it.
  QString NewPdf() {
    QString found;
    const bool done = QTest::qWaitFor(
        [&] {
          if (JobsPending()) return false;
          for (const QFileInfo& file : QDir(outputFolder_).entryInfoList({"*.pdf"}, QDir::Files)) {
            const auto seen = known_.constFind(file.absoluteFilePath());
            if (seen == known_.constEnd() || *seen < file.lastModified()) found = file.absoluteFilePath();
          }
          return !found.isEmpty();
        },
        60000);
    if (done) known_.insert(found, QFileInfo(found).lastModified());
    return found;
  }

  // The pages came out as the same job's --pdf output: as many, with their
  // ink at most 0.2 mm from where it is there, both measured from the
  // sheet's top-left corner (the cups-pdf queue prints on the whole sheet).
  void CheckPrintedPages(const QString& printed, PrintJob& job, const PageFormat& format) {
    QTemporaryDir dir;
    const QString expected = dir.filePath("expected.pdf");
    QVERIFY(WriteJobToPdf(job, expected, format));
    const int pages = testing::PdfPageCount(expected);
    QCOMPARE(testing::PdfPageCount(printed), pages);
    for (int page = 1; page <= pages; ++page) {
      const QRectF ink = testing::InkBoxMm(testing::RenderPdfPage(printed, page, kInkDpi), kInkDpi);
      const QRectF drawn = testing::InkBoxMm(testing::RenderPdfPage(expected, page, kInkDpi), kInkDpi);
      QVERIFY(!drawn.isEmpty());
      const double apart = std::max({std::abs(ink.left() - drawn.left()), std::abs(ink.top() - drawn.top()),
                                     std::abs(ink.right() - drawn.right()), std::abs(ink.bottom() - drawn.bottom())});
      QVERIFY2(apart <= 0.2,
               qPrintable(QString("page %1: ink %2,%3 - %4,%5 mm, in the PDF %6,%7 - %8,%9 mm")
                              .arg(page)
                              .arg(ink.left(), 0, 'f', 2).arg(ink.top(), 0, 'f', 2)
                              .arg(ink.right(), 0, 'f', 2).arg(ink.bottom(), 0, 'f', 2)
                              .arg(drawn.left(), 0, 'f', 2).arg(drawn.top(), 0, 'f', 2)
                              .arg(drawn.right(), 0, 'f', 2).arg(drawn.bottom(), 0, 'f', 2)));
    }
  }

  // The test page came out as drawn, its 190 mm line included.
  void CheckPrintedPage(const QString& printed) {
    DocumentJob job("Kelvaro CUPS expected", PrinterDevice{}, TestPages(1));
    CheckPrintedPages(printed, job, PageFormat{});
    const testing::DarkRun line = testing::LongestDarkRun(testing::RenderPdfPage(printed, 1, kDpi));
    QVERIFY2(line.length / kPixelsPerMm > 180, qPrintable(QString("a line of %1 mm").arg(line.length / kPixelsPerMm)));
  }

 private slots:
  void initTestCase() {
    outputFolder_ = qEnvironmentVariable("KELVARO_CUPS_PDF_DIR");
    if (outputFolder_.isEmpty()) QSKIP("run through with_private_cups.sh");
    for (const QFileInfo& file : QDir(outputFolder_).entryInfoList({"*.pdf"}, QDir::Files)) {
      known_.insert(file.absoluteFilePath(), file.lastModified());
    }
  }

  void theQueuesAreTheInstalledPrinters() {
    const QStringList printers = ListPrinters();
    QCOMPARE(printers.count("PDF"), 1);
    QCOMPARE(printers.count("Office"), 1);
    QVERIFY(!printers.contains(kNoPrinterInstalled));
    const PrinterDevice defaultPrinter = DefaultPrinter();
    QCOMPARE(defaultPrinter.deviceName, std::string("PDF"));
    QCOMPARE(defaultPrinter.port, std::string("Test room"));
    QVERIFY(!defaultPrinter.driverName.empty());
    QCOMPARE(LookUpPrinter("Office").deviceName, std::string("Office"));
    QVERIFY(LookUpPrinter("Gone").IsDefault());
  }

  void selectPrinterListsTheQueuesSorted() {
    PrintFixture fixture;
    fixture.runner.Then([](QDialog& dialog) {
      QCOMPARE(testing::Lines(&dialog, select_printer_dialog::kList), (QStringList{"Office", "PDF"}));
      QCOMPARE(testing::SelectedRows(&dialog, select_printer_dialog::kList), QList<int>{0});
      testing::Click(&dialog, kOk);
    });
    SelectPrinterCommand(fixture.context, fixture.runner);
    QVERIFY(fixture.runner.AllPlayed());
    QCOMPARE(fixture.settings.printer, std::string("Office"));
  }

  void aJobPrintsOnTheDefaultPrinter() {
    PrintFixture fixture;
    ProgressRecordingJob job("Kelvaro CUPS default", PrinterDevice{}, fixture.window);
    QVERIFY(RunOnDefaultPrinter(fixture.context, job));
    QVERIFY(fixture.services.messages.empty());
    QCOMPARE(job.progress, (QStringList{"Kelvaro CUPS default to", "PDF connected with", "Test room"}));
    const QString printed = NewPdf();
    QVERIFY2(!printed.isEmpty(), "no PDF came out of the default queue");
    QVERIFY(CompletedQueues().contains("PDF"));
    CheckPrintedPage(printed);
  }

  void aJobPrintsOnTheSelectedPrinter() {
    PrintFixture fixture;
    fixture.settings.printer = "Office";
    const int officeJobs = static_cast<int>(CompletedQueues().count("Office"));
    ProgressRecordingJob job("Kelvaro CUPS selected", LookUpPrinter(fixture.settings.printer), fixture.window);
    QVERIFY(RunOnSelectedPrinter(fixture.context, job));
    QVERIFY(fixture.services.messages.empty());
    QCOMPARE(job.progress.value(1), QString("Office connected with"));
    const QString printed = NewPdf();
    QVERIFY2(!printed.isEmpty(), "no PDF came out of the selected queue");
    QCOMPARE(CompletedQueues().count("Office"), officeJobs + 1);
    CheckPrintedPage(printed);
  }

  void aSelectedPrinterThatIsGoneGivesTheDefaultPrinter() {
    PrintFixture fixture;
    fixture.settings.printer = "Gone";
    ProgressRecordingJob job("Kelvaro CUPS gone", LookUpPrinter(fixture.settings.printer), fixture.window);
    QVERIFY(RunOnSelectedPrinter(fixture.context, job));
    QCOMPARE(job.progress, (QStringList{"Kelvaro CUPS gone to", "PDF connected with", "Test room"}));
    QVERIFY2(!NewPdf().isEmpty(), "no PDF came out of the default queue");
  }

  // The preview shows the pages on the chosen queue's printable area, and
  // its "Print" keeps that queue while proposing a clean file for "Print
  // to File".
  void thePreviewKeepsTheQueueAndProposesACleanFile() {
    PrintFixture fixture;
    fixture.context.print.preview = true;
    DocumentJob job("Competition Day : 26120002 (14.12.2026)", LookUpPrinter("Office"), TestPages(1));
    testing::PreviewPrintPress press;
    QVERIFY(RunOnSelectedPrinter(fixture.context, job));
    QVERIFY(press.seen);
    QCOMPARE(press.offer.printer, QString("Office"));
    QCOMPARE(press.offer.file, QDir::current().absoluteFilePath("Competition Day 26120002 14.12.2026.pdf"));
    QCOMPARE(press.offer.margins, QMarginsF());
  }

  // The reports themselves: the ranking print goes to the default printer,
  // the Top 20 print to the chosen one.
  void theRankingPrintComesOutOfTheDefaultPrinter() {
    PrintFixture fixture;
    ReportLeague::Fill(fixture.players, fixture.compDays, fixture.games);
    fixture.settings.printer = "Office";
    PrintRankingCommand(fixture.context, fixture.runner);
    QVERIFY(fixture.services.messages.empty());
    const QString printed = NewPdf();
    QVERIFY2(!printed.isEmpty(), "no PDF came out of the default queue");
    QVERIFY(CompletedQueues().contains("PDF"));
    const auto expected = RankingJob({fixture.players, fixture.compDays, fixture.games}, PageFormatOf(fixture.settings));
    CheckPrintedPages(printed, *expected, PageFormatOf(fixture.settings));
  }

  void theTop20PrintComesOutOfTheSelectedPrinter() {
    PrintFixture fixture;
    ReportLeague::Fill(fixture.players, fixture.compDays, fixture.games);
    fixture.settings.printer = "Office";
    const int officeJobs = static_cast<int>(CompletedQueues().count("Office"));
    PrintTop20Command(fixture.context, fixture.runner);
    QVERIFY(fixture.services.messages.empty());
    const QString printed = NewPdf();
    QVERIFY2(!printed.isEmpty(), "no PDF came out of the selected queue");
    QCOMPARE(CompletedQueues().count("Office"), officeJobs + 1);
    const auto expected = Top20Job({fixture.players, fixture.compDays, fixture.games}, PageFormatOf(fixture.settings),
                                   LookUpPrinter("Office"));
    CheckPrintedPages(printed, *expected, PageFormatOf(fixture.settings));
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::CupsPrintTest)
#include "cups_print_test.moc"
