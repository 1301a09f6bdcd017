/*
 * Builds a player's page from four sections: statistics, ranking, development and games. The
 * statistics reuse the rows of the dialog and sort them into tables by field number. The player's
 * figures are used up on the way: the development data is moved out first and the games are
 * reordered in place, so the same figures cannot serve for a second page.
 */
#include "publish/player_page.h"

#include <algorithm>

#include "charts/development_chart.h"
#include "publish/development_svg.h"
#include "publish/html_text.h"
#include "publish/site_context.h"
#include "ranking/ranking.h"
#include "records/conventions.h"
#include "records/rounds.h"
#include "stats/player_stats_dialog_controls.h"
#include "stats/player_stats_view.h"

namespace kelvaro {
namespace {

// The groups of the statistics dialog, by the numbers of its fields.
enum class StatsGroup { Game, Skill, Balls, Chances };

// The chances are tested first, as everything from kFirstShotChances upwards belongs to them. The
// game group is a range as well, so both rely on how the field numbers are ordered. What no test
// catches counts as skill, and a new field lands there unless it is named here.
StatsGroup GroupOf(const StatsRow& row) {
  using namespace player_stats_dialog;
  if (row.id >= kFirstShotChances) return StatsGroup::Chances;
  if (row.id >= kMinPoints && row.id <= kShots) return StatsGroup::Game;
  if (row.id == kStrikes || row.id == kSpares || row.id == kPinsForSpare || row.id == kHcps) return StatsGroup::Balls;
  return StatsGroup::Skill;
}

// Each call goes through all the rows and picks its own group, so the dialog's order is kept
// within a table. withRates decides on both the heading and the cell of the third column, which
// keeps the two in step.
std::string StatsTable(const std::vector<StatsRow>& rows, StatsGroup group, const char* caption, bool withRates) {
  std::vector<Column> columns = {{"Figure"}, {"Value", true}};
  if (withRates) columns.push_back({"Rate", true});
  std::string html = TableStart(caption, columns);
  for (const StatsRow& row : rows) {
    if (GroupOf(row) != group) continue;
    html += "<tr>" + Element("th", row.label, "scope=\"row\"") + Cell(row.text, true);
    if (withRates) html += Cell(row.text2, true);
    html += "</tr>\n";
  }
  return html + kTableEnd;
}

std::string ChancesTable(const std::vector<StatsRow>& rows) {
  std::string html = TableStart(kChanceHeading, {{"Pins", true}, {"1st Shot", true}, {"2nd Shot", true}});
  for (const StatsRow& row : rows) {
    if (GroupOf(row) != StatsGroup::Chances) continue;
    // In these rows the two texts are the first and the second shot, not a value and its rate as
    // in the other tables.
    html += "<tr>" + Element("th", row.label, "scope=\"row\" class=\"n\"") + Cell(row.text, true) +
            Cell(row.text2, true) + "</tr>\n";
  }
  return html + kTableEnd;
}

std::string StatisticsSection(const PlayerStats& stats) {
  // The rows are made once and shared by the four tables.
  const std::vector<StatsRow> rows = PlayerStatsRows(stats);
  return "<section id=\"statistics\">\n<h2>Player Statistics</h2>\n<div class=\"groups\">\n" +
         StatsTable(rows, StatsGroup::Game, "Game Statistics", false) +
         StatsTable(rows, StatsGroup::Skill, "Skill Statistics", true) +
         StatsTable(rows, StatsGroup::Balls, "Strikes, Spares and HCP", true) + ChancesTable(rows) +
         "</div>\n</section>\n";
}

std::string RankingSection(const SiteContext& site, const Ranking& ranking, const RankEntry& rank) {
  std::string html =
      "<section id=\"ranking\">\n<h2>Ranking</h2>\n<p>" +
      Html("Place " + std::to_string(rank.rank) + " with " + std::to_string(RankPoints(rank)) + " points.") + "</p>\n";
  // The rows are collected before the table is started, so that a player without points gets a
  // sentence and not an empty table.
  std::string rows;
  // The bound is the smaller of the results present and the number that count, so a player with
  // few days is not read past the end.
  for (std::size_t k = 0; k < std::min(rank.results.size(), Ranking::kCountedDays); ++k) {
    const DayResult& result = rank.results[k];
    const std::string points = ResultPointsText(result);
    // The number comes from k, so a skipped result still uses up its number.
    if (points == kNoPointsText) continue;
    rows += "<tr>" + Cell(TwoDigits(static_cast<int>(k + 1)) + ".", true) +
            MarkupCell(DateLink(site.DayHref(ranking.Days()[result.day]), result.Date())) + Cell(points, true) + "</tr>\n";
  }
  if (rows.empty()) return html + "<p>No competition day of the last twelve months earned points.</p>\n</section>\n";
  return html + TableStart("The days that count", {{"Nr.", true}, {"Date"}, {"Points", true}}) + rows + kTableEnd +
         "</section>\n";
}

std::string ChartFigures(const DevelopmentData& data) {
  std::string html = "<div class=\"scroll\">\n" +
                     TableStart("Figures of the chart, one row per point",
                                {{"Date"}, {"Games", true}, {"Maximum", true}, {"Minimum", true}, {"Average", true},
                                 {"Up to date average", true}, {"Strikes", true}, {"Strikes %", true},
                                 {"Spares", true}, {"Spares %", true}});
  for (std::size_t i = 0; i < data.Count(); ++i) {
    const PointFigures f = FiguresOf(data, i);
    // The figures arrive as finished texts, except the up-to-date average, which is asked of the
    // data with the same index i.
    html += "<tr>" + MarkupCell(DateElement(data.Points()[i].dateText)) + Cell(f.games, true) + Cell(f.maximum, true) +
            Cell(f.minimum, true) + Cell(f.average, true) + Cell(RealText(data.UpToDateAverage(i), 2), true) +
            Cell(f.strikes, true) + Cell(f.strikeRate, true) + Cell(f.spares, true) + Cell(f.spareRate, true) +
            "</tr>\n";
  }
  return html + kTableEnd + "</div>\n";
}

std::string DevelopmentSection(const DevelopmentData& data) {
  std::string html = "<section id=\"development\">\n<h2>Skill development</h2>\n";
  const std::optional<DevelopmentChart> chart = LayOutDevelopmentChart(data);
  // Without a layout the table of figures is left out too, as it describes the points of the
  // chart.
  if (!chart) return html + "<p>The chart needs games on two dates at least.</p>\n</section>\n";
  return html + "<figure class=\"chart\">\n" + DevelopmentSvg(*chart) +
         "<figcaption>The best and the worst game, the average of each date and the average of all games up to "
         "it.</figcaption>\n</figure>\n" +
         ChartFigures(data) + "</section>\n";
}

// Latest day first; of one day the earlier round first, and of the same
// round the game stored later first, as the game browsers list them.
void SortLatestFirst(std::vector<PlayedGame>& games, const std::vector<NamedDay>& days) {
  // Reversing puts games stored later in front, and the stable sort keeps that order where date
  // and round are equal. Games A and B of one round, stored in that order, come out as B, A. An
  // unstable sort could lose this, and the games must arrive in the order they were stored.
  std::reverse(games.begin(), games.end());
  std::stable_sort(games.begin(), games.end(), [&](const PlayedGame& a, const PlayedGame& b) {
    // PlayedGame::day is an index into days, so this list must be the one the games were collected
    // with.
    const int byDate = CompareDates(days[a.day].date, days[b.day].date);
    if (byDate != 0) return byDate > 0;
    // The sign is opposite to the date's: the lower round comes first within a day.
    return CompareRounds(a.round.data(), b.round.data()) < 0;
  });
}

std::string GamesSection(const SiteContext& site, const PlayerStats& stats, std::vector<PlayedGame>& games,
                         const std::vector<NamedDay>& days) {
  std::string html = "<section id=\"games\">\n<h2>Games</h2>\n";
  if (games.empty()) return html + "<p>No games.</p>\n</section>\n";
  SortLatestFirst(games, days);
  const std::int16_t best = stats.maxScore, worst = ShownMinScore(stats.minScore);
  html += TableStart(GroupedNumber(stats.games) + " games, the latest first",
                     {{"Date"}, {"Round", true}, {"Score", true}, {"Note"}});
  for (const PlayedGame& game : games) {
    const NamedDay& day = days[game.day];
    std::string note;
    // When best and worst are equal, for example with a single game, every row would match both,
    // so no row is marked. When they differ, a score can match one of them at most, and games that
    // tie each get the mark.
    if (best != worst && game.score == best) note = "<span class=\"mark best\">best</span>";
    if (best != worst && game.score == worst) note = "<span class=\"mark worst\">worst</span>";
    html += "<tr>" + MarkupCell(DateLink(site.DayHref(day.number), day.date)) + Cell(RoundText(game.Round()), true) +
            Cell(std::to_string(game.score), true) + MarkupCell(note) + "</tr>\n";
  }
  return html + kTableEnd + "</section>\n";
}

}  // namespace

std::string PlayerPage(const SiteContext& site, const PlayerEntry& player, PlayerFigures& figures,
                       const std::vector<NamedDay>& days, const Ranking& ranking, const RankEntry& rank) {
  // The move leaves figures.development unspecified, and it is not read again; the statistics and
  // the games stay in figures and are used below.
  const DevelopmentData development(player.number, std::move(figures.development));
  return PageStart(site, player.DisplayName()) + "<p>" + Html("Player number " + player.number) + "</p>\n" +
         StatisticsSection(figures.stats) + RankingSection(site, ranking, rank) + DevelopmentSection(development) +
         GamesSection(site, figures.stats, figures.games, days) + PageEnd(site);
}

}  // namespace kelvaro
