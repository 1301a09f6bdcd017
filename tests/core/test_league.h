#pragma once

#include <string>

#include "game_fixture.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "temp_dir.h"

namespace kelvaro::testing {

// A fresh installation for one test: a working directory with the three
// tables and today fixed, with short ways to fill them.
struct TestLeague {
  explicit TestLeague(const char* yyyymmdd = "19950312") : today(yyyymmdd) {}

  void AddPlayer(std::string_view number, std::string_view firstname, std::string_view name) {
    testing::AddPlayer(players, number, firstname, name);
  }
  // date: DD.MM.YYYY, or empty.
  void AddDay(std::string_view number, std::string_view date) { testing::AddDay(days, number, date); }
  void AddGame(std::string_view day, std::string_view round, std::string_view player, int score) {
    AppendGame(games, GameScoring(score, player, day, round));
  }

  TempDir dir;
  FixedToday today;
  PlayerTable players;
  CompDayTable days;
  GameTable games;
};

}  // namespace kelvaro::testing
