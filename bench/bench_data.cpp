/*
 * Builds the generated leagues the benchmarks read, and the files derived from them, and keeps
 * them on disk between runs. A request becomes a set of parameters whose folder name tells the
 * league; Kept looks that folder up in a map, and on the first request Prepare checks the tables
 * and writes them if they do not fit. All paths start from one shared folder setting, so
 * SetBenchDataFolder has to run before the first league is asked for.
 */
#include "bench_data.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "generator/league_generator.h"
#include "records/conventions.h"
#include "records/game_table.h"
#include "records/tables.h"
#include "storage/dbf_table.h"
#include "transfer/transfer_commands.h"

namespace kelvaro {
namespace {

constexpr std::int32_t kPlayers = 1000;
constexpr std::uint64_t kSeed = 1;

std::string& DataFolder() {
  static std::string folder = KELVARO_BENCH_DATA;
  return folder;
}

// The federation of the benchmarks: players, and days as a federation
// holds them.
constexpr std::int32_t kFederationPlayers = 16'666;
constexpr std::int32_t kFederationGames = 1'000'000;
// 20 * 12 * 84 = 20,160 days. The 84 has to change together with kFederationDaysPerMonth, or the
// days no longer span twenty years.
constexpr std::int32_t kFederationDays = 20 * 12 * 84;
constexpr int kFederationDaysPerMonth = 84;

LeagueParameters ClubParameters(std::int32_t records) {
  LeagueParameters parameters;
  // Records, players and seed are all in the name, so changing one of them leads to a new folder
  // and not to the league kept from before.
  parameters.folder = DataFolder() + "/league-" + std::to_string(records) + "-p" + std::to_string(kPlayers) + "-s" +
                      std::to_string(kSeed);
  parameters.games = records;
  parameters.players = kPlayers;
  parameters.seed = kSeed;
  parameters.overwrite = true;
  return parameters;
}

LeagueParameters FederationParameters(bool shuffled) {
  LeagueParameters parameters = ClubParameters(kFederationGames);
  // The days and the seed are not in this name, and Prepare compares only the number of games:
  // after a change to either, the kept folder has to be deleted by hand.
  parameters.folder = DataFolder() + "/federation-" + std::to_string(kFederationGames) + "-p" +
                      std::to_string(kFederationPlayers) + (shuffled ? "-shuffled" : "-in-order");
  parameters.players = kFederationPlayers;
  parameters.days = kFederationDays;
  parameters.daysPerMonth = kFederationDaysPerMonth;
  parameters.shufflePlayers = shuffled;
  return parameters;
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

// The league of these parameters, written when its games table does not
// hold the records it should.
League Prepare(const LeagueParameters& parameters) {
  League league;
  league.folder = parameters.folder + "/DATEN";
  league.path = league.folder + "/GAMES.DBF";
  league.records = parameters.games;
  // The -1 of RecordsIn differs from every real count, so a league of 0 games is also written when
  // a table is missing, and found to fit on the next run.
  if (RecordsIn(league.folder) != parameters.games) {
    std::fprintf(stderr, "kelvaro-bench: writing a league of %s games and %s players to %s (once)\n",
                 GroupedNumber(parameters.games).c_str(), GroupedNumber(parameters.players).c_str(),
                 league.folder.c_str());
    std::filesystem::create_directories(parameters.folder);
    WriteLeague(parameters);
  }
  // Without games there is no first record to read: player and day stay empty.
  if (parameters.games == 0) return league;
  DbfTable table(league.path);
  if (!table.Open() || !table.ReadFieldFromFile(0, "Player Nr", league.player) ||
      !table.ReadFieldFromFile(0, "CDay Nr", league.day))
    throw TableError(league.path + ": no first game");
  table.Close();
  return league;
}

// The references stay valid while other leagues are added, since a std::map does not move its
// entries. When Prepare throws, nothing is stored and the next call tries again.
const League& Kept(const LeagueParameters& parameters) {
  static std::map<std::string, League> leagues;
  auto it = leagues.find(parameters.folder);
  if (it == leagues.end()) it = leagues.emplace(parameters.folder, Prepare(parameters)).first;
  return it->second;
}

}  // namespace

std::string NameOf(const League& league) {
  return std::filesystem::path(league.folder).parent_path().filename().string();
}

void AtBothSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void Federation(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);
}

void SetBenchDataFolder(std::string folder) { DataFolder() = std::move(folder); }

const League& LeagueOf(std::int32_t records) { return Kept(ClubParameters(records)); }

const League& FederationLeague() { return Kept(FederationParameters(true)); }

const League& FederationPlayersInOrder() { return Kept(FederationParameters(false)); }

const League& PlayersAlone(std::int32_t players, bool shuffled) {
  LeagueParameters parameters = ClubParameters(0);
  parameters.folder = DataFolder() + "/players-" + std::to_string(players) + (shuffled ? "-shuffled" : "-in-order");
  parameters.players = players;
  parameters.shufflePlayers = shuffled;
  return Kept(parameters);
}

std::string ScratchCopyOf(const League& league) {
  namespace fs = std::filesystem;
  const fs::path copy = fs::path(DataFolder()) / ("scratch-" + NameOf(league)) / "DATEN";
  // Removes the whole scratch folder, so nothing a benchmark left there reaches the next copy.
  // Tables opened on the earlier copy have to be closed before this call.
  fs::remove_all(copy.parent_path());
  fs::create_directories(copy);
  for (const std::string& name : TableFileNames()) fs::copy_file(fs::path(league.folder) / name, copy / name);
  return copy.string();
}

std::string OnePercentWrong(const League& league) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(DataFolder()) / ("wrong-" + NameOf(league) + ".dbf");
  if (fs::exists(file)) return file.string();
  // The work is done under another name and renamed at the end, so a file found under the final
  // name is complete.
  const fs::path part = file.string() + ".part";
  fs::copy_file(league.path, part, fs::copy_options::overwrite_existing);
  {
    GameTable games(part.string());
    games.OpenForWrite();
    GameRecord game;
    char deleted = ' ';
    // Steps over record numbers: 1,000,000 records give 10,000 candidates, and a deleted one is
    // passed over, not replaced by its neighbour.
    for (std::int32_t index = 0; index < games.RecordCount(); index += 100) {
      if (!games.ReadGame(index, game, deleted) || deleted == kDbfDeletedFlag) continue;
      // The modulo keeps the score between 0 and 300 and still changes it: 180 becomes 181, 300
      // becomes 0.
      game.SetScore(std::to_string((game.ScoreValue() + 1) % 301));
      games.UpdateRecord(index, game.RecordOf());
    }
    games.Close();
  }
  fs::rename(part, file);
  return file.string();
}

std::string TransferFileOf(const League& league) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(DataFolder()) / ("day-" + NameOf(league) + ".kvf");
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
// Removes the variable and does not restore an earlier value, so two of these objects must not
// overlap: the end of one would take the date from the other.
LeagueToday::~LeagueToday() { unsetenv("KELVARO_TODAY"); }

}  // namespace kelvaro
