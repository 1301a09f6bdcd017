#pragma once

#include <string>
#include <string_view>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/scoring.h"

namespace kelvaro::testing {

// A frame pattern repeated, for the cells of a game: Frames("5/", 9) is the
// first nine frames of spares.
inline std::string Frames(std::string_view frame, int times) {
  std::string cells;
  for (int i = 0; i < times; ++i) cells += frame;
  return cells;
}

// A game from its 21 cells, "f1 s1 f2 s2 ... f10 s10 third" (a blank is no
// ball), with its score computed from them.
inline GameRecord GameOf(std::string_view cells, std::string_view player = "94030001",
                         std::string_view day = "95030001", std::string_view round = "1") {
  GameRecord game;
  game.SetGameNumber("95030001");
  game.SetPlayerNumber(player);
  game.SetCompDayNumber(day);
  game.SetRound(round);
  for (int frame = 1; frame <= 10; ++frame) {
    const std::size_t at = 2 * static_cast<std::size_t>(frame - 1);
    game.SetFrame(frame, at < cells.size() ? cells[at] : ' ', at + 1 < cells.size() ? cells[at + 1] : ' ');
  }
  game.SetThird(cells.size() > 20 ? cells[20] : ' ');
  ComputeScore(game);
  return game;
}

// A game of open frames that carries the given score text as stored
// (whatever its cells would give).
inline GameRecord GameScoring(int score, std::string_view player, std::string_view day, std::string_view round = "1") {
  GameRecord game = GameOf(Frames("81", 10), player, day, round);
  game.SetScore(std::to_string(score));
  return game;
}

inline void AppendGame(GameTable& games, const GameRecord& game) {
  games.OpenForWrite();
  games.AppendRecord(game.RecordOf());
  games.Close();
}

inline void DeleteGame(GameTable& games, std::int32_t index) {
  games.OpenForWrite();
  games.DeleteRecord(index);
  games.Close();
}

inline void AddDay(CompDayTable& days, std::string_view number, std::string_view date) {
  days.AddCompDay({std::string(number), std::string(date), "Bowlingcenter", "1-2"});
}

inline void AddPlayer(PlayerTable& players, std::string_view number, std::string_view firstname,
                      std::string_view name) {
  PlayerEntry entry;
  entry.number = number;
  entry.firstname = firstname;
  entry.name = name;
  players.AddPlayer(entry);
}

}  // namespace kelvaro::testing
