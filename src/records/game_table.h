#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/conventions.h"
#include "records/game_record.h"
#include "storage/dbf_table.h"

namespace kelvaro {

// DATEN\GAMES.DBF: one record per game, read and written as GameRecords.
class GameTable : public DbfTable {
 public:
  static std::vector<DbfField> Schema();

  explicit GameTable(std::string fileName = kGamesFileName);

  // The number for a new game, from the last record of the file.
  std::string NewGameNumber();
  // Reads record `index` as a game; deletedFlag receives '*' when deleted.
  bool ReadGame(std::int32_t index, GameRecord& game, char& deletedFlag);
  // The first active game with this number and its record index; nothing
  // when there is none. Opens the table when it is not open.
  struct Found {
    std::int32_t index = 0;
    GameRecord game;
  };
  std::optional<Found> FindGame(std::string_view gameNumber);

  // The changes open the table for writing themselves (or join the caller's
  // opening) and throw TableError when it cannot be written.
  void AddGame(const GameRecord& game);
  // Writes the game over record `index`; an index outside the file changes
  // nothing.
  void Replace(std::int32_t index, const GameRecord& game);
  // Deletes the first active game with this number and gives it; nothing
  // when there is none.
  std::optional<GameRecord> DeleteGame(std::string_view gameNumber);

  // Every active game whose field ("CDay Nr" or "Player Nr") holds value,
  // in record order. The table must be open.
  std::vector<GameRecord> GamesWhere(std::string_view fieldName, std::string_view value);
  // How many active games have value in the field; opens the table when
  // it is not open.
  std::int32_t GameCount(std::string_view fieldName, std::string_view value);
};

}  // namespace kelvaro
