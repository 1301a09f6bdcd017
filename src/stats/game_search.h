#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "stats/game_walk.h"

namespace kelvaro {

// The search of the game browser (dialog 1009) over its five fields as
// typed. One criterion leads: a whole game number finds that game alone;
// otherwise a whole player number, then a date pattern that counts, then
// the day number picks the games, and the other texts filter them (an
// empty filter lets everything through, any other only the same text; the
// round as RoundMatches has it, so "03" finds round 3). A round alone is
// no search.
struct GameSearch {
  enum class Lead { GameNumber, Player, Date, CompDay, Nothing };

  std::string gameNumber;
  std::string compDayNumber;
  std::string round;
  std::string playerNumber;
  std::string datePattern = "*.*.*";

  Lead LeadingCriterion() const;
  GameWalk Walk() const;
  // Whether the game, its day dated `date`, belongs to the result; also
  // decides whether a changed game keeps its line.
  bool Matches(const GameRecord& game, std::string_view date) const;
};

// A game found, with the displayed date of its day.
struct FoundGame {
  GameRecord game;
  std::string date;
};

// The games the search finds, in record order; none when nothing leads.
// A walk over every record reports its progress.
std::vector<FoundGame> FindGames(GameTable& games, CompDayTable& days, const GameSearch& search,
                                 const WalkProgress& progress = {});

// "Game Nr   CDay Nr   DD.MM.YYYY   RR     SSS       Player": the game and
// day numbers, the date, the two-digit round, the three-digit score and
// the player's name.
std::string MatchingGameLine(const GameRecord& game, std::string_view date, std::string_view playerName);

}  // namespace kelvaro
