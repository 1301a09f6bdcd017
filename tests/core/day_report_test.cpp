/*
 * Checks the printed report of a competition day in two stages. BuildDayReport gathers the day's
 * data, the player statistics, the Top 20 and the ranking lines from the tables. ComposeDayReport
 * turns such a report into pages of positioned items. Most layout tests skip the first stage and
 * fill a report by hand, then look up items at exact coordinates. The expected positions follow
 * from a few steps: 56 for a line of headings, 40 for a table row, and 2750 as the lowest start of
 * a row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "print/day_report.h"
#include "print/day_report_pages.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AddPlayer;
using testing::AppendGame;
using testing::DeleteGame;
using testing::FixedToday;
using testing::Frames;
using testing::GameOf;
using testing::GameScoring;
using testing::TempDir;

constexpr int kBold = PrintItem::kBold;

// Where an item is: its page (from 0) and the item.
struct Found {
  int page = -1;
  PrintItem item;
};

// Searches page by page in item order. The skip count goes down on matching items alone, because
// && evaluates it after the text has matched, so skip = 1 returns the second match.
std::optional<Found> FindItem(const ItemDocument& document, const std::string& text, int skip = 0) {
  for (int p = 0; p < document.PageCount(); ++p) {
    for (const PrintItem& item : document.Page(p)->Items()) {
      if (item.text == text && skip-- == 0) return Found{p, item};
    }
  }
  return std::nullopt;
}

// The items come back in page and item order, so the index of a table cell's text is also the
// index of its row.
std::vector<Found> ItemsNamed(const ItemDocument& document, const std::string& text) {
  std::vector<Found> found;
  for (int p = 0; p < document.PageCount(); ++p) {
    for (const PrintItem& item : document.Page(p)->Items()) {
      if (item.text == text) found.push_back(Found{p, item});
    }
  }
  return found;
}

// The whole item has to match: position, height, flags, alignment, font and text. Other items on
// the page are not looked at, so this proves that something is there, not that nothing else is.
// The page counts from 0 and must exist.
void ExpectItem(const ItemDocument& document, int page, const PrintItem& expected) {
  for (const PrintItem& item : document.Page(page)->Items()) {
    if (item == expected) return;
  }
  // The text alone is searched for again, to tell an item that moved from one that is missing. The
  // message counts pages from 1.
  const std::optional<Found> seen = FindItem(document, expected.text);
  ADD_FAILURE() << "no \"" << expected.text << "\" at (" << expected.x << ", " << expected.y << ") on page "
                << page + 1 << "; first seen "
                << (seen ? "at (" + std::to_string(seen->item.x) + ", " + std::to_string(seen->item.y) +
                               ") on page " + std::to_string(seen->page + 1)
                         : std::string("nowhere"));
}

PrintItem Times(int x, int y, int height, int flags, int align, const std::string& text) {
  return PrintItem::Make(x, y, height, flags, align, "Times New Roman", text);
}

PrintItem Rule(int y) { return PrintItem::Line(200, y, 1920); }

// The number of games must not be 0, since it divides the points. The fixed counts give rates that
// are easy to recognise in the table: strikes 4 / 16 = 25.00, spares 5 / 8 = 62.50 and gutterballs
// 2 / 40 = 5.00.
DayPlayerSummary Summary(const std::string& number, int games, int points) {
  DayPlayerSummary s;
  s.playerNumber = number;
  s.games = games;
  s.points = points;
  s.average = static_cast<double>(points) / games;
  s.maxScore = 200;
  s.minScore = 100;
  s.strikes = 4;
  s.strikeChances = 16;
  s.spares = 5;
  s.spareChances = 8;
  s.gutterballs = 2;
  s.shots = 40;
  return s;
}

// All rows share the average 150, so the text " 150.00" occurs once per row and can be used to
// count and locate them. With a count of 0 the report has its heading data but no rows.
DayReport ReportWithPlayers(int count) {
  DayReport report;
  report.dayNumber = "95030001";
  report.date = "12.03.1995";
  report.facility = "Bowlingtreff";
  report.lane = "3-4";
  for (int i = 0; i < count; ++i) report.daySummaries.Insert(Summary("9403" + std::to_string(1000 + i), 1, 150));
  return report;
}

// Members are destroyed in reverse order, so the tables are gone before the directory is. Keep dir
// first. The fixed date is the one the Top 20 title shows.
struct ReportLeague {
  TempDir dir;
  FixedToday today{"19950320"};
  PlayerTable players;
  CompDayTable days;
  GameTable games;
};

TEST(ComposeDayReport, TheHeadingWithTheDefaultPageFormat) {
  ReportLeague league;
  const ItemDocument document = ComposeDayReport(ReportWithPlayers(1), league.players, PageFormat{});
  ASSERT_EQ(document.PageCount(), 1);
  ExpectItem(document, 0, PrintItem::Make(200, 156, 50, kBold, 0, "Courier New",
                                          "*** *** ***   Report on Competition Day 95030001   *** *** ***"));
  ExpectItem(document, 0, Times(200, 268, 42, kBold, 0, "Date :"));
  ExpectItem(document, 0, Times(420, 268, 42, 0, 0, "12.03.1995"));
  ExpectItem(document, 0, Times(200, 324, 42, kBold, 0, "Alley : "));
  ExpectItem(document, 0, Times(420, 324, 42, 0, 0, "Bowlingtreff"));
  ExpectItem(document, 0, Times(1700, 324, 42, kBold, 0, "Lane : "));
  ExpectItem(document, 0, Times(1850, 324, 42, 0, 0, "3-4"));
  ExpectItem(document, 0, Rule(380));
  ExpectItem(document, 0, Rule(388));
  ExpectItem(document, 0, Times(200, 436, 42, kBold, 0, "Statistics for Competition Day"));
  // This line carries the total number of pages, which is known for certain only once the last
  // table has been placed.
  ExpectItem(document, 0, Times(200, 100, 30, 0, 0, "Page 01 / 01                 Kelvaro 1.1"));
}

TEST(ComposeDayReport, TheStatisticsTableColumnsAndRow) {
  ReportLeague league;
  AddPlayer(league.players, "94031000", "Anna", "Berger");
  DayReport report = ReportWithPlayers(1);
  // 501 points in 2 games give 250.50, so this player is inserted second but printed first.
  DayPlayerSummary allStrikes = Summary("94031001", 2, 501);
  allStrikes.spares = 0;
  allStrikes.spareChances = 0;
  allStrikes.shots = 0;
  report.daySummaries.Insert(allStrikes);
  const ItemDocument document = ComposeDayReport(report, league.players, PageFormat{});
  for (const auto& [x, align, text] : std::vector<std::tuple<int, int, std::string>>{
           {200, 0, "Name"}, {700, 2, "Avg"}, {800, 2, "Min"}, {900, 2, "Max"}, {1000, 0, "Strikes   ( % )"},
           {1300, 0, "Spares   ( % )"}, {1600, 0, "Gutterballs   ( % )"}}) {
    ExpectItem(document, 0, Times(x, 492, 30, kBold, align, text));
  }
  // The higher average first: 250.50 of the unknown player (no name).
  // Names end before the averages: a longer one is squeezed.
  ExpectItem(document, 0, Times(200, 548, 30, 0, 0, "").Within(590 - 200));
  ExpectItem(document, 0, Times(700, 548, 30, 0, 2, " 250.50"));
  // Spares are 0 of 0 and gutterballs 2 of 0, and both show 100.00. The table prints this value
  // when there were no chances, unlike DaySummaryLine, which prints 0.00 for no spare chances.
  ExpectItem(document, 0, Times(1500, 548, 30, 0, 2, "100.00"));
  ExpectItem(document, 0, Times(1800, 548, 30, 0, 2, "100.00"));
  // Anna's row below it.
  const int y = 588;
  ExpectItem(document, 0, Times(200, y, 30, 0, 0, "Anna Berger").Within(590 - 200));
  // Numbers are padded with blanks to a fixed width, 7 characters here and 6 for the rates. The
  // blanks are part of the text, so they have to appear in the expected item.
  ExpectItem(document, 0, Times(700, y, 30, 0, 2, " 150.00"));
  ExpectItem(document, 0, Times(800, y, 30, 0, 2, "    100"));
  ExpectItem(document, 0, Times(900, y, 30, 0, 2, "    200"));
  ExpectItem(document, 0, Times(1045, y, 30, 0, 2, "4"));
  ExpectItem(document, 0, Times(1100, y, 30, 0, 0, "("));
  ExpectItem(document, 0, Times(1200, y, 30, 0, 2, " 25.00"));
  ExpectItem(document, 0, Times(1210, y, 30, 0, 0, "% )"));
  ExpectItem(document, 0, Times(1345, y, 30, 0, 2, "5"));
  ExpectItem(document, 0, Times(1500, y, 30, 0, 2, " 62.50"));
  ExpectItem(document, 0, Times(1645, y, 30, 0, 2, "2"));
  ExpectItem(document, 0, Times(1800, y, 30, 0, 2, "  5.00"));
  ExpectItem(document, 0, Times(1810, y, 30, 0, 0, "% )"));
  // One row step leads past the last row, and another 40 pixels down to the closing line. The next
  // title follows 56 below that.
  ExpectItem(document, 0, Rule(y + 40 + 40));
  ExpectItem(document, 0, Times(200, y + 80 + 56, 42, kBold, 0, "Statistics for all Games"));
}

TEST(ComposeDayReport, ARowPastTheBottomStartsAPageWithAFreshHeading) {
  ReportLeague league;
  // Rows from 548, 40 apart: row 56 would start at 2788 > 2750.
  const ItemDocument document = ComposeDayReport(ReportWithPlayers(57), league.players, PageFormat{});
  ASSERT_EQ(document.PageCount(), 2);
  const std::vector<Found> rows = ItemsNamed(document, " 150.00");
  // All 57 rows are found, so the page break neither drops a row nor prints one twice.
  ASSERT_EQ(rows.size(), 57u);
  EXPECT_EQ(rows[55].page, 0);
  EXPECT_EQ(rows[55].item.y, 548 + 55 * 40);
  EXPECT_EQ(rows[56].page, 1);
  // The row takes the place where the first title stands on page 1. The report heading is repeated
  // above it, but the table's title and column heads are not.
  EXPECT_EQ(rows[56].item.y, 436);
  ExpectItem(document, 1, PrintItem::Make(200, 156, 50, kBold, 0, "Courier New",
                                          "*** *** ***   Report on Competition Day 95030001   *** *** ***"));
  ExpectItem(document, 1, Rule(380));
  ExpectItem(document, 1, Rule(436 + 80));  // the closing line below the last row
  for (int page = 0; page < 2; ++page) {
    ExpectItem(document, page,
               Times(200, 100, 30, 0, 0, "Page 0" + std::to_string(page + 1) + " / 02                 Kelvaro 1.1"));
  }
}

TEST(ComposeDayReport, TheClosingLineStaysOnThePageOfTheLastRow) {
  ReportLeague league;
  // 56 rows fill page 1 exactly; the row step after the last one passes the bottom.
  const ItemDocument document = ComposeDayReport(ReportWithPlayers(56), league.players, PageFormat{});
  ASSERT_EQ(document.PageCount(), 2);
  const std::vector<Found> rows = ItemsNamed(document, " 150.00");
  ASSERT_EQ(rows.back().page, 0);
  EXPECT_EQ(rows.back().item.y, 2748);
  // The line may lie below 2750, the limit for rows. If it were checked like a row, it would stand
  // alone at the top of page 2.
  ExpectItem(document, 0, Rule(2748 + 80));
  ExpectItem(document, 1, Times(200, 436, 42, kBold, 0, "Statistics for all Games"));
}

TEST(ComposeDayReport, ATitleWithoutRoomForItsRowsGoesToTheNextPage) {
  ReportLeague league;
  DayReport report = ReportWithPlayers(53);  // the day table ends at 548 + 53 × 40 = 2668, its line at 2708
  report.allSummaries.Insert(Summary("94031000", 3, 600));
  const ItemDocument document = ComposeDayReport(report, league.players, PageFormat{});
  ExpectItem(document, 0, Rule(2708));
  // The title would start at 2708 + 56 = 2764, which is too low, so it moves to the top of page 2.
  // Its heads and first row follow at 492 and 548.
  ExpectItem(document, 1, Times(200, 436, 42, kBold, 0, "Statistics for all Games"));
  ExpectItem(document, 1, Times(700, 548, 30, 0, 2, " 200.00"));
}

TEST(ComposeDayReport, TopTwentyBesideTheRankingAndTheRankingGoesOn) {
  ReportLeague league;
  DayReport report = ReportWithPlayers(0);
  // The scores run from 250 down to 231, so the order of insertion is already the order of the
  // list.
  for (int i = 0; i < 20; ++i) {
    report.top20.Insert(GameListItem{GameScoring(250 - i, "94030001", "95030001"), "12.03.1995", "Anna Berger"});
  }
  // Three ranking lines more than there are places in the Top 20, so the right column has to go on
  // after the left one ends.
  for (int i = 0; i < 23; ++i) report.rankingLines.push_back("place " + std::to_string(i + 1));
  const ItemDocument document = ComposeDayReport(report, league.players, PageFormat{});
  ASSERT_EQ(document.PageCount(), 1);
  // Empty tables: title, heads and closing line each; then the Top 20.
  const int title = 436 + 2 * (2 * 56 + 40 + 56);
  ExpectItem(document, 0, Times(200, title, 42, kBold, 0, "Top 20 from 20.03.1995"));
  ExpectItem(document, 0, Times(1200, title, 42, kBold, 0, "Playerranking"));
  const int heads = title + 56;
  ExpectItem(document, 0, Times(200, heads, 30, kBold, 0, "Nr."));
  ExpectItem(document, 0, Times(300, heads, 30, kBold, 0, "Name"));
  ExpectItem(document, 0, Times(750, heads, 30, kBold, 6, "Score"));
  ExpectItem(document, 0, Times(900, heads, 30, kBold, 6, "Date"));
  ExpectItem(document, 0, Times(1200, heads, 30, kBold, 0, "Nr."));
  ExpectItem(document, 0, Times(1400, heads, 30, kBold, 0, "Name"));
  ExpectItem(document, 0, Times(1800, heads, 30, kBold, 2, "Points"));
  for (int i = 0; i < 20; ++i) {
    const int y = heads + 56 + 40 * i;
    // Places 1, 5, 10, 15 and 20 are bold. The ranking lines beside them stay plain throughout.
    const int flags = (i == 0 || (i + 1) % 5 == 0) ? kBold : 0;
    // Places below 10 get a leading zero: i = 8 prints "09" and i = 9 prints "10".
    ExpectItem(document, 0, Times(200, y, 30, flags, 0, (i < 9 ? "0" : "") + std::to_string(i + 1)));
    ExpectItem(document, 0, Times(300, y, 30, flags, 0, "Anna Berger").Within(400));  // ends before the score
    ExpectItem(document, 0, Times(750, y, 30, flags, 6, std::to_string(250 - i)));
    ExpectItem(document, 0, Times(900, y, 30, flags, 6, "12.03.1995"));
    ExpectItem(document, 0, PrintItem::Make(1200, y, 30, 0, 0, "Courier New", "place " + std::to_string(i + 1)));
  }
  for (int i = 20; i < 23; ++i) {
    ExpectItem(document, 0, PrintItem::Make(1200, heads + 56 + 40 * i, 30, 0, 0, "Courier New",
                                            "place " + std::to_string(i + 1)));
  }
}

TEST(ComposeDayReport, ADayWithoutGamesKeepsTitlesHeadsAndLines) {
  ReportLeague league;
  const ItemDocument document = ComposeDayReport(ReportWithPlayers(0), league.players, PageFormat{});
  ExpectItem(document, 0, Times(200, 436, 42, kBold, 0, "Statistics for Competition Day"));
  ExpectItem(document, 0, Rule(492 + 56 + 40));
  // 588 for the closing line plus 56. The second table starts as if the first had rows, just
  // higher up.
  ExpectItem(document, 0, Times(200, 644, 42, kBold, 0, "Statistics for all Games"));
  EXPECT_FALSE(FindItem(document, " 150.00").has_value());
}

TEST(BuildDayReport, SumsTheDaysPlayersOverTheDayAndOverAllTheirGames) {
  ReportLeague league;
  AddPlayer(league.players, "94030001", "Anna", "Berger");
  AddPlayer(league.players, "94030002", "Bernd", "Kurz");
  league.days.AddCompDay({"95030001", "12.03.1995", "Bowlingtreff am Markt", "3-4"});
  league.days.AddCompDay({"95030002", "19.03.1995", "Elsewhere", "1"});
  AppendGame(league.games, GameOf(Frames("81", 10), "94030002", "95030001"));         // 90
  AppendGame(league.games, GameOf(Frames("X ", 9) + "XXX", "94030001", "95030001"));  // 300
  AppendGame(league.games, GameOf(Frames("9-", 10), "94030001", "95030002"));         // 90, another day
  AppendGame(league.games, GameOf(Frames("72", 10), "94030003", "95030002"));         // not on the day
  AppendGame(league.games, GameOf(Frames("--", 10), "94030001", "95030001"));         // deleted
  // Records count from 0, so this removes the game without pins. Counted in, it would give Anna
  // two games on the day and three overall.
  DeleteGame(league.games, 4);
  const DayReport report = BuildDayReport(league.games, league.players, league.days, "95030001", {"line"});
  EXPECT_EQ(report.date, "12.03.1995");
  EXPECT_EQ(report.facility, "Bowlingtreff am Markt");
  EXPECT_EQ(report.lane, "3-4");
  ASSERT_EQ(report.daySummaries.Count(), 2u);
  // The higher average comes first: 300 against 90, although the other player's game was stored
  // earlier.
  EXPECT_EQ(report.daySummaries[0].playerNumber, "94030001");
  EXPECT_EQ(report.daySummaries[0].games, 1);
  EXPECT_EQ(report.daySummaries[0].points, 300);
  EXPECT_EQ(report.daySummaries[1].playerNumber, "94030002");
  ASSERT_EQ(report.allSummaries.Count(), 2u);
  EXPECT_EQ(report.allSummaries[0].playerNumber, "94030001");
  EXPECT_EQ(report.allSummaries[0].games, 2);
  // 300 points on the day plus 90 on the other day. The second table covers the games of every
  // day, but just for players who bowled on this one, so 94030003 is not in it.
  EXPECT_EQ(report.allSummaries[0].points, 390);
  EXPECT_EQ(report.allSummaries[1].games, 1);
  // The Top 20 is not tied to the day or its players. It holds all four remaining games, including
  // the one by 94030003.
  ASSERT_EQ(report.top20.Count(), 4u);
  EXPECT_EQ(report.top20[0].playerText, "Anna Berger");
  // The ranking is worked out by the caller, and its lines are passed through unchanged.
  EXPECT_EQ(report.rankingLines, (std::vector<std::string>{"line"}));
  EXPECT_EQ(DayReportTitle("95030001"), "Report : 95030001");
}

TEST(BuildDayReport, AnUnknownDayHasAnEmptyHeadingAndEmptyTables) {
  ReportLeague league;
  AppendGame(league.games, GameOf(Frames("81", 10), "94030001", "95030001"));
  const DayReport report = BuildDayReport(league.games, league.players, league.days, "95039999", {});
  EXPECT_EQ(report.date, "");
  EXPECT_EQ(report.facility, "");
  EXPECT_EQ(report.lane, "");
  EXPECT_TRUE(report.daySummaries.Empty());
  EXPECT_TRUE(report.allSummaries.Empty());
  // The one stored game belongs to another day and still enters the Top 20, while both statistics
  // tables stay empty.
  EXPECT_EQ(report.top20.Count(), 1u);
}

}  // namespace
}  // namespace kelvaro
