#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "print/comp_day_print.h"
#include "print/gui/coarse_page_job.h"
#include "print/gui/document_job.h"
#include "print/gui/line_page_job.h"
#include "ranking/ranking.h"
#include "records/walk_progress.h"

namespace kelvaro {

class CompDayTable;
class GameTable;
class PlayerTable;

// The tables a report reads, borrowed for the time the job is built.
struct ReportTables {
  PlayerTable& players;
  CompDayTable& compDays;
  GameTable& games;
};

// The jobs of the five reports, each composed completely from the tables
// when it is built; the program's commands run them on a printer, the
// command line writes them into PDF files.

// The results of one competition day, pages from … to, on the default
// printer: "Competition Day : <number> (<date>)".
std::unique_ptr<CoarsePageJob> CompDayJob(ReportTables tables, std::string_view dayNumber, const PageFormat& format,
                                          const CompDayOptions& options, int from, int to);

// The report on one competition day, on the printer: "Report : <number>".
// Its three walks over the games (the ranking's, the day's players' over
// all their games, the Top 20) report as one progress.
std::unique_ptr<DocumentJob> DayReportJob(ReportTables tables, std::string_view dayNumber, const PageFormat& format,
                                          PrinterDevice printer, const WalkProgress& progress = {});

// The first 40 places of the ranking on the default printer:
// "Playerranking". The progress goes where the ranking reports it.
std::unique_ptr<CoarsePageJob> RankingJob(ReportTables tables, const PageFormat& format,
                                          const RankingProgress& progress = {});

// The statistics of the players (numbers in the order given), on the
// printer: "Player Statistics". The progress counts the players done.
std::unique_ptr<LinePageJob> PlayerStatsJob(ReportTables tables, const std::vector<std::string>& numbers,
                                            const PageFormat& format, PrinterDevice printer,
                                            const WalkProgress& progress = {});

// The twenty best games and their players, on the printer: "Top 20".
std::unique_ptr<LinePageJob> Top20Job(ReportTables tables, const PageFormat& format, PrinterDevice printer);

}  // namespace kelvaro
