// Writes the seed inputs of dbf_table_fuzzer into the folder given as the
// only argument: small tables of the three schemas as the program writes
// them (texts outside ASCII, deleted records), an empty one, and a games
// table whose header claims 16000 more records than it holds, which the
// fuzzer turns into a table with records past the cache.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "records/comp_day_table.h"
#include "records/game_record.h"
#include "records/game_table.h"
#include "records/player_table.h"

namespace kelvaro {
namespace {

void WritePlayers(const std::string& file) {
  PlayerTable players(file);
  players.AddPlayer({"94010001", "M\xFCller", "J\xFCrgen", "12.04.1961", 1, 0});
  players.AddPlayer({"94010002", "\xC6r\xF8sk\xF8" "bing", "\xC5se", "", 0, 1});
  players.AddPlayer({"94010003", "Gro\xDF-\xDC" "belh\xF6r-Stra\xDF" "en", "", "29.02.2000", 1, 0});
  players.DeletePlayer(1);
}

void WriteCompDays(const std::string& file) {
  CompDayTable days(file);
  days.AddCompDay({"94030001", "05.03.1994", "Bowlingcenter \xC6r\xF8sk\xF8" "bing", "3-4"});
  days.AddCompDay({"94030002", "12.03.1994", "Kegelbahn M\xFCller", "1"});
  days.AddCompDay({"94030003", "", "", ""});
  days.OpenForWrite();
  days.DeleteRecord(1);
  days.Close();
}

void WriteGames(const std::string& file, const std::vector<std::string>& lines) {
  GameTable games(file);
  games.OpenForWrite();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    GameEntry entry;
    entry.SetText(GameEntry::kGameNumber, "9403000" + std::to_string(i + 1));
    entry.SetText(GameEntry::kRound, std::to_string(i + 1));
    entry.SetText(GameEntry::kCompDayNumber, "94030001");
    entry.SetText(GameEntry::kPlayerNumber, "94010001");
    for (std::size_t cell = 0; cell < lines[i].size() && cell < GameEntry::kCellCount; ++cell) entry.SetCell(cell, lines[i][cell]);
    games.AppendRecord(GameRecord::FromEntry(entry).RecordOf());
  }
  if (lines.size() > 1) games.DeleteRecord(1);
  games.Close();
}

// The header's record count raised by the cache's capacity.
void ClaimCacheMore(const std::string& file) {
  std::vector<char> bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  DbfHeader header = DbfHeader::FromBytes(std::span<const char, kDbfHeaderSize>(bytes.data(), kDbfHeaderSize));
  header.recordCount += DbfTable::kCacheCapacity;
  const auto headerBytes = header.ToBytes();
  std::copy(headerBytes.begin(), headerBytes.end(), bytes.begin());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  using namespace kelvaro;
  if (argc != 2) {
    std::cerr << "usage: dbf_table_seeds <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  WritePlayers((folder / "player.dbf").string());
  WriteCompDays((folder / "compday.dbf").string());
  const std::vector<std::string> lines = {"X X X X X X X X X XXX", "9-9-9-9-9-9-9-9-9-9-", "7/-5X 81X 9/0/--X 9/X"};
  WriteGames((folder / "games.dbf").string(), lines);
  WriteGames((folder / "games-empty.dbf").string(), {});
  WriteGames((folder / "games-past-cache.dbf").string(), lines);
  ClaimCacheMore((folder / "games-past-cache.dbf").string());
  return 0;
}
