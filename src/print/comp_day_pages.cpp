#include "print/comp_day_pages.h"

#include <string>
#include <utility>

#include "records/rounds.h"

namespace kelvaro {
namespace {

// Heights in millimetres.
constexpr int kGameHeight = 9;
constexpr int kRoundGap = 8;
constexpr int kFirstPageTop = 29;  // below the top margin: page line and heading
constexpr int kPageTop = 9;        // below the top margin: page line
constexpr int kStatisticsPerPlayer = 5;
constexpr int kStatisticsSpace = 21;

// Where the round of game i ends (the list is ordered by round).
std::size_t RoundEnd(const GameRecordList& games, std::size_t i) {
  const std::string round = games[i].Round();
  std::size_t end = i + 1;
  while (end < games.Count() && CompareRounds(games[end].Round(), round) == 0) ++end;
  return end;
}

std::size_t RoundStart(const GameRecordList& games, std::size_t i) {
  if (i >= games.Count()) return i;
  const std::string round = games[i].Round();
  std::size_t start = i;
  while (start > 0 && CompareRounds(games[start - 1].Round(), round) == 0) --start;
  return start;
}

}  // namespace

std::vector<CompDayPage> PlanCompDayPages(const GameRecordList& games, std::size_t summaryCount,
                                          const PageFormat& format, bool statisticsAlways) {
  const double bottom = (format.length - format.down) / 10.0;
  const int pageTop = format.up / 10 + kPageTop;
  const double statisticsHeight = kStatisticsPerPlayer * static_cast<double>(summaryCount) + kStatisticsSpace;
  const auto gamesFit = [&](int y, std::size_t count) { return bottom > y + kGameHeight * static_cast<double>(count); };
  const auto statisticsFit = [&](int y) { return !(bottom < y + statisticsHeight); };

  std::vector<CompDayPage> pages;
  CompDayPage page;
  page.hasHeading = true;
  int y = format.up / 10 + kFirstPageTop;
  // Stores the page and starts the next one, which begins with game `next`.
  const auto closePage = [&](std::size_t next) {
    page.showStatistics = statisticsAlways || statisticsFit(y);
    pages.push_back(std::move(page));
    page = CompDayPage{};
    page.pageNumber = static_cast<int>(pages.size()) + 1;
    page.earlierGamesOfFirstRound = static_cast<int>(next - RoundStart(games, next));
    y = pageTop;
  };
  const auto place = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      page.games.Insert(games[i]);
      y += kGameHeight;
    }
  };

  std::size_t i = 0;
  while (i < games.Count()) {
    const std::size_t end = RoundEnd(games, i);
    if (gamesFit(y, end - i)) {
      place(i, end);
      i = end;
      y += kRoundGap;
      continue;
    }
    if (gamesFit(pageTop, end - i)) {
      closePage(i);
      continue;
    }
    // Too long for any page: as many games as fit here, the rest after.
    std::size_t fitting = 0;
    while (i + fitting < end && gamesFit(y, fitting + 1)) ++fitting;
    if (fitting == 0 && (page.hasHeading || !page.games.Empty())) {
      closePage(i);
      continue;
    }
    // Not even one game fits on an empty page: one goes on each.
    if (fitting == 0) fitting = 1;
    place(i, i + fitting);
    i += fitting;
    if (i == end) {
      y += kRoundGap;
    } else {
      closePage(i);
    }
  }
  if (!page.games.Empty()) {
    page.showStatistics = statisticsAlways || statisticsFit(y);
    pages.push_back(std::move(page));
  }
  if (statisticsAlways && !statisticsFit(y)) {
    CompDayPage statisticsPage;
    statisticsPage.pageNumber = static_cast<int>(pages.size()) + 1;
    pages.push_back(std::move(statisticsPage));
  }
  for (CompDayPage& planned : pages) planned.pageCount = static_cast<int>(pages.size());
  return pages;
}

}  // namespace kelvaro
