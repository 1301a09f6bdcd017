#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/game_maker.h"
#include "generator/league_generator.h"
#include "records/comp_day_table.h"
#include "records/player_table.h"

namespace kelvaro {

// One member of a synthetic league.
struct PlannedPlayer {
  PlayerEntry entry;
  BowlingSkill skill;
  // The first day (index into the days) the player no longer comes to: the
  // player left the club and the record is deleted. -1 for a member to the end.
  std::int32_t leavesOnDay = -1;
};

// One competition day and who plays on it.
struct PlannedDay {
  CompDayEntry entry;
  std::int32_t players = 0;  // players of the day
  std::int32_t rounds = 0;
  // players x rounds, except on the last day when no split of the remaining
  // games into whole rounds fits: then its final round is short.
  std::int32_t games = 0;
};

// Everything of a synthetic league but the balls.
struct LeaguePlan {
  std::vector<PlannedPlayer> players;  // in number order
  std::vector<PlannedDay> days;        // in date order
};

// Checks the parameters (std::invalid_argument with the reason) and plans
// the league.
LeaguePlan PlanLeague(const LeagueParameters& parameters);

// The "YYMM" that starts every record number given out in the month of date.
std::string NumberPrefix(const CalendarDate& date);
// prefix and the counter in four digits: "94030017".
std::string RecordNumber(std::string_view prefix, int counter);

}  // namespace kelvaro
