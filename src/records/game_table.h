#pragma once

#include <string>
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
  // Every active game whose field ("CDay Nr" or "Player Nr") holds value,
  // in record order. The table must be open.
  std::vector<GameRecord> GamesWhere(std::string_view fieldName, std::string_view value);
  // How many active games have value in the field; opens the table when
  // it is not open.
  std::int32_t GameCount(std::string_view fieldName, std::string_view value);
};

}  // namespace kelvaro
