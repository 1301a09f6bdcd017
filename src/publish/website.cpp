/*
 * Gathers the league's data, writes the site's files into the staging folder through SiteFolder
 * and commits them at the end. The numbers of all pages are collected in the context before the
 * first page is made, because the links depend on them. An exception on the way, also one from the
 * progress callback, leaves through SiteFolder's destructor, which removes the staging folder.
 */
#include "publish/website.h"

#include <algorithm>
#include <unordered_map>

#include "export/league_figures.h"
#include "publish/day_page.h"
#include "publish/index_page.h"
#include "publish/player_page.h"
#include "publish/site_context.h"
#include "publish/site_folder.h"
#include "publish/site_names.h"
#include "publish/site_style.h"
#include "ranking/ranking.h"
#include "stats/top20.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

// The active competition days by number (the first record of a number).
std::unordered_map<std::string, CompDayEntry> ActiveDays(CompDayTable& table) {
  std::unordered_map<std::string, CompDayEntry> days;
  // emplace leaves a key that is already there alone, so a later record with the same number is
  // dropped.
  for (CompDayEntry& day : ActiveCompDays(table)) days.emplace(day.number, std::move(day));
  return days;
}

std::vector<std::string> PublishedDays(const std::unordered_map<std::string, CompDayEntry>& active,
                                       const Ranking& ranking, bool allDays) {
  if (!allDays) return ranking.Days();
  std::vector<std::string> numbers;
  for (const auto& [number, day] : active) numbers.push_back(number);
  // The map has no order of its own; sorting gives the days a fixed one.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Counts the pages as they are written.
class PageCounter {
 public:
  PageCounter(std::size_t total, const WebsiteProgress& progress) : total_(total), progress_(progress) {}
  void Written(const std::string& page) {
    ++done_;
    if (progress_) progress_(done_, total_, page);
  }

 private:
  std::size_t done_ = 0;
  std::size_t total_;
  // Only a reference: the callback must outlive the counter. It may be empty.
  const WebsiteProgress& progress_;
};

}  // namespace

WebsiteSummary PublishWebsite(const LeagueTables& league, const std::filesystem::path& folder, const WebsiteOptions& options,
                              const WebsiteProgress& progress) {
  SiteFolder site(folder);
  const TableOpening gamesOpened(league.games);
  const TableOpening daysOpened(league.days);
  const Ranking ranking(league.games, league.days, league.players);
  const auto activeDays = ActiveDays(league.days);
  const std::vector<std::string> dayNumbers = PublishedDays(activeDays, ranking, options.allDays);
  const std::vector<PlayerEntry>& players = league.players.Entries();

  SiteContext context{options.title, options.madeDate, options.madeTime, {}, {}};
  std::vector<std::string> names = {kIndexPage, kStyleSheet};
  for (const std::string& number : dayNumbers) {
    context.dayPages.insert(number);
    names.push_back(DayPageName(number));
  }
  for (const PlayerEntry& player : players) {
    context.playerPages.insert(player.number);
    names.push_back(PlayerPageName(player.number));
  }
  // Must come before the first Write, so that a foreign file with a page's name stops the run
  // early.
  site.CheckNames(names);

  // The total includes index and style sheet: 10 days and 40 players make 52.
  PageCounter counter(names.size(), progress);
  site.Write(kStyleSheet, SiteStyleSheet());
  counter.Written(kStyleSheet);

  std::vector<ListedDay> listed;
  {
    std::vector<DayGames> days = LoadDaysGames(league.games, dayNumbers);
    for (std::size_t i = 0; i < dayNumbers.size(); ++i) {
      // A day's position in dayNumbers is also its position in days.
      const CompDayEntry& day = activeDays.at(dayNumbers[i]);
      site.Write(DayPageName(day.number), DayPage(context, day, days[i], league.players));
      listed.push_back({day, days[i].games.Count()});
      // Frees the games of a finished day; their count had to be taken before.
      days[i] = {};
      counter.Written("Competition day " + day.date);
    }
  }

  {
    LeaguePlayers figures = GatherPlayers(league.games, league.days, league.players, PlayerGathering::Everything);
    for (std::size_t i = 0; i < players.size(); ++i) {
      // Players, figures and ranking entries are matched by position, so players must keep its
      // order throughout.
      site.Write(PlayerPageName(players[i].number),
                 PlayerPage(context, players[i], figures.players[i], figures.days, ranking, ranking.Entry(i)));
      figures.players[i] = {};
      counter.Written(players[i].DisplayName());
    }
  }

  // The index comes last because it needs the game counts collected in listed.
  site.Write(kIndexPage, IndexPage(context, ranking, SelectTop20(league.games, league.players, league.days), listed));
  counter.Written(kIndexPage);
  // The last progress report precedes this call, so cancelling there still keeps the old site.
  site.Commit();
  return {site.Path() / kIndexPage, dayNumbers.size(), context.playerPages.size()};
}

}  // namespace kelvaro
