#pragma once

#include <string>

#include "records/player_table.h"
#include "stats/day_games.h"

namespace kelvaro {

// What the games window of a day shows, in words for a screen reader: the
// number of games and rounds, then each player of the day in the order of
// the day's statistics (by average) with the player's totals.
std::string DescribeDayGames(const DayGames& day, const PlayerTable& players);

}  // namespace kelvaro
