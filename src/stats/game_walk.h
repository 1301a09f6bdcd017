#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/walk_progress.h"

namespace kelvaro {

// A number criterion of the game searches counts only when it is a whole
// 8-character record number; a date pattern only when it is neither empty
// nor "*.*.*" (which match every date).
bool NumberCounts(std::string_view number);
bool PatternCounts(std::string_view pattern);

// Which games of the table a search reads, in record order.
struct GameWalk {
  enum class Kind {
    GameNumber,  // the first active game with that number
    Field,       // every active game whose field holds the value (FindNext)
    DayDate,     // every active game whose day's date matches the pattern
    All,         // every active game
  };
  Kind kind = Kind::All;
  std::string field;  // Field: "Player Nr" or "CDay Nr"
  std::string value;  // the game number, the field's value or the date pattern
};

// Called with each game a walk picks and the displayed date of its day
// (empty when the day is not found); returns false to end the walk.
using GameVisitor = std::function<bool(const GameRecord& game, const std::string& date)>;

// Walks the games, opening both tables for the time of the walk when they
// are not open. The dates are looked up once per day number. The walks
// over every record (by date, all) report their progress.
void WalkGames(GameTable& games, CompDayTable& days, const GameWalk& walk, const GameVisitor& visit,
               const WalkProgress& progress = {});

}  // namespace kelvaro
