#include "generator/league_generator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "generator/league_plan.h"
#include "records/game_table.h"
#include "storage/file_path.h"

namespace kelvaro {
namespace {

constexpr std::uint64_t kGamesPurpose = 3;
constexpr std::uint64_t kPlayerOrderPurpose = 4;
// About one game in 200 was entered by mistake and deleted later.
constexpr double kDeletedGameShare = 0.005;

// Today's date stands at the reference date while the tables are written,
// so that their header dates are that day and not the day of the run.
class TodayAs {
 public:
  explicit TodayAs(const CalendarDate& date) {
    if (const char* value = std::getenv(kVariable)) previous_ = value;
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    setenv(kVariable, text, 1);
  }
  ~TodayAs() {
    if (previous_) {
      setenv(kVariable, previous_->c_str(), 1);
    } else {
      unsetenv(kVariable);
    }
  }
  TodayAs(const TodayAs&) = delete;
  TodayAs& operator=(const TodayAs&) = delete;

 private:
  static constexpr const char* kVariable = "KELVARO_TODAY";
  std::optional<std::string> previous_;
};

void CheckUsable(const DbfTable& table) {
  if (!table.Problem().empty()) throw std::runtime_error(table.FileName() + " " + table.Problem());
}

// Makes room for a new table: an existing one (found as the program finds
// it, without regard to case) is an error unless it may be replaced.
void ClearTable(const std::string& fileName, bool overwrite) {
  const std::filesystem::path existing = ResolvePath(fileName);
  if (!std::filesystem::exists(existing)) return;
  if (!overwrite) throw std::runtime_error(existing.string() + " exists already; it is replaced only on request");
  std::filesystem::remove(existing);
}

// Puts the records of an open table into a shuffled order, deletion flags
// included (a Fisher-Yates shuffle of the file's records).
void ShuffleRecords(DbfTable& table, SyntheticRandom& random) {
  std::vector<char> first(table.SlotLength()), second(table.SlotLength());
  char firstFlag = ' ', secondFlag = ' ';
  auto put = [&](std::int32_t index, const std::vector<char>& record, char flag) {
    table.UpdateRecord(index, record);  // writes the record active
    if (flag == kDbfDeletedFlag) table.DeleteRecord(index);
  };
  for (std::int32_t i = table.RecordCount() - 1; i > 0; --i) {
    const auto j = static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(i) + 1));
    if (j == i || !table.ReadRecord(i, first, firstFlag) || !table.ReadRecord(j, second, secondFlag)) continue;
    put(i, second, secondFlag);
    put(j, first, firstFlag);
  }
}

void WritePlayers(const LeaguePlan& plan, const LeagueParameters& p, const std::string& fileName,
                  LeagueSummary& summary) {
  PlayerTable players(fileName);
  CheckUsable(players.Table());
  players.Table().OpenForWrite();
  for (const PlannedPlayer& player : plan.players) players.AddPlayer(player.entry);
  for (const PlannedPlayer& player : plan.players) {
    if (player.leavesOnDay < 0) continue;
    const auto& entries = players.Entries();
    const auto it = std::lower_bound(entries.begin(), entries.end(), player.entry.number,
                                     [](const PlayerEntry& entry, const std::string& number) { return entry.number < number; });
    players.DeletePlayer(static_cast<std::size_t>(it - entries.begin()));
    ++summary.deletedPlayers;
  }
  if (p.shufflePlayers) {
    SyntheticRandom random = SyntheticRandom::ForPurpose(p.seed, kPlayerOrderPurpose);
    ShuffleRecords(players.Table(), random);
  }
  players.Table().Close();
  summary.players = players.PlayerRecordCount();
}

void WriteDays(const LeaguePlan& plan, const std::string& fileName, LeagueSummary& summary) {
  CompDayTable days(fileName);
  CheckUsable(days);
  days.OpenForWrite();
  for (const PlannedDay& day : plan.days) days.AddCompDay(day.entry);
  days.Close();
  summary.days = days.RecordCount();
}

// The games of each day round by round, each player of the day once in
// every round, numbered in the month of their day.
void WriteGames(const LeaguePlan& plan, const LeagueParameters& p, const std::string& fileName, LeagueSummary& summary) {
  GameTable games(fileName);
  CheckUsable(games);
  games.OpenForWrite();
  SyntheticRandom random = SyntheticRandom::ForPurpose(p.seed, kGamesPurpose);
  std::vector<std::size_t> present(plan.players.size());
  std::iota(present.begin(), present.end(), 0);
  std::string prefix;
  int counter = 0;
  for (std::size_t d = 0; d < plan.days.size(); ++d) {
    const PlannedDay& day = plan.days[d];
    std::erase_if(present, [&](std::size_t i) { return plan.players[i].leavesOnDay == static_cast<std::int32_t>(d); });
    // The players of the day: the first `players` of a partial shuffle.
    const auto attending = static_cast<std::size_t>(day.players);
    for (std::size_t k = 0; k < attending; ++k)
      std::swap(present[k], present[k + random.Below(static_cast<std::uint32_t>(present.size() - k))]);

    const std::string monthPrefix = day.entry.number.substr(0, 4);
    if (monthPrefix != prefix) counter = 0;
    prefix = monthPrefix;
    for (std::int32_t g = 0; g < day.games; ++g) {
      const PlannedPlayer& player = plan.players[present[static_cast<std::size_t>(g) % attending]];
      GameRecord game;
      game.SetGameNumber(RecordNumber(prefix, ++counter));
      game.SetCompDayNumber(day.entry.number);
      game.SetRound(std::to_string(g / day.players + 1));
      game.SetPlayerNumber(player.entry.number);
      BowlGame(random, player.skill, game);
      games.AppendRecord(game.RecordOf());
      if (random.Chance(kDeletedGameShare)) {
        games.DeleteRecord(games.RecordCount() - 1);
        ++summary.deletedGames;
      }
    }
  }
  games.Close();
  summary.games = games.RecordCount();
}

}  // namespace

LeagueSummary WriteLeague(const LeagueParameters& parameters) {
  const LeaguePlan plan = PlanLeague(parameters);
  // An existing folder is found as the program finds it ("daten" will do).
  const std::filesystem::path folder = ResolvePath((std::filesystem::path(parameters.folder) / "DATEN").string());
  std::filesystem::create_directories(folder);
  const std::string playerFile = (folder / "PLAYER.DBF").string();
  const std::string dayFile = (folder / "COMPDAY.DBF").string();
  const std::string gameFile = (folder / "GAMES.DBF").string();
  if (!parameters.gamesOnly) {
    ClearTable(playerFile, parameters.overwrite);
    ClearTable(dayFile, parameters.overwrite);
  }
  ClearTable(gameFile, parameters.overwrite);

  LeagueSummary summary;
  summary.folder = folder.string();
  if (!plan.days.empty()) {
    summary.firstDay = plan.days.front().entry.date;
    summary.lastDay = plan.days.back().entry.date;
  }
  const TodayAs today(parameters.referenceDate);
  if (!parameters.gamesOnly) {
    WritePlayers(plan, parameters, playerFile, summary);
    WriteDays(plan, dayFile, summary);
  }
  WriteGames(plan, parameters, gameFile, summary);
  return summary;
}

}  // namespace kelvaro
