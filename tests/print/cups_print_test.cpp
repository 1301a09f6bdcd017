#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSet>
#include <QtTest>

#include "app/control_id.h"
#include "paint/canvas.h"
#include "pdf_tools.h"
#include "print/document_job.h"
#include "print/print_commands.h"
#include "print/print_context.h"
#include "print/print_runner.h"
#include "print/printers.h"
#include "print_fixture.h"
#include "scripted_job.h"
#include "test_page.h"
#include "ui/dialog_driver.h"

// Prints through real CUPS queues: with_private_cups.sh starts a private
// scheduler with the cups-pdf queues "PDF" (the default) and "Office" and
// tells where their PDF files land (KELVARO_CUPS_PDF_DIR).

namespace kelvaro {

using testing::PrintFixture;
using testing::ScriptedJob;
using testing::TestPages;

namespace {

constexpr int kDpi = 50;
constexpr double kPixelsPerMm = kDpi / 25.4;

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
              for (int id : {510, 511, 512}) {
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
  QSet<QString> known_;

  // The PDF file of the job just printed, once CUPS has finished it.
  QString NewPdf() {
    QString found;
    const bool done = QTest::qWaitFor(
        [&] {
          if (JobsPending()) return false;
          for (const QFileInfo& file : QDir(outputFolder_).entryInfoList({"*.pdf"}, QDir::Files)) {
            if (!known_.contains(file.absoluteFilePath())) found = file.absoluteFilePath();
          }
          return !found.isEmpty();
        },
        60000);
    if (done) known_.insert(found);
    return found;
  }

  // The page came out as drawn: one page that looks like the job drawn
  // into a PDF of the printer's own sheet and margins.
  void CheckPrintedPage(const QString& printed, const QString& queue) {
    QCOMPARE(testing::PdfPageCount(printed), 1);
    QTemporaryDir dir;
    const QString expected = dir.filePath("expected.pdf");
    {
      QPdfWriter writer(expected);
      writer.setPageLayout(QPrinter(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution).pageLayout());
      DocumentJob job("Kelvaro CUPS expected", PrinterDevice{}, TestPages(1));
      PrintContext context(writer, "expected", PrintDestination{});
      QVERIFY(context.Ok() && RunJob(job, context, nullptr));
    }
    const QImage page = testing::RenderPdfPage(printed, 1, kDpi);
    const QImage drawn = testing::RenderPdfPage(expected, 1, kDpi);
    QVERIFY(!page.isNull() && !drawn.isNull());
    QCOMPARE(page.size(), drawn.size());
    const testing::DarkRun line = testing::LongestDarkRun(page);
    const testing::DarkRun drawnLine = testing::LongestDarkRun(drawn);
    QVERIFY2(line.length / kPixelsPerMm > 180, qPrintable(QString("a line of %1 mm").arg(line.length / kPixelsPerMm)));
    QVERIFY2(std::abs(line.row - drawnLine.row) <= 1 && std::abs(line.left - drawnLine.left) <= 1 &&
                 std::abs(line.length - drawnLine.length) <= 1,
             qPrintable(QString("printed %1 px from %2 at %3, drawn %4 px from %5 at %6")
                            .arg(line.length).arg(line.left).arg(line.row)
                            .arg(drawnLine.length).arg(drawnLine.left).arg(drawnLine.row)));
    const QRect ink = testing::InkBox(page);
    const QRect drawnInk = testing::InkBox(drawn);
    QVERIFY2((ink.topLeft() - drawnInk.topLeft()).manhattanLength() <= 2 &&
                 (ink.bottomRight() - drawnInk.bottomRight()).manhattanLength() <= 2,
             qPrintable(QString("ink (%1,%2)-(%3,%4), drawn (%5,%6)-(%7,%8)")
                            .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())
                            .arg(drawnInk.left()).arg(drawnInk.top()).arg(drawnInk.right()).arg(drawnInk.bottom())));
  }

 private slots:
  void initTestCase() {
    outputFolder_ = qEnvironmentVariable("KELVARO_CUPS_PDF_DIR");
    if (outputFolder_.isEmpty()) QSKIP("run through with_private_cups.sh");
    for (const QFileInfo& file : QDir(outputFolder_).entryInfoList({"*.pdf"}, QDir::Files)) {
      known_.insert(file.absoluteFilePath());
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
      QCOMPARE(testing::Lines(&dialog, 490), (QStringList{"Office", "PDF"}));
      QCOMPARE(testing::SelectedRows(&dialog, 490), QList<int>{0});
      testing::Click(&dialog, 1);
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
    CheckPrintedPage(printed, "PDF");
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
    CheckPrintedPage(printed, "Office");
  }

  void aSelectedPrinterThatIsGoneGivesTheDefaultPrinter() {
    PrintFixture fixture;
    fixture.settings.printer = "Gone";
    ProgressRecordingJob job("Kelvaro CUPS gone", LookUpPrinter(fixture.settings.printer), fixture.window);
    QVERIFY(RunOnSelectedPrinter(fixture.context, job));
    QCOMPARE(job.progress, (QStringList{"Kelvaro CUPS gone to", "PDF connected with", "Test room"}));
    QVERIFY2(!NewPdf().isEmpty(), "no PDF came out of the default queue");
  }
};

}  // namespace kelvaro

QTEST_MAIN(kelvaro::CupsPrintTest)
#include "cups_print_test.moc"
