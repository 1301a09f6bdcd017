/*
 * Gathers a competition day's texts, games and summaries into a CompDayPrint with its pages
 * planned, then composes each page as marks in coarse units. The print has to be built first,
 * because composing takes the heading, the summaries and the split into pages from it. Both steps
 * need the same PageFormat: the plan measures in millimetres what composing places in coarse
 * units, and composing does not check that the marks fit.
 */
#include "print/comp_day_print.h"

#include "print/page_line.h"
#include "print/score_sheet.h"
#include "print/settings.h"
#include "records/conventions.h"

namespace kelvaro {
namespace {

constexpr int kLeftTop = 0;
constexpr int kLeftBaseline = 24;

const MarkFont kPageLineFont{"Times New Roman", 400, 10};
const MarkFont kTitleFont{"Courier New", 700, 16};
const MarkFont kAlleyFont{"Courier New", 400, 16};
const MarkFont kStatisticsFont{"Courier New", 400, 15};
const MarkFont kStatisticsHeadFont{"Courier New", 700, 15};
// A name of the statistics ends before its figures, which start 150 units
// to the right of it; a longer one is squeezed.
constexpr int kStatisticsNameWidth = 145;

// Courier New has a fixed pitch, so padding shorter facility names to 45 characters starts the
// lane text in the same column.
constexpr std::size_t kFacilityWidth = 45;

}  // namespace

// Any non-zero setting counts as on; SetCompDayOptions writes only 1 or 0, so a 2 comes back as 1.
CompDayOptions CompDayOptionsOf(const Settings& settings) {
  return CompDayOptions{settings.statistics != 0, settings.hatching != 0};
}

void SetCompDayOptions(Settings& settings, const CompDayOptions& options) {
  settings.statistics = options.statisticsAlways ? 1 : 0;
  settings.hatching = options.hatching ? 1 : 0;
}

CompDayPrint BuildCompDayPrint(GameTable& games, CompDayTable& days, std::string_view dayNumber,
                               const PageFormat& format, bool statisticsAlways) {
  CompDayPrint print;
  print.dayNumber = std::string(dayNumber);
  print.dayDate = days.CompDayDate(dayNumber);
  print.facility = days.CompDayText(dayNumber, CompDayTable::kFacilityText);
  print.lane = days.CompDayText(dayNumber, CompDayTable::kLaneText);
  print.day = LoadDayGames(games, dayNumber);
  print.heading = {"*** *** ***   Bowling : Results from " + print.dayDate + "   *** *** ***",
                   "Alley : " + PadRight(print.facility, kFacilityWidth) + "Lane : " + print.lane};
  // Planned last, since it needs the day's games and the number of summaries. statisticsAlways
  // takes effect only here, so changing it calls for a new print, while hatching is chosen when
  // composing.
  print.pages = PlanCompDayPages(print.day.games, print.day.summaries.Count(), format, statisticsAlways);
  return print;
}

std::string CompDayPrintTitle(const CompDayPrint& print) {
  return "Competition Day : " + print.dayNumber + " (" + print.dayDate + ")";
}

CoarsePage ComposeCompDayPage(const CompDayPrint& print, const CompDayPage& page, const PlayerTable& players,
                              const PageFormat& format, bool hatching) {
  CoarsePage marks;
  const int x = ToCoarseUnits(format.left);
  int y = ToCoarseUnits(format.up);
  marks.Add(CoarseMark::Text(x, y, kPageLineFont, kLeftTop, PageLineText(page.pageNumber, page.pageCount)));
  y += 25;
  if (page.hasHeading) {
    marks.Add(CoarseMark::Text(x, y, kTitleFont, kLeftTop, print.heading[0]));
    y += 20;
    marks.Add(CoarseMark::Text(x, y, kAlleyFont, kLeftTop, print.heading[1]));
    // The sheets now start 95 units below the top margin, about 28.8 mm, which matches the 29 mm
    // planned for page 1.
    y += 20 + 30;
  }
  if (!page.games.Empty()) {
    const SheetLayout layout = PlaceSheets(page.games, y);
    for (std::size_t i = 0; i < page.games.Count(); ++i) {
      const GameRecord& game = page.games[i];
      const SheetPlacement& sheet = layout.sheets[i];
      int top = sheet.y;
      if (sheet.HasRoundHeader()) {
        AddRoundHeader(marks, x, top, sheet.roundOrdinal);
        top += kRoundHeaderHeight;
      }
      // Only the page's first round can have begun on earlier pages. With 4 of its games there, 4
      // is added to each position; later rounds count afresh.
      const int position = sheet.position + (sheet.roundOrdinal == 1 ? page.earlierGamesOfFirstRound : 0);
      AddScoreSheet(marks, x, top, game, position, players.PlayerFirstname(game.PlayerNumber()),
                    players.PlayerName(game.PlayerNumber()), hatching);
    }
    y = layout.endY + 35;
  }
  // Earlier pages can have showStatistics set too, so the page number decides. On a page planned
  // for the statistics alone, y is still just below the page line.
  if (page.showStatistics && page.pageNumber == page.pageCount && !print.day.summaries.Empty()) {
    AddDayStatistics(marks, x, y, print.day.summaries, players);
  }
  return marks;
}

std::vector<CoarsePage> ComposeCompDayPages(const CompDayPrint& print, const PlayerTable& players,
                                            const PageFormat& format, bool hatching) {
  std::vector<CoarsePage> pages;
  for (const CompDayPage& page : print.pages) pages.push_back(ComposeCompDayPage(print, page, players, format, hatching));
  return pages;
}

// The y is the title's base line, not its top. Three players give rows at y + 50, y + 67 and y +
// 84.
void AddDayStatistics(CoarsePage& page, int x, int y, const DaySummaryList& summaries, const PlayerTable& players) {
  page.Add(CoarseMark::Text(x, y, kStatisticsFont, kLeftBaseline, kPrintStatisticsTitle));
  page.Add(CoarseMark::Text(x, y + 25, kStatisticsHeadFont, kLeftBaseline, "Name"));
  page.Add(CoarseMark::Text(x + 150, y + 25, kStatisticsHeadFont, kLeftBaseline, kPrintStatisticsHeading));
  y += 50;
  for (const DayPlayerSummary& summary : summaries) {
    page.Add(CoarseMark::Text(x, y, kStatisticsFont, kLeftBaseline, players.PlayerDisplayName(summary.playerNumber))
                 .Within(kStatisticsNameWidth));
    page.Add(CoarseMark::Text(x + 150, y, kStatisticsFont, kLeftBaseline, DaySummaryLine(summary)));
    y += 17;
  }
}

}  // namespace kelvaro
