/*
 * Builds the print jobs: each function reads the tables, composes the pages and moves them into a
 * job. The walks over the tables are over when a function returns, and printing then works from
 * the job's own pages. Day report, player statistics and Top 20 take the printer to use; the
 * competition day and ranking jobs take none.
 */
#include "print/gui/report_jobs.h"

#include "print/day_report.h"
#include "print/day_report_pages.h"
#include "print/player_stats_print.h"
#include "print/ranking_print.h"
#include "print/top20_print.h"

namespace kelvaro {

std::unique_ptr<CoarsePageJob> CompDayJob(ReportTables tables, std::string_view dayNumber, const PageFormat& format,
                                          const CompDayOptions& options, int from, int to) {
  // Built once and used twice, for the title and for the pages, so both describe the same data.
  const CompDayPrint print =
      BuildCompDayPrint(tables.games, tables.compDays, dayNumber, format, options.statisticsAlways);
  return std::make_unique<CoarsePageJob>(
      CompDayPrintTitle(print), ComposeCompDayPages(print, tables.players, format, options.hatching), from, to);
}

std::unique_ptr<DocumentJob> DayReportJob(ReportTables tables, std::string_view dayNumber, const PageFormat& format,
                                          PrinterDevice printer, const WalkProgress& progress) {
  // The ranking's walk over the games is the first third; the days it
  // ranks after it take a moment only.
  RankingProgress ranking;
  // Without a listener the ranking gets an empty callback rather than one that wraps an empty
  // progress.
  if (progress) {
    ranking = [collecting = PartOf(progress, 0, 3)](std::int32_t current, std::int32_t total, const std::string& day) {
      // Reports that name a day come from the ranking stage and are dropped; passing them on would
      // start the count anew within the first third.
      if (day.empty()) collecting(current, total);
    };
  }
  // The ranking has to be finished before the report is built, which takes its lines over. This
  // order also lets the progress run forward: the first of three parts here, the other two below.
  std::vector<std::string> rankingLines =
      RankingLines(Ranking(tables.games, tables.compDays, tables.players, ranking), kReportRankingWidth);
  // BuildDayReport's two walks are the other two thirds.
  const DayReport report = BuildDayReport(tables.games, tables.players, tables.compDays, dayNumber,
                                          std::move(rankingLines), PartOf(progress, 1, 3, 2));
  // The composed document goes into the job by value, so the local report is needed only until
  // this call ends.
  return std::make_unique<DocumentJob>(DayReportTitle(dayNumber), std::move(printer),
                                       ComposeDayReport(report, tables.players, format));
}

std::unique_ptr<CoarsePageJob> RankingJob(ReportTables tables, const PageFormat& format,
                                          const RankingProgress& progress) {
  const Ranking ranking(tables.games, tables.compDays, tables.players, progress);
  std::vector<CoarsePage> pages;
  // The list is cut to kPrintedPlaces and put on a single page, which is why the job's range is 1
  // to 1.
  pages.push_back(RankingPage(RankingLines(ranking, kRankingPrintWidth, kPrintedPlaces), format));
  return std::make_unique<CoarsePageJob>(kRankingPrintTitle, std::move(pages), 1, 1);
}

std::unique_ptr<LinePageJob> PlayerStatsJob(ReportTables tables, const std::vector<std::string>& numbers,
                                            const PageFormat& format, PrinterDevice printer,
                                            const WalkProgress& progress) {
  // The progress covers the gathering of the statistics, which happens here, and not the printing.
  return std::make_unique<LinePageJob>(kPlayerStatsTitle, std::move(printer),
                                       PlayerStatsPages(tables.games, tables.players, numbers, format, progress));
}

std::unique_ptr<LinePageJob> Top20Job(ReportTables tables, const PageFormat& format, PrinterDevice printer) {
  std::vector<LinePage> pages;
  // The whole Top 20 is one page, so the job gets a vector with a single entry.
  pages.push_back(Top20Page(tables.games, tables.players, tables.compDays, format));
  return std::make_unique<LinePageJob>(kTop20PrintTitle, std::move(printer), std::move(pages));
}

}  // namespace kelvaro
