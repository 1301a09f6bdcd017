#pragma once

#include <cstddef>
#include <string>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/walk_progress.h"
#include "stats/game_lists.h"

namespace kelvaro {

inline constexpr std::size_t kTop20Count = 20;

// The best games ever stored, over all players and days: at most 20 items
// in the order ByScore. A game whose player or day is not found is listed
// with an empty name or date. The walk over the games reports its progress.
GameItemList SelectTop20(GameTable& games, const PlayerTable& players, CompDayTable& days,
                         const WalkProgress& progress = {});

// The score in (at least) three digits: 5 gives 005, 300 stays 300.
std::string ThreeDigitScore(const GameRecord& game);
// "   DD.MM.YYYY    RR      SSS     Player": date, two-digit round,
// three-digit score and player's name.
std::string GameLine(const GameListItem& item);
// Position i (0-based) as two digits, ".", and the game line.
std::string Top20Line(std::size_t i, const GameListItem& item);
// Position i as two digits, ". ", and the game line (the game browsers).
std::string BrowserLine(std::size_t i, const GameListItem& item);
// "**** Top 20 from DD.MM.YYYY ****" with today's date.
std::string Top20Title();

}  // namespace kelvaro
