#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "stats/game_lists.h"
#include "stats/game_walk.h"

namespace kelvaro {

// The list of games (dialog 1014) stops at this many.
inline constexpr std::size_t kGameListLimit = 99;

// The search of the game list (dialog 1014) over its fields as typed. A
// whole game number finds that game alone, whatever its score; otherwise a
// whole player number, then a date pattern that counts, then nothing picks
// the games, and the round (RoundMatches) and the score range filter them. Empty score
// bounds stand for 0 and 300; a bound that is not a number counts as 0.
struct GameListSearch {
  enum class Lead { GameNumber, Player, Date, Everything };

  std::string gameNumber;
  std::string playerNumber;
  std::string round;
  std::string datePattern = "*.*.*";
  std::string minScore = "0";
  std::string maxScore = "300";
  GameItemOrder order = GameItemOrder::ByScore;

  Lead LeadingCriterion() const;
  GameWalk Walk() const;
  bool Matches(const GameRecord& game, std::string_view date) const;
};

// The games listed, and whether more matched than the list holds.
struct GameList {
  GameItemList items;
  bool more = false;
};

// The first kGameListLimit matching games in record order, sorted by the
// search's order, each with its day's date and its player's name.
GameList ListGames(GameTable& games, CompDayTable& days, const PlayerTable& players, const GameListSearch& search);

}  // namespace kelvaro
