#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "print/coarse_page.h"
#include "print/comp_day_pages.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "stats/day_games.h"

namespace kelvaro {

// The competition-day results print: a day's games as score sheets by
// round under a two-line heading, and the players' statistics of the day
// on the last page, in coarse units (1/3.3 mm).

// The two options of the print, kept as the settings "Statistics" and
// "Hatching".
struct CompDayOptions {
  bool statisticsAlways = false;
  bool hatching = true;

  bool operator==(const CompDayOptions&) const = default;
};

struct Settings;

CompDayOptions CompDayOptionsOf(const Settings& settings);
void SetCompDayOptions(Settings& settings, const CompDayOptions& options);

// The content of one day's print, planned at construction.
struct CompDayPrint {
  std::string dayNumber;
  std::string dayDate;  // DD.MM.YYYY, empty when the day is not found
  std::string facility;
  std::string lane;
  DayGames day;
  std::array<std::string, 2> heading;
  std::vector<CompDayPage> pages;
};

// Reads the day's games, date, facility and lane and plans the pages.
CompDayPrint BuildCompDayPrint(GameTable& games, CompDayTable& days, std::string_view dayNumber,
                               const PageFormat& format, bool statisticsAlways);

// "Competition Day : 95030001 (12.03.1995)".
std::string CompDayPrintTitle(const CompDayPrint& print);

// The marks of one planned page: the page line, on page 1 the heading, the
// sheets, and on the last page the statistics when they are shown.
CoarsePage ComposeCompDayPage(const CompDayPrint& print, const CompDayPage& page, const PlayerTable& players,
                              const PageFormat& format, bool hatching);

// Every planned page of the day.
std::vector<CoarsePage> ComposeCompDayPages(const CompDayPrint& print, const PlayerTable& players,
                                            const PageFormat& format, bool hatching);

// The statistics table at (x, y): title, column heads and one row per
// player, highest average first.
void AddDayStatistics(CoarsePage& page, int x, int y, const DaySummaryList& summaries, const PlayerTable& players);

inline constexpr const char* kPrintStatisticsTitle = "And here are the statistics... ";
inline constexpr const char* kPrintStatisticsHeading = "   Avg     Max   Min   Strikes         Spares";

}  // namespace kelvaro
