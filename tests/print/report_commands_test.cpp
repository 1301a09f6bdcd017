/*
 * Runs the print commands over a small league and judges them by what they leave behind: PDF files
 * in a temporary folder, the text read back from them, the dialogs opened and the messages shown.
 * A test queues one answer per expected dialog, in the order the dialogs will open, then calls the
 * command and checks that the answers were used up. Where the job goes depends on the context: a
 * folder gives files, an empty folder with preview set gives the preview, and neither gives the
 * printer, which fails here. Most tests also check that the wait depth is back at 0, so that a
 * command does not leave the wait state on.
 */
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/qt/select_dialog_controls.h"
#include "pdf_tools.h"
#include "print/qt/print_comp_day_dialog_controls.h"
#include "print/qt/report_commands.h"
#include "print_fixture.h"
#include "ranking/qt/ranking_progress_window.h"
#include "report_league.h"
#include "ui/dialog_driver.h"
#include "ui/paints.h"

// These tests run with CUPS pointed at a server that does not exist
// (CUPS_SERVER in the test's environment): no printer is reachable, so the
// commands print into PDF files of a folder, into the preview, or fail.

namespace kelvaro {

using namespace testing;

namespace {

// A first start over the league, the jobs going into a PDF folder.
struct ReportFixture : PrintFixture {
  // The folder member is built before this body runs, so its path is valid here. Tests for the
  // preview or the printer clear pdfFolder again before they call a command.
  ReportFixture() {
    ReportLeague::Fill(players, compDays, games);
    context.print.pdfFolder = folder.path();
  }

  QString File(const QString& name) const { return folder.filePath(name); }
  // Sorted by name, so a test can compare the whole list and would also notice a file too many.
  QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir folder;
};

// The page's text holds the line, blanks aside.
bool Holds(const QString& text, const QString& line) { return text.simplified().contains(line.simplified()); }

bool IsChecked(const QDialog& dialog, int id) { return Control<QCheckBox>(&dialog, id)->isChecked(); }

// Serves as a queued answer for the day list and the player list alike, as both use the same list
// control.
void ChooseAllLines(QDialog& dialog) {
  Control<QListWidget>(&dialog, select_dialog::kList)->selectAll();
  Click(&dialog, kOk);
}

// Counts the paints of the ranking's progress window.
class ProgressPaints : public QObject {
 public:
  // The progress window is created inside the command, so a test has no pointer to it. A filter on
  // the application sees its events all the same.
  ProgressPaints() { qApp->installEventFilter(this); }
  ~ProgressPaints() override { qApp->removeEventFilter(this); }
  // Returning false passes the event on, so counting does not keep the window from being painted.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && qobject_cast<RankingProgressWindow*>(watched)) ++paints;
    return false;
  }
  int paints = 0;
};

// Answers each dialog at once, as the user does, and returns at once, as
// exec does: nothing of the window beneath is painted on the way. Every
// answer leaves the window to be painted where the dialog stood; when the
// preview comes, it notes whether the command painted that meanwhile.
class AnswerAtOnce : public DialogRunner {
 public:
  // Leaving the window stale from the start covers the commands that reach the preview without a
  // dialog before it, such as the top 20.
  explicit AnswerAtOnce(QWidget& window) : window_(window), paints_(&window) { LeaveStale(); }

  // The dialog is never shown and no event loop runs here. A paint counted between two calls
  // therefore comes from the command itself.
  int Run(QDialog& dialog) override {
    if (qobject_cast<QPrintPreviewDialog*>(&dialog) != nullptr) {
      previews += 1;
      paintedBeforePreview = paints_.count > paintsWhenLeft_;
      return QDialog::Rejected;
    }
    // The selection dialogs have a list and get its first line. The page dialog has none and is
    // accepted with the values it opened with.
    if (auto* list = dialog.findChild<QListWidget*>()) list->item(0)->setSelected(true);
    dialog.accept();
    LeaveStale();
    return dialog.result();
  }

  int previews = 0;
  bool paintedBeforePreview = false;

 private:
  // update() only schedules a paint, so the count stored here does not include it. A higher count
  // later means that the window was painted after the last dialog.
  void LeaveStale() {
    window_.update();
    paintsWhenLeft_ = paints_.count;
  }

  QWidget& window_;
  Paints paints_;
  int paintsWhenLeft_ = 0;
};

}  // namespace

class ReportCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void theDayDialogShowsItsControlsAndTheSettings() {
    using namespace print_comp_day_dialog;
    ReportFixture f;
    // The two settings differ, so a dialog that mixed up its check boxes would fail the checks
    // below.
    f.settings.statistics = 1;
    f.settings.hatching = 0;
    // The first dialog is the choice of the day, and OK takes the line already selected. The
    // dialog under test is the second one.
    f.runner.Then([](QDialog& dialog) { Click(&dialog, kOk); });
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Print Competition Day"));
      QCOMPARE(Text(&dialog, kWhat), QString("Competition Day : 95030001"));
      QCOMPARE(Text(&dialog, kFrom), QString("1"));
      QCOMPARE(Text(&dialog, kTo), QString("999"));
      QCOMPARE(Control<QLineEdit>(&dialog, kFrom)->maxLength(), 3);
      QCOMPARE(Control<QLineEdit>(&dialog, kTo)->maxLength(), 3);
      QVERIFY(IsChecked(dialog, kStatistics));
      QVERIFY(!IsChecked(dialog, kHatching));
      QCOMPARE(Control<QCheckBox>(&dialog, kStatistics)->text(), QString("Statistics always"));
      QCOMPARE(Control<QCheckBox>(&dialog, kHatching)->text(), QString("Hatching"));
      QCOMPARE(TabOrder(&dialog, kFrom), (std::vector<int>{kFrom, kTo, kStatistics, kHatching, kOk, kCancel}));
      Click(&dialog, kCancel);
    });
    PrintCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QVERIFY(f.Files().isEmpty());
    // QCOMPARE wants the same type on both sides, hence the std::int16_t around the literals.
    QCOMPARE(f.settings.statistics, std::int16_t{1});
    QCOMPARE(f.settings.hatching, std::int16_t{0});
  }

  void everyChosenDayIsOneJobWithTheDialogsPagesAndOptions() {
    ReportFixture f;
    f.runner.Then(ChooseAllLines);
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(Text(&dialog, print_comp_day_dialog::kWhat), QString("Competition Days : 02"));
      Type(&dialog, print_comp_day_dialog::kFrom, "2");
      // A click flips a box, so the values 1 and 0 checked below show that statistics began off
      // and hatching on.
      Click(&dialog, print_comp_day_dialog::kStatistics);
      Click(&dialog, print_comp_day_dialog::kHatching);
      Click(&dialog, kOk);
    });
    PrintCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.settings.statistics, std::int16_t{1});
    QCOMPARE(f.settings.hatching, std::int16_t{0});
    QCOMPARE(f.Files(), (QStringList{"Competition Day 95030001 12.03.1995.pdf",
                                     "Competition Day 95030002 19.03.1995.pdf"}));
    const QString first = f.File("Competition Day 95030001 12.03.1995.pdf");
    QCOMPARE(PdfPageCount(first), 2);  // pages 2 and 3 of 3
    // PdfText counts the pages of the file, while the text carries the number within the day: page
    // 1 of the file is page 02 of 03.
    QVERIFY(Holds(PdfText(first, 1), "Page 02 / 03"));
    QVERIFY(Holds(PdfText(first, 2), "And here are the statistics..."));
    const QString second = f.File("Competition Day 95030002 19.03.1995.pdf");
    QCOMPARE(PdfPageCount(second), 1);
    QVERIFY(Holds(PdfText(second, 1), "Page 01 / 01"));  // from 2 on a day of one page
    QVERIFY(f.services.messages.empty());
    QCOMPARE(f.services.waitDepth, 0);
  }

  void anEmptyPageFieldKeepsTheDialogOpen() {
    ReportFixture f;
    f.runner.Then([](QDialog& dialog) { Click(&dialog, kOk); });
    f.runner.Then([&f](QDialog& dialog) {
      Type(&dialog, print_comp_day_dialog::kTo, "");
      Click(&dialog, kOk);
      // The empty field makes OK beep once and leaves the dialog open. The second OK, with a 1 in
      // the field, is what ends it.
      QVERIFY(dialog.isVisible());
      QCOMPARE(f.services.beeps, 1);
      Type(&dialog, print_comp_day_dialog::kTo, "1");
      Click(&dialog, kOk);
    });
    PrintCompDayCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    // The range 1 to 1 leaves one of the day's two pages.
    QCOMPARE(PdfPageCount(f.File("Competition Day 95030001 12.03.1995.pdf")), 1);
  }

  void cancellingTheChoicePrintsNothing() {
    ReportFixture f;
    // Cancel in the first dialog must end the command. Three runs for three commands show that no
    // page dialog followed. The top 20 is not in this list because it opens no dialog.
    for (auto command : {PrintCompDayCommand, PrintReportCommand, PrintPlayerStatsCommand}) {
      f.runner.Then([](QDialog& dialog) { Click(&dialog, kCancel); });
      command(f.context, f.runner);
    }
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.runner.runs, 3);
    QVERIFY(f.Files().isEmpty());
  }

  void playerStatisticsOfTheChosenPlayers() {
    ReportFixture f;
    f.runner.Then([](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Select Player"));
      ChooseAllLines(dialog);
    });
    PrintPlayerStatsCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    const QString file = f.File("Player Statistics.pdf");
    QCOMPARE(PdfPageCount(file), 1);
    const QString text = PdfText(file, 1);
    QVERIFY(Holds(text, "Player : 94030001 Anna Berger"));
    QVERIFY(Holds(text, "Player : 94030004 Dieter Emmerich"));
    QVERIFY(f.services.waits > 0);
    QCOMPARE(f.services.waitDepth, 0);
  }

  void theTop20OnTheSelectedPrinter() {
    ReportFixture f;
    PrintTop20Command(f.context, f.runner);
    QCOMPARE(f.runner.runs, 0);
    // Eight strikes, a spare of 9 and 1 and three strikes make 6 x 30 + 29 + 20 + 20 + 30 = 279.
    QVERIFY(Holds(PdfText(f.File("Top 20.pdf"), 1), "01. Anna Berger 279 12.03.1995"));
  }

  void aReportForEveryChosenDay() {
    ReportFixture f;
    f.runner.Then(ChooseAllLines);
    PrintReportCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(f.Files(), (QStringList{"Report 95030001.pdf", "Report 95030002.pdf"}));
    QVERIFY(Holds(PdfText(f.File("Report 95030002.pdf"), 1),
                  "*** *** *** Report on Competition Day 95030002 *** *** ***"));
  }

  void theRankingShowsItsProgressWhileItIsComputed() {
    ReportFixture f;
    // Must exist before the command runs, since the progress window comes and goes within that
    // call.
    ProgressPaints progress;
    PrintRankingCommand(f.context, f.runner);
    QVERIFY(progress.paints > 0);
    QVERIFY(Holds(PdfText(f.File("Playerranking.pdf"), 1), "Playerranking from 15.03.1994"));
    QCOMPARE(f.services.waitDepth, 0);
  }

  // The pages are composed from all games, which takes a while on a large
  // league: what the menu or the dialog before left on the window is
  // painted first, so that it does not stay drawn over it meanwhile.
  void theWindowIsPaintedBeforeThePagesAreComposed() {
    const struct {
      const char* name;
      void (*run)(CommandContext&, DialogRunner&);
    } commands[] = {
        {"competition day", PrintCompDayCommand}, {"report", PrintReportCommand},
        {"player statistics", PrintPlayerStatsCommand}, {"top 20", PrintTop20Command},
        {"ranking", PrintRankingCommand},
    };
    for (const auto& command : commands) {
      ReportFixture f;
      // With no folder and preview set, every command ends in a preview dialog, the moment at
      // which the runner looks at the paint count.
      f.context.print.pdfFolder.clear();
      f.context.print.preview = true;
      f.window.show();
      // A window not yet exposed gets no paints. Waiting before the runner is made also keeps the
      // first paint on showing out of its count.
      QVERIFY(QTest::qWaitForWindowExposed(&f.window));
      AnswerAtOnce runner(f.window);
      command.run(f.context, runner);
      QCOMPARE(runner.previews, 1);
      QVERIFY2(runner.paintedBeforePreview, command.name);
      QCOMPARE(f.services.waitDepth, 0);
    }
  }

  // The preview shows the job's pages and prints nothing by itself.
  void thePreviewGetsTheJob() {
    ReportFixture f;
    f.context.print.pdfFolder.clear();
    f.context.print.preview = true;
    // Stays at -1 if the preview never opens, which no page count can equal.
    int pages = -1;
    // The first day is selected when the list opens.
    f.runner.Then([](QDialog& dialog) { Click(&dialog, kOk); });
    f.runner.Then([&pages](QDialog& dialog) {
      QVERIFY(qobject_cast<QPrintPreviewDialog*>(&dialog) != nullptr);
      QCOMPARE(dialog.windowTitle(), QString("Report : 95030001"));
      pages = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
      dialog.reject();
    });
    PrintReportCommand(f.context, f.runner);
    QVERIFY(f.runner.AllPlayed());
    QCOMPARE(pages, 1);
    QVERIFY(f.services.messages.empty());
  }

  void withoutAPrinterEveryJobSaysSo() {
    ReportFixture f;
    f.context.print.pdfFolder.clear();
    f.runner.Then(ChooseAllLines);
    f.runner.Then([](QDialog& dialog) { Click(&dialog, kOk); });
    PrintCompDayCommand(f.context, f.runner);
    // Two days are chosen, so two messages are due: the failure of the first job does not stop the
    // second.
    QCOMPARE(f.services.messages.size(), std::size_t{2});
    for (const FakeServices::Shown& shown : f.services.messages) {
      QVERIFY2(shown.text.startsWith("Printer initialization failed\n\nNo printer is installed."), qPrintable(shown.text));
    }
    QCOMPARE(f.services.waitDepth, 0);
  }
};

}  // namespace kelvaro

// QTEST_MAIN runs each private slot as a test. The moc file has to be included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(kelvaro::ReportCommandsTest)
#include "report_commands_test.moc"
