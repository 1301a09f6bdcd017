#pragma once

#include <gtest/gtest.h>

#include <string>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/slot_text.h"
#include "temp_dir.h"

namespace kelvaro::testing {

// A fresh installation for one test: a working directory with the three
// tables, today fixed, and short ways to fill them.
struct TestLeague {
  explicit TestLeague(const char* yyyymmdd = "19950312") : today(yyyymmdd) {}

  void AddPlayer(const std::string& number, const std::string& firstname, const std::string& name) {
    PlayerEntry entry;
    entry.number = number;
    entry.firstname = firstname;
    entry.name = name;
    entry.born = "03.04.1960";
    players.AddPlayer(entry);
  }

  // date: the stored form YYYYMMDD.
  void AddDay(const std::string& number, const std::string& date, const std::string& facility = "Alley") {
    CompDayItem item;
    SetSlotText(item.bytes, CompDayItem::kNumber, 9, number);
    SetSlotText(item.bytes, CompDayItem::kDate, 9, date);
    SetSlotText(item.bytes, CompDayItem::kFacility, 31, facility);
    SetSlotText(item.bytes, CompDayItem::kLane, 7, "1-2");
    ASSERT_TRUE(days.OpenForWrite());
    days.AppendRecord(item.bytes);
    days.Close();
  }

  static GameRecord Game(const std::string& day, const std::string& round, const std::string& player,
                         const std::string& score, const std::string& number = "95039999") {
    GameRecord game;
    game.SetGameNumber(number);
    game.SetCompDayNumber(day);
    game.SetRound(round);
    game.SetPlayerNumber(player);
    for (int frame = 1; frame <= 10; ++frame) game.SetFrame(frame, '9', '-');
    game.SetScore(score);
    return game;
  }

  void AddGame(const std::string& day, const std::string& round, const std::string& player, int score) {
    AddGame(Game(day, round, player, std::to_string(score), "9503" + std::to_string(1000 + games.RecordCount())));
  }

  void AddGame(const GameRecord& game) {
    ASSERT_TRUE(games.OpenForWrite());
    games.AppendRecord(game.RecordOf());
    games.Close();
  }

  TempDir dir;
  FixedToday today;
  PlayerTable players;
  CompDayTable days;
  GameTable games;
};

}  // namespace kelvaro::testing
