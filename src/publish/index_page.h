#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "records/comp_day_table.h"
#include "stats/game_lists.h"

namespace kelvaro {

class Ranking;
struct SiteContext;

// A competition day with a page, as the index lists it.
struct ListedDay {
  CompDayEntry day;
  std::size_t games = 0;
};

// The start page of a results website: when it was made, the ranking of
// all players, the Top 20 and the competition days with a page (latest
// first), each linking to the pages of its players and days.
std::string IndexPage(const SiteContext& site, const Ranking& ranking, const GameItemList& top20,
                      const std::vector<ListedDay>& days);

}  // namespace kelvaro
