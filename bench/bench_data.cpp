#include "bench_data.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "app/tables.h"
#include "app/transfer_commands.h"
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

std::string FolderOf(std::int32_t records) {
  return DataFolder() + "/league-" + std::to_string(records) + "-p" + std::to_string(kPlayers) + "-s" +
         std::to_string(kSeed);
}

// The games in the league's games table, or -1 when one of its tables is
// missing or damaged (a file from an interrupted run is written anew).
std::int32_t RecordsIn(const std::string& folder) {
  for (const std::string& name : TableFileNames()) {
    if (!std::filesystem::exists(folder + "/" + name)) return -1;
  }
  try {
    const DbfTable table(folder + "/GAMES.DBF");
    return table.Problem().empty() ? table.RecordCount() : -1;
  } catch (const TableError&) {
    return -1;
  }
}

League Prepare(std::int32_t records) {
  LeagueParameters parameters;
  parameters.folder = FolderOf(records);
  parameters.games = records;
  parameters.players = kPlayers;
  parameters.seed = kSeed;
  parameters.overwrite = true;

  League league;
  league.folder = parameters.folder + "/DATEN";
  league.path = league.folder + "/GAMES.DBF";
  league.records = records;
  if (RecordsIn(league.folder) != records) {
    std::fprintf(stderr, "kelvaro-bench: writing a league of %s games to %s (once)\n", GroupedNumber(records).c_str(),
                 league.folder.c_str());
    std::filesystem::create_directories(parameters.folder);
    WriteLeague(parameters);
  }
  DbfTable table(league.path);
  if (!table.Open() || !table.ReadFieldFromFile(0, "Player Nr", league.player) ||
      !table.ReadFieldFromFile(0, "CDay Nr", league.day))
    throw TableError(league.path + ": no first game");
  table.Close();
  return league;
}

}  // namespace

void AtBothSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void SetBenchDataFolder(std::string folder) { DataFolder() = std::move(folder); }

const League& LeagueOf(std::int32_t records) {
  static std::map<std::int32_t, League> leagues;
  auto it = leagues.find(records);
  if (it == leagues.end()) it = leagues.emplace(records, Prepare(records)).first;
  return it->second;
}

std::string ScratchCopyOf(const League& league) {
  namespace fs = std::filesystem;
  const fs::path copy = fs::path(DataFolder()) / ("scratch-" + std::to_string(league.records)) / "DATEN";
  fs::remove_all(copy.parent_path());
  fs::create_directories(copy);
  for (const std::string& name : TableFileNames()) fs::copy_file(fs::path(league.folder) / name, copy / name);
  return copy.string();
}

std::string TransferFileOf(const League& league) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(DataFolder()) / ("day-" + std::to_string(league.records) + ".kvf");
  if (fs::exists(file)) return file.string();
  Tables tables(league.folder);
  const TransferOutcome exported =
      ExportCommand({league.day}, DataFolder(), tables.Players(), tables.CompDays(), tables.Games());
  if (!exported.Succeeded()) throw std::runtime_error(exported.message);
  fs::rename(fs::path(DataFolder()) / exported.fileName, file);
  return file.string();
}

LeagueToday::LeagueToday() {
  const CalendarDate date = LeagueParameters{}.referenceDate;
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
  setenv("KELVARO_TODAY", text, 1);
}
LeagueToday::~LeagueToday() { unsetenv("KELVARO_TODAY"); }

}  // namespace kelvaro
