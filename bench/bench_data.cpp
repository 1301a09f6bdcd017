#include "bench_data.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "generator/league_generator.h"
#include "records/conventions.h"
#include "storage/dbf_table.h"

namespace kelvaro {
namespace {

constexpr std::int32_t kPlayers = 1000;
constexpr std::uint64_t kSeed = 1;

std::string& DataFolder() {
  static std::string folder = KELVARO_BENCH_DATA;
  return folder;
}

std::int32_t RecordsIn(const std::string& path) {
  if (!std::filesystem::exists(path)) return -1;
  try {
    const DbfTable table(path);
    return table.Problem().empty() ? table.RecordCount() : -1;
  } catch (const TableError&) {
    return -1;  // a damaged file from an interrupted run: written anew
  }
}

GamesFile Prepare(std::int32_t records) {
  LeagueParameters parameters;
  parameters.folder = DataFolder() + "/games-" + std::to_string(records) + "-p" + std::to_string(kPlayers) + "-s" +
                      std::to_string(kSeed);
  parameters.games = records;
  parameters.players = kPlayers;
  parameters.seed = kSeed;
  parameters.gamesOnly = true;
  parameters.overwrite = true;

  GamesFile file;
  file.path = parameters.folder + "/DATEN/GAMES.DBF";
  file.records = records;
  if (RecordsIn(file.path) != records) {
    std::fprintf(stderr, "kelvaro-bench: writing %s games to %s (once)\n", GroupedNumber(records).c_str(),
                 file.path.c_str());
    std::filesystem::create_directories(parameters.folder);
    WriteLeague(parameters);
  }
  DbfTable table(file.path);
  if (!table.Open() || !table.ReadFieldFromFile(0, "Player Nr", file.player)) throw TableError(file.path + ": no first game");
  table.Close();
  return file;
}

}  // namespace

void SetBenchDataFolder(std::string folder) { DataFolder() = std::move(folder); }

const GamesFile& GamesFileOf(std::int32_t records) {
  static std::map<std::int32_t, GamesFile> files;
  auto it = files.find(records);
  if (it == files.end()) it = files.emplace(records, Prepare(records)).first;
  return it->second;
}

}  // namespace kelvaro
