/*
 * Stores games as rows of a DBF table and finds them again by the value of one field. Searches
 * yield a record index, ReadGame turns that record into a GameRecord, and changes write the game's
 * 66 bytes back as they are. GamesWhere relies on the caller's opening, while the other searches
 * and the changes hold one of their own.
 */
#include "records/game_table.h"

#include "records/record_number.h"
#include "storage/table_opening.h"

namespace kelvaro {

// With a zero byte after each field the widths add up to the 66 bytes of GameRecord, whose fixed
// slots follow this order; the third ball lies in "HCP".
std::vector<DbfField> GameTable::Schema() {
  std::vector<DbfField> fields = {MakeField("Game Nr", 'C', 8, 0, 0), MakeField("CDay Nr", 'C', 8, 0, 1),
                                  MakeField("RNr", 'N', 2, 0, 2), MakeField("Player Nr", 'C', 8, 0, 3)};
  for (int frame = 1; frame <= 10; ++frame) fields.push_back(MakeField("Fr" + std::to_string(frame), 'C', 2, 0, 3 + frame));
  fields.push_back(MakeField("HCP", 'C', 1, 0, 14));
  fields.push_back(MakeField("Score", 'N', 3, 0, 15));
  return fields;
}

GameTable::GameTable(std::string fileName) : DbfTable(OpenOrCreate{}, std::move(fileName), Schema()) {}

std::string GameTable::NewGameNumber() { return NewRecordNumber(*this, "Game Nr"); }

bool GameTable::ReadGame(std::int32_t index, GameRecord& game, char& deletedFlag) {
  std::array<char, GameRecord::kRecordSize> record{};
  // The length is compared first so that only a record fitting the buffer is read. On failure game
  // stays untouched; a deleted record still counts as read.
  if (SlotLength() != record.size() || !ReadRecord(index, record, deletedFlag)) return false;
  game = GameRecord::FromRecord(record);
  return true;
}

std::optional<GameTable::Found> GameTable::FindGame(std::string_view gameNumber) {
  const TableOpening opening(*this);
  Found found;
  char deleted = ' ';
  if (!FindFirst("Game Nr", gameNumber, found.index) || !ReadGame(found.index, found.game, deleted)) return std::nullopt;
  return found;
}

void GameTable::AddGame(const GameRecord& game) {
  TableOpening opening(*this, TableOpening::For::Writing);
  AppendRecord(game.RecordOf());
  opening.Close();
}

void GameTable::Replace(std::int32_t index, const GameRecord& game) {
  TableOpening opening(*this, TableOpening::For::Writing);
  UpdateRecord(index, game.RecordOf());
  opening.Close();
}

std::optional<GameRecord> GameTable::DeleteGame(std::string_view gameNumber) {
  TableOpening opening(*this, TableOpening::For::Writing);
  // Runs inside the writing opening, so the index it finds is used before the table is closed.
  const std::optional<Found> found = FindGame(gameNumber);
  if (found) DeleteRecord(found->index);
  opening.Close();
  return found ? std::optional<GameRecord>(found->game) : std::nullopt;
}

std::vector<GameRecord> GameTable::GamesWhere(std::string_view fieldName, std::string_view value) {
  std::vector<GameRecord> games;
  GameRecord game;
  char deleted = ' ';
  // FindNext moves index to the match, and ++index steps past it, or the same record would be
  // found again: matches at 2 and 5 resume the search at 3 and 6.
  for (std::int32_t index = 0; FindNext(fieldName, value, index); ++index) {
    if (ReadGame(index, game, deleted)) games.push_back(game);
  }
  return games;
}

std::int32_t GameTable::GameCount(std::string_view fieldName, std::string_view value) {
  const TableOpening opening(*this);
  std::int32_t count = 0;
  for (std::int32_t index = 0; FindNext(fieldName, value, index); ++index) ++count;
  return count;
}

}  // namespace kelvaro
