/*
 * Builds the page of one day as a single HTML string: the place, the score sheets, then the
 * players' figures. The games are taken in the order given, and the sheet layout decides where one
 * round's table ends and the next begins. The day's highest score is found before any row is
 * written, because each row is compared with it. A day without games gets a sentence in place of
 * the sheets, and a day without summaries gets no figures section.
 */
#include "publish/day_page.h"

#include <algorithm>

#include "publish/html_text.h"
#include "publish/site_context.h"
#include "records/conventions.h"
#include "records/rounds.h"
#include "records/scoring.h"
#include "stats/player_stats.h"

namespace kelvaro {
namespace {

// An empty cell gets a no-break space, so that the span still holds a character and does not
// collapse.
std::string Ball(const std::string& cell) { return "<span class=\"ball\">" + (cell.empty() ? "&#160;" : Html(cell)) + "</span>"; }

// A frame as a cell: its balls (frame 10 with the third one) above its
// running total.
std::string FrameCell(GameRecord& game, int frame) {
  // Frames count from 1 and their balls from 0. The third ball of frame 10 is stored as the first
  // ball of a frame 11, hence the extra lookup.
  std::string balls = Ball(game.CellText(frame, 0)) + Ball(game.CellText(frame, 1));
  if (frame == 10) balls += Ball(game.CellText(11, 0));
  return "<td class=\"frame\"><span class=\"balls\">" + balls + "</span><span class=\"total\">" +
         Html(RunningTotal(game, frame)) + "</span></td>";
}

std::string RoundCaption(const std::string& round) {
  return round.empty() ? "Without a round" : "Round " + RoundText(round);
}

std::string SheetTableStart(const std::string& round) {
  // Two columns, ten frames and the score make 13 headings, which must stay in step with the cells
  // that SheetRow writes.
  std::vector<Column> columns = {{"Nr.", true}, {"Name"}};
  static const char* const kFrames[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  for (const char* frame : kFrames) columns.push_back({frame});
  columns.push_back({"Score", true});
  return "<div class=\"scroll\">\n" + TableStart(RoundCaption(round), columns, "class=\"sheet\"");
}

std::string SheetRow(const SiteContext& site, GameRecord& game, int position, const PlayerTable& players,
                     std::int16_t best) {
  // First name over family name, as the sheet's name box shows them.
  const std::string number = game.PlayerNumber();
  // Both names are escaped here and wrapped in spans, so the result is markup and goes to
  // LinkAround; Link would escape the spans as well.
  const std::string name = "<span class=\"first\">" + Html(players.PlayerFirstname(number)) +
                           "</span> <span class=\"family\">" + Html(players.PlayerName(number)) + "</span>";
  std::string row = "<tr>" + Cell(GroupedNumber(position), true) + "<th scope=\"row\">" +
                    LinkAround(site.PlayerHref(number), name) + "</th>";
  for (int frame = 1; frame <= 10; ++frame) row += FrameCell(game, frame);
  std::string score = Html(RunningTotal(game, 10));
  // The test is for equality, so games that tie for the highest score are all marked.
  if (game.ScoreValue() == best) score += " <span class=\"mark best\">best of the day</span>";
  return row + "<td class=\"score\">" + score + "</td></tr>\n";
}

std::string Sheets(const SiteContext& site, DayGames& day, const PlayerTable& players) {
  if (day.games.Empty()) return "<p>No games were entered for this day.</p>\n";
  std::int16_t best = 0;
  for (const GameRecord& game : day.games) best = std::max(best, game.ScoreValue());
  const SheetLayout layout = PlaceSheets(day.games, 0);
  std::string html = "<h2>Games</h2>\n";
  for (std::size_t i = 0; i < day.games.Count(); ++i) {
    GameRecord& game = day.games[i];
    // Only this branch opens a table, so the first sheet must have a round header. For i = 0 there
    // is no earlier table to close.
    if (layout.sheets[i].HasRoundHeader()) {
      if (i > 0) html += std::string(kTableEnd) + "</div>\n";
      html += SheetTableStart(game.Round());
    }
    html += SheetRow(site, game, layout.sheets[i].position, players, best);
  }
  // Closes the last round's table; the early return for an empty day ensures that there was a game
  // to open one for.
  return html + kTableEnd + "</div>\n";
}

std::string DayFiguresSection(const SiteContext& site, const DayGames& day, const PlayerTable& players) {
  if (day.summaries.Empty()) return {};
  std::string html = "<h2>Player figures of the day</h2>\n<div class=\"scroll\">\n" +
                     TableStart("The players of the day by their average",
                                {{"Name"}, {"Games", true}, {"Avg", true}, {"Max", true}, {"Min", true},
                                 {"Strikes", true}, {"Strikes %", true}, {"Spares", true}, {"Spares %", true}});
  // The nine cells follow the order of the nine headings above, so a new figure has to be added in
  // both places.
  for (const DayPlayerSummary& s : day.summaries) {
    html += "<tr>" + MarkupCell(Link(site.PlayerHref(s.playerNumber), players.PlayerDisplayName(s.playerNumber))) +
            Cell(GroupedNumber(s.games), true) + Cell(RealText(DayAverage(s), 2), true) +
            Cell(RealText(s.maxScore, 0), true) + Cell(RealText(ShownMinScore(s.minScore), 0), true) +
            Cell(RealText(s.strikes, 0), true) + Cell(RealText(DayStrikePercent(s), 2), true) +
            Cell(RealText(s.spares, 0), true) + Cell(RealText(DaySparePercent(s), 2), true) + "</tr>\n";
  }
  return html + kTableEnd + "</div>\n";
}

}  // namespace

std::string DayPage(const SiteContext& site, const CompDayEntry& day, DayGames& games, const PlayerTable& players) {
  // Facility "Centre" and lane "3" give "Centre, lane 3", the lane alone gives "Lane 3", and with
  // neither the paragraph is left out.
  std::string where = day.facility;
  if (!day.lane.empty()) where += (where.empty() ? "Lane " : ", lane ") + day.lane;
  std::string html = PageStart(site, "Competition day " + day.date);
  if (!where.empty()) html += "<p>" + Html(where) + "</p>\n";
  return html + Sheets(site, games, players) + DayFiguresSection(site, games, players) + PageEnd(site);
}

}  // namespace kelvaro
