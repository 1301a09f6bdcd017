#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/game_record.h"
#include "storage/dbf_table.h"

namespace kelvaro {

// The loops the benchmarks time and the memory cases run, each one pass over
// a games table: ours through DbfTable, the reference through shapelib, and
// the floor that only reads the file and compares bytes.

// Open, FindNext on "Player Nr" from index 0 to the end, Close: the matches.
std::int64_t FindNextLoop(DbfTable& table, const std::string& player);
// Open, ReadRecord of every record, Close: the records read.
std::int64_t ReadEveryRecord(DbfTable& table);
// Every game of the table as a GameRecord.
std::vector<GameRecord> LoadGames(const std::string& path);
// ComputeScore over every game: the sum of the scores.
std::int64_t ScoreEveryGame(std::vector<GameRecord>& games);

// DBFOpen, DBFReadStringAttribute of "PLAYER_NR" of every record compared
// with the player, DBFClose: the matches.
std::int64_t ShapelibOneFieldScan(const std::string& path, const std::string& player);
// DBFOpen, DBFReadStringAttribute of every field of every record, DBFClose:
// the fields read.
std::int64_t ShapelibAllFields(const std::string& path);

// The whole file read into `buffer` (sized to the file by the first call),
// then the "Player Nr" field of every record compared with memcmp: the
// matches.
std::int64_t FloorScan(const std::string& path, const std::string& player, std::vector<char>& buffer);

}  // namespace kelvaro
