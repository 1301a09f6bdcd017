#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

// A games table the benchmarks read: a games-only league written by the
// generator once and kept in the data folder for later runs.
struct GamesFile {
  std::string path;  // .../DATEN/GAMES.DBF
  std::int32_t records = 0;
  std::string player;  // the "Player Nr" the searches look for: the first game's
};

// Where the tables are kept; by default the folder `data` beside the
// program in the build tree.
void SetBenchDataFolder(std::string folder);

// The games table of `records` records, written when it is missing or of
// another size.
const GamesFile& GamesFileOf(std::int32_t records);

}  // namespace kelvaro
