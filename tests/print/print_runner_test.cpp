/*
 * Sends print jobs through RunOnDefaultPrinter and RunOnSelectedPrinter without any printer and
 * checks how they end: with a failure message, with a PDF file in a folder, or in the preview.
 * PrintFixture supplies the settings, the recording services and the window that owns the dialogs,
 * and a test picks the output through fixture.context.print before the run. The run does not
 * return while the preview is open, so preview tests start a timer first, which finds the dialog
 * and closes it from the event loop. The progress dialog is gone after the run and is therefore
 * examined from inside the job.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QtTest>

#include "base/qt/control_id.h"
#include "pdf_tools.h"
#include "preview_driver.h"
#include "print/gui/document_job.h"
#include "print/gui/print_context.h"
#include "print/qt/print_progress_dialog_controls.h"
#include "print/qt/print_runner.h"
#include "print/qt/printers.h"
#include "print_fixture.h"
#include "scripted_job.h"
#include "test_page.h"

// These tests run with CUPS pointed at a server that does not exist
// (CUPS_SERVER in the test's environment): no printer is reachable.

namespace kelvaro {

using testing::FakeServices;
using testing::PdfPageCount;
using testing::PdfText;
using testing::PrintFixture;
using testing::ScriptedJob;
using testing::TestPages;

namespace {

// Searches the window's descendants by object name, so it finds the dialog only while it exists as
// a child of this window. A null result after a run means the dialog was destroyed, not merely
// hidden.
QDialog* ProgressDialogOf(QWidget& window) { return window.findChild<QDialog*>("PrintProgressDialog"); }

// What the progress dialog looked like while the job drew its pages.
struct SeenProgress {
  // The starting values are the opposite of what the test expects, so a dialog that was never
  // found fails the checks instead of passing by default.
  bool visible = false;
  bool modal = true;
  int buttons = -1;
  QString title;
  QStringList texts;  // 510, 511, 512
};

// Copies everything out of the dialog, because the results are compared after the run, when the
// dialog no longer exists. Without a dialog the starting values are returned.
SeenProgress LookAtProgress(QWidget& window) {
  SeenProgress seen;
  QDialog* dialog = ProgressDialogOf(window);
  if (!dialog) return seen;
  seen.visible = dialog->isVisible();
  seen.modal = dialog->isModal();
  seen.buttons = static_cast<int>(dialog->findChildren<QAbstractButton*>().size());
  seen.title = dialog->windowTitle();
  for (int id : {print_progress_dialog::kJob, print_progress_dialog::kDevice, print_progress_dialog::kPort}) {
    const QLabel* label = FindControl<QLabel>(dialog, id);
    // A missing label still adds an entry, so the list keeps its three positions and the failed
    // comparison names the id.
    seen.texts << (label ? label->text() : QString("<no control %1>").arg(id));
  }
  return seen;
}

// Counts the paint events the progress dialog receives.
class PaintCounter : public QObject {
 public:
  // A filter on the application sees the events of all its objects, so counting can begin before
  // the dialog has been created.
  PaintCounter() { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  // Only the dialog itself matches by name; paints of its labels are not counted. Returning false
  // lets every event go on to its receiver.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->objectName() == "PrintProgressDialog") ++paints;
    return false;
  }
  int paints = 0;
};

// Must stay above the longer message, which is built from it: globals in one file are initialised
// in the order of their definition.
const QString kFailed = "Printer initialization failed";
// On a computer without printers the message also shows the way out.
const QString kFailedWithoutPrinters =
    kFailed + "\n\nNo printer is installed. Check \"Print Preview\" in the \"Print\" menu: the report then opens "
              "in the preview, from where it is saved as a PDF file.";

// Expects exactly one message. QCOMPARE returns from this helper when the count differs, so
// front() is not reached with an empty list; the calling test goes on but is recorded as failed.
void CheckPrinterFailed(const FakeServices& services, const QString& text) {
  QCOMPARE(services.messages.size(), std::size_t{1});
  const FakeServices::Shown& shown = services.messages.front();
  QCOMPARE(shown.text, text);
  QCOMPARE(shown.caption, QString("Error"));
  QCOMPARE(shown.icon, Services::Icon::Exclamation);
  QCOMPARE(shown.buttons, Services::Buttons::Ok);
}

}  // namespace

class PrintRunnerTest : public QObject {
  Q_OBJECT
 private slots:
  void withoutPrintersTheListSaysSo() {
    QCOMPARE(ListPrinters(), QStringList{"no printer installed"});
    // A name that matches no printer and the placeholder line of the list are treated alike.
    QVERIFY(LookUpPrinter("PDF").IsDefault());
    QVERIFY(LookUpPrinter("no printer installed").IsDefault());
    QVERIFY(DefaultPrinter().IsDefault());
  }

  void withoutADefaultPrinterNothingIsPrinted() {
    PrintFixture fixture;
    ScriptedJob job("Playerranking", [](PrintContext&) {});
    QVERIFY(!RunOnDefaultPrinter(fixture.context, job));
    CheckPrinterFailed(fixture.services, kFailedWithoutPrinters);
    // The failure has to come before any work: the job's function was not called, no wait was
    // begun and no progress dialog remains.
    QCOMPARE(job.printed, 0);
    QCOMPARE(fixture.services.waits, 0);
    QVERIFY(!ProgressDialogOf(fixture.window));
  }

  void aSelectedPrinterThatIsGoneFallsBackToTheMissingDefault() {
    PrintFixture fixture;
    // The job brings its own device, "Gone", which cannot be found. The default that would replace
    // it is missing too, so the message is the same as for the default printer.
    ScriptedJob job("Top 20", [](PrintContext&) {}, PrinterDevice{"Gone", "LPT1:", "HPPCL"});
    QVERIFY(!RunOnSelectedPrinter(fixture.context, job));
    CheckPrinterFailed(fixture.services, kFailedWithoutPrinters);
    QCOMPARE(job.printed, 0);
  }

  void aPdfFolderTakesEveryJobWithTheProgressDialogShowing() {
    PrintFixture fixture;
    QTemporaryDir folder;
    fixture.context.print.pdfFolder = folder.path();
    // The file name comes from the job's title: "Report : 95030002" loses the colon, and a single
    // space remains between the words.
    const QString file = folder.filePath("Report 95030002.pdf");
    PaintCounter counter;
    SeenProgress seen;
    int paintsBeforePages = 0;
    DocumentJob pages("Report : 95030002", PrinterDevice{"Office", "LPT1:", "HPPCL"}, TestPages(2));
    // Wraps the real document job, so the callback can look at the dialog before handing the same
    // context on to draw the two pages.
    ScriptedJob job("Report : 95030002", [&](PrintContext& context) {
      seen = LookAtProgress(fixture.window);
      // Taken before PrintPages, so a paint that came only during or after the drawing would not
      // count.
      paintsBeforePages = counter.paints;
      QCOMPARE(fixture.services.waitDepth, 1);
      pages.PrintPages(context);
    });
    QVERIFY(RunOnSelectedPrinter(fixture.context, job));
    QVERIFY(fixture.services.messages.empty());
    QVERIFY(seen.visible);
    QVERIFY(!seen.modal);
    QCOMPARE(seen.buttons, 0);
    QCOMPARE(seen.title, QString("Print"));
    // The job asks for "Office" on LPT1:, yet the texts name PDF and the file, because the folder
    // takes precedence over the job's device.
    QCOMPARE(seen.texts, (QStringList{"Report : 95030002 to", "PDF connected with", file}));
    QVERIFY2(paintsBeforePages > 0, "the progress dialog was not painted before the pages");
    QVERIFY(!ProgressDialogOf(fixture.window));
    QCOMPARE(fixture.services.waitDepth, 0);
    // PdfPageCount gives -1 when pdfinfo fails or cannot run, so an unreadable file fails here
    // too.
    QCOMPARE(PdfPageCount(file), 2);
    QVERIFY(PdfText(file, 2).contains("Kelvaro test page 2"));
  }

  void thePdfFolderUsesThePageFormat() {
    PrintFixture fixture;
    QTemporaryDir folder;
    fixture.context.print.pdfFolder = folder.path();
    // The settings are in tenths of a millimetre: 2970 by 2100 is a sheet of 297 by 210 mm, wider
    // than it is long.
    fixture.settings.width = 2970;
    fixture.settings.length = 2100;
    DocumentJob job("Top 20", PrinterDevice{}, TestPages(1));
    QVERIFY(RunOnSelectedPrinter(fixture.context, job));
    const QSizeF size = testing::PdfPageSizeMm(folder.filePath("Top 20.pdf"));
    // PDF sizes are given in points of about 0.35 mm. Rounding to a whole point shifts a side by
    // less than 0.2 mm, which the tolerance of 0.5 allows.
    QVERIFY2(std::abs(size.width() - 297) < 0.5 && std::abs(size.height() - 210) < 0.5,
             qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
  }

  void aPdfFolderThatCannotBeWrittenIsAFailedPrinter() {
    PrintFixture fixture;
    QTemporaryDir folder;
    // This subfolder is never created, so no file can be opened in it.
    fixture.context.print.pdfFolder = folder.filePath("missing");
    ScriptedJob job("Top 20", [](PrintContext&) {});
    QVERIFY(!RunOnDefaultPrinter(fixture.context, job));
    // The short text is expected although no printer is installed: the output was a folder, so the
    // advice about the preview does not apply.
    CheckPrinterFailed(fixture.services, kFailed);
    QCOMPARE(job.printed, 0);
    QCOMPARE(fixture.services.waitDepth, 0);
  }

  // Without a printer the preview shows the pages on a PDF sheet, from
  // which they can be saved.
  void thePreviewShowsThePagesInsteadOfPrinting() {
    PrintFixture fixture;
    fixture.context.print.preview = true;
    DocumentJob job("Report : 95030002", PrinterDevice{}, TestPages(3));
    int pagesShown = -1;
    QString caption;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    // Has to be connected and started before the run, which blocks until the preview closes. The
    // locals captured by reference outlive every tick, since the run ends inside this function.
    connect(&poll, &QTimer::timeout, [&] {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (!preview) return;
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      // The preview may appear before its pages are ready, so a count of 0 is waited out. After
      // 5000 ms it is closed anyway, and the test then fails on the page count instead of hanging.
      if (widget && (widget->pageCount() > 0 || waited.elapsed() > 5000)) {
        pagesShown = widget->pageCount();
        caption = preview->windowTitle();
        preview->reject();
      }
    });
    poll.start(20);
    // The preview was rejected, yet the run reports success: closing it without printing is not a
    // failed printer.
    QVERIFY(RunOnSelectedPrinter(fixture.context, job));
    QCOMPARE(pagesShown, 3);
    QCOMPARE(caption, QString("Report : 95030002"));
    QVERIFY(fixture.services.messages.empty());
    QVERIFY(!ProgressDialogOf(fixture.window));
  }

  // Qt's own proposal lost the year after the title's last dot, kept the
  // colon and lay in the home folder.
  void printToFileProposesACleanNameInTheWorkingDirectory() {
    PrintFixture fixture;
    fixture.context.print.preview = true;
    DocumentJob job("Competition Day : 26120002 (14.12.2026)", PrinterDevice{}, TestPages(1));
    testing::PreviewPrintPress press;
    QVERIFY(RunOnDefaultPrinter(fixture.context, job));
    QVERIFY(press.seen);
    // From the title the colon and both parentheses are dropped, while the dots of the date stay
    // and ".pdf" is added after them.
    QCOMPARE(press.offer.file, QDir::current().absoluteFilePath("Competition Day 26120002 14.12.2026.pdf"));
  }

  // Printing from the preview "to File (PDF)": Qt's print dialog leaves the
  // paper of the locale on the printer, the PDF still gets the page format.
  void aPdfPrintedFromThePreviewHasThePageFormatSheet() {
    PrintFixture fixture;
    fixture.context.print.preview = true;
    fixture.settings.width = 2100;
    // Gives a sheet of 210 by 295 mm. With the tolerance of 0.5 mm it can be told from A4, which
    // is 297 mm long, as well as from Letter.
    fixture.settings.length = 2950;
    QTemporaryDir folder;
    const QString file = folder.filePath("preview.pdf");
    DocumentJob job("Top 20", PrinterDevice{}, TestPages(2));
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      auto* widget = preview ? preview->findChild<QPrintPreviewWidget*>() : nullptr;
      if (!widget || widget->pageCount() == 0) return;
      // Stopped before printing, so that no later tick prints a second time.
      poll.stop();
      // What the print dialog leaves behind for "Print to File (PDF)".
      QPrinter* printer = preview->printer();
      printer->setOutputFormat(QPrinter::PdfFormat);
      // Letter is about 216 by 279 mm, so the size check at the end fails if this layout reaches
      // the file.
      printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
      printer->setOutputFileName(file);
      // Asks for the pages again, this time painted on the printer changed above, so the job is
      // drawn once for the preview and once for the file.
      widget->print();
      preview->accept();
    });
    poll.start(20);
    QVERIFY(RunOnSelectedPrinter(fixture.context, job));
    QCOMPARE(PdfPageCount(file), 2);
    const QSizeF size = testing::PdfPageSizeMm(file);
    QVERIFY2(std::abs(size.width() - 210) < 0.5 && std::abs(size.height() - 295) < 0.5,
             qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
  }
};

}  // namespace kelvaro

// Creates the QApplication before the tests run; PaintCounter depends on it through qApp.
QTEST_MAIN(kelvaro::PrintRunnerTest)
#include "print_runner_test.moc"
