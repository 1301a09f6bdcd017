/*
 * Joins the start page from the ranking, the Top 20 and the competition days. Each section
 * function returns a complete section element, with a sentence in place of the table when there is
 * nothing to list. The ranking and the Top 20 are printed in the order they arrive, while the days
 * are sorted here. Link targets come from the site context, and an empty target leaves the plain
 * text.
 */
#include "publish/index_page.h"

#include <algorithm>

#include "publish/html_text.h"
#include "publish/site_context.h"
#include "ranking/ranking.h"
#include "records/conventions.h"
#include "records/rounds.h"

namespace kelvaro {
namespace {

std::string RankingSection(const SiteContext& site, const Ranking& ranking) {
  std::string html = "<section id=\"ranking\">\n<h2>Ranking of all Players</h2>\n";
  html += "<p class=\"note\">" +
          Html("The sum of each player's twelve best competition days of the last twelve months, as of " +
               TodayText() + ".") +
          "</p>\n";
  // The early return closes the section itself, as the closing tag at the end of the function is
  // not reached.
  if (ranking.RankedCount() == 0) return html + "<p>No players yet.</p>\n</section>\n";
  html += TableStart(GroupedNumber(static_cast<std::int32_t>(ranking.RankedCount())) + " players by rank",
                     {{"Nr.", true}, {"Points", true}, {"Name"}});
  for (std::size_t i = 0; i < ranking.RankedCount(); ++i) {
    // i is a position from 0, whereas the number printed is the rank held in the entry, so the
    // numbering stays the ranking's own.
    const RankEntry& entry = ranking.EntryByRank(i);
    html += "<tr>" + Cell(std::to_string(entry.rank), true) + Cell(std::to_string(RankPoints(entry)), true) +
            MarkupCell(Link(site.PlayerHref(entry.number), entry.name)) + "</tr>\n";
  }
  return html + kTableEnd + "</section>\n";
}

std::string Top20Section(const SiteContext& site, const GameItemList& top20) {
  std::string html = "<section id=\"top20\">\n<h2>Top 20</h2>\n";
  if (top20.Empty()) return html + "<p>No games yet.</p>\n</section>\n";
  html += TableStart("The twenty best games ever stored, as of " + TodayText(),
                     {{"Nr.", true}, {"Date"}, {"Round", true}, {"Score", true}, {"Player"}});
  for (std::size_t i = 0; i < top20.Count(); ++i) {
    const GameListItem& item = top20[i];
    // Here the place is counted from the loop, i = 0 being number 1, so the list must arrive with
    // the best game first.
    html += "<tr>" + Cell(std::to_string(i + 1), true) + MarkupCell(DateLink(site.DayHref(item.game.CompDayNumber()), item.dayText)) +
            Cell(RoundText(item.game.Round()), true) + Cell(std::to_string(item.game.ScoreValue()), true) +
            MarkupCell(Link(site.PlayerHref(item.game.PlayerNumber()), item.playerText)) + "</tr>\n";
  }
  return html + kTableEnd + "</section>\n";
}

// The days are taken by value, because sorting must not reorder the caller's list.
std::string DaysSection(const SiteContext& site, std::vector<ListedDay> days) {
  // Comparing with > 0 puts the later date first, and the stable sort keeps days of equal date in
  // the order given. The displayed dates begin with the day of the month, so comparing them as
  // plain text would not give calendar order.
  std::stable_sort(days.begin(), days.end(),
                   [](const ListedDay& a, const ListedDay& b) { return CompareDates(a.day.date, b.day.date) > 0; });
  std::string html = "<section id=\"days\">\n<h2>Competition days</h2>\n";
  if (days.empty()) return html + "<p>No competition day has a page.</p>\n</section>\n";
  html += "<div class=\"scroll\">\n" +
          TableStart("The competition days with a page, latest first",
                     {{"Date"}, {"Bowling alley"}, {"Lane"}, {"Games", true}});
  for (const ListedDay& listed : days) {
    html += "<tr>" + MarkupCell(DateLink(site.DayHref(listed.day.number), listed.day.date)) +
            Cell(listed.day.facility) + Cell(listed.day.lane) + Cell(std::to_string(listed.games), true) + "</tr>\n";
  }
  return html + kTableEnd + "</div>\n</section>\n";
}

}  // namespace

std::string IndexPage(const SiteContext& site, const Ranking& ranking, const GameItemList& top20,
                      const std::vector<ListedDay>& days) {
  return PageStart(site, site.title) + "<p>" + Html(MadeText(site)) + "</p>\n" + RankingSection(site, ranking) +
         Top20Section(site, top20) + DaysSection(site, days) + PageEnd(site);
}

}  // namespace kelvaro
