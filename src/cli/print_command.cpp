/*
 * Writes the printed reports as PDF files. Each subcommand fills one shared request and, when the
 * parser calls back, hands WritePdf a function that turns the request into print jobs. WritePdf
 * loads the page format, builds the jobs over the tables, joins them into one document and only
 * then creates the Qt application and writes the file. Typed numbers are checked while the jobs
 * are built, so an unknown one is refused before any output begins.
 */
#include "cli/print_command.h"

#include <CLI/CLI.hpp>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/decimal_point.h"
#include "base/settings_file.h"
#include "cli/cli_context.h"
#include "cli/record_lookup.h"
#include "print/gui/pdf_output.h"
#include "print/gui/print_context.h"
#include "print/gui/report_jobs.h"
#include "records/conventions.h"
#include "records/tables.h"

namespace kelvaro {
namespace {

// What the command line asked for.
struct PrintRequest {
  // As typed and in the order typed; the functions that build the jobs check and convert them.
  std::vector<std::string> numbers;
  // Both limits are handed to each day's job separately: with --from 2 and two days, each day
  // begins at its own second page.
  int from = 1;
  int to = 999;
  bool statisticsAlways = false;
  bool noHatching = false;
  std::string pdf;
};

using Jobs = std::vector<std::unique_ptr<PrintJob>>;
using MakeJobs = std::function<Jobs(Tables&, const PrintRequest&, const PageFormat&)>;

// Jobs printed one after the other into one document, each from a new page,
// as they would come out of the printer one after the other.
class JobSequence : public PrintJob {
 public:
  JobSequence(std::string_view title, Jobs jobs) : PrintJob(title), jobs_(std::move(jobs)) {}

  void PrintPages(PrintContext& context) override {
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
      // Breaks go between jobs only. For three jobs NextPage is called twice, before the second
      // and the third, so this loop adds no page before the first job or after the last.
      if (i > 0) context.NextPage();
      jobs_[i]->PrintPages(context);
    }
  }

 private:
  Jobs jobs_;
};

// Qt's own warnings (a missing runtime folder of the offscreen platform,
// a painter that could not begin) say nothing to the user of a command
// line; what went wrong is told in the tool's own words.
void OnlySevereQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Debug, info and warning messages are dropped. After a fatal message Qt ends the process itself
  // once this handler returns.
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The Qt application the PDF writer needs: on the offscreen platform unless
// the environment names another, since kelvaro-cli opens no window.
class PdfApplication {
 public:
  PdfApplication() {
    // Installed before the application is created, so that messages from the start of the platform
    // are filtered too.
    qInstallMessageHandler(OnlySevereQtMessages);
    // Has to happen before the QGuiApplication is constructed, since that is when Qt chooses its
    // platform. An unset variable and an empty one are treated alike.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt allows one application object per process, so an existing one is used and stays with its
    // owner.
    if (QCoreApplication::instance() == nullptr) application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    // Comes after the construction because on Unix Qt then sets the process locale from the
    // environment, which can change the decimal sign in C number formatting.
    KeepDecimalPoint();
  }

 private:
  // Qt keeps referring to argc and argv as long as the application lives, so they are members, and
  // they stand before `application_` so that they are destroyed after it.
  int argc_ = 1;
  // The eleven characters and the terminating zero fill the array exactly.
  char name_[12] = "kelvaro-cli";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> application_;
};

// The document's title: the job's own, or for several jobs the plural and
// their count ("Competition Days : 02").
std::string SequenceTitle(const Jobs& jobs, const std::string& plural) {
  // For a single job `plural` is not used, which is why the kinds that build just one job leave it
  // out.
  return jobs.size() == 1 ? jobs.front()->Title() : plural + " : " + TwoDigits(static_cast<int>(jobs.size()));
}

// Builds the jobs over the data folder's tables with the settings' page
// format and writes them into the request's file.
void WritePdf(CliContext& context, const PrintRequest& request, const MakeJobs& make, const std::string& plural = {}) {
  context.RunOnTables([&](Tables& tables) {
    const PageFormat format = PageFormatOf(LoadSettings());
    Jobs jobs = make(tables, request, format);
    // Must come before the move in the next statement, which takes away the jobs the title is read
    // from.
    const std::string title = SequenceTitle(jobs, plural);
    JobSequence sequence(title, std::move(jobs));
    // Created only once the jobs are ready; it has to live until the file is written, so it stays
    // a named local of this block.
    const PdfApplication application;
    // A false result is turned into a CliError, so the command ends with the failure code instead
    // of passing silently.
    if (!WriteJobToPdf(sequence, QFile::decodeName(request.pdf.c_str()), format))
      throw CliError("The file " + request.pdf + " cannot be written.");
  });
}

ReportTables TablesOf(Tables& tables) { return ReportTables{tables.Players(), tables.CompDays(), tables.Games()}; }

// Gives a kind its required --pdf option, so a command line without an output file fails in the
// parser before the tables are opened.
CLI::App* AddKind(CLI::App& print, const std::string& name, const std::string& description,
                  const std::shared_ptr<PrintRequest>& request) {
  CLI::App* kind = print.add_subcommand(name, description);
  kind->add_option("--pdf", request->pdf, "The PDF file to write")->required()->type_name("FILE");
  return kind;
}

// An option bound to a vector takes several values, and being required it takes at least one, so a
// kind using it never has an empty list of numbers.
void AddNumbers(CLI::App& kind, const std::string& name, const std::string& description,
                const std::shared_ptr<PrintRequest>& request) {
  kind.add_option(name, request->numbers, description)->required();
}

}  // namespace

void AddPrintCommand(CLI::App& app, CliContext& context) {
  CLI::App* print = app.add_subcommand("print", "One of the printed reports written as a PDF file");
  print->require_subcommand(1);
  // One request is enough for all kinds, since exactly one of them can be chosen in a run. The
  // callbacks hold copies of the pointer, which keeps it alive after this function returns.
  auto request = std::make_shared<PrintRequest>();

  CLI::App* day = AddKind(*print, "day", "The games and statistics of competition days (the results print)", request);
  AddNumbers(*day, "DAYNR", "The competition days' numbers", request);
  day->add_option("--from", request->from, "The first page of each day (default 1)")->check(CLI::Range(0, 999));
  day->add_option("--to", request->to, "The last page of each day (default 999)")->check(CLI::Range(0, 999));
  day->add_flag("--statistics-always", request->statisticsAlways,
                "Print the day's statistics, on a page of their own when they do not fit below the last round");
  day->add_flag("--no-hatching", request->noHatching, "Leave the ball cells white");
  day->callback([&context, request] {
    WritePdf(context, *request, [](Tables& tables, const PrintRequest& r, const PageFormat& format) {
      Jobs jobs;
      // The flag is negative and the option positive: without --no-hatching the second value is
      // true.
      const CompDayOptions options{r.statisticsAlways, !r.noHatching};
      for (const std::string& typed : r.numbers) {
        // Each number is checked just before its job is made, so the first unknown one ends the
        // whole command. A number typed twice gives two jobs.
        const std::string number = ExistingCompDay(tables.CompDays(), typed);
        jobs.push_back(CompDayJob(TablesOf(tables), number, format, options, r.from, r.to));
      }
      return jobs;
    }, "Competition Days");
  });

  CLI::App* report = AddKind(*print, "report", "The report on competition days", request);
  AddNumbers(*report, "DAYNR", "The competition days' numbers", request);
  report->callback([&context, request] {
    WritePdf(context, *request, [](Tables& tables, const PrintRequest& r, const PageFormat& format) {
      Jobs jobs;
      for (const std::string& typed : r.numbers) {
        const std::string number = ExistingCompDay(tables.CompDays(), typed);
        jobs.push_back(DayReportJob(TablesOf(tables), number, format, PrinterDevice{}));
      }
      return jobs;
    }, "Reports");
  });

  CLI::App* stats = AddKind(*print, "stats", "The statistics of players", request);
  AddNumbers(*stats, "PLAYERNR", "The players' numbers, in the order to print them", request);
  stats->callback([&context, request] {
    WritePdf(context, *request, [](Tables& tables, const PrintRequest& r, const PageFormat& format) {
      // Unlike the days, all players go into a single job, so the list is completed and checked
      // first, and the document takes that job's own title.
      std::vector<std::string> numbers;
      for (const std::string& typed : r.numbers) numbers.push_back(ExistingPlayer(tables.Players(), typed));
      Jobs jobs;
      jobs.push_back(PlayerStatsJob(TablesOf(tables), numbers, format, PrinterDevice{}));
      return jobs;
    });
  });

  CLI::App* top20 = AddKind(*print, "top20", "The twenty best games and their players", request);
  top20->callback([&context, request] {
    // The request stays unnamed because this report depends on no option but --pdf, which WritePdf
    // reads itself.
    WritePdf(context, *request, [](Tables& tables, const PrintRequest&, const PageFormat& format) {
      Jobs jobs;
      jobs.push_back(Top20Job(TablesOf(tables), format, PrinterDevice{}));
      return jobs;
    });
  });

  CLI::App* ranking = AddKind(*print, "ranking", "The first 40 places of the player ranking", request);
  ranking->callback([&context, request] {
    WritePdf(context, *request, [](Tables& tables, const PrintRequest&, const PageFormat& format) {
      Jobs jobs;
      jobs.push_back(RankingJob(TablesOf(tables), format));
      return jobs;
    });
  });
}

}  // namespace kelvaro
