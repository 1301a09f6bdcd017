#pragma once

#include <string>

#include "records/comp_day_table.h"
#include "records/player_table.h"
#include "stats/day_games.h"

namespace kelvaro {

struct SiteContext;

// The page of one competition day: its games as score sheets by round
// (frames, running totals and score, as the games window draws them), the
// day's best game marked, and the day's figures of each player.
std::string DayPage(const SiteContext& site, const CompDayEntry& day, DayGames& games, const PlayerTable& players);

}  // namespace kelvaro
