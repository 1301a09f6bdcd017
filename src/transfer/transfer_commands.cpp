#include "transfer/transfer_commands.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "backups/backups.h"
#include "records/conventions.h"
#include "storage/table_opening.h"
#include "storage/table_transaction.h"
#include "transfer/transfer_sanitising.h"

namespace kelvaro {
namespace {

using Kind = TransferOutcome::Kind;

TransferOutcome Failure(Kind kind, std::string message) { return {kind, std::move(message), {}, {}}; }

std::string CountLines(const TransferCounts& counts) {
  std::string lines = "\r     " + TwoDigits(counts.players) + "   Player" + "\r     " + TwoDigits(counts.days) +
                      "   Competion Day(s)" + "\r     " + TwoDigits(counts.games) + "   Game(s)";
  if (counts.changedValues > 0) lines += "\r     " + TwoDigits(counts.changedValues) + "   Value(s) made readable";
  return lines;
}

// A day number that can name a file in the working directory: eight
// letters, digits, '-' or '_' (no separator, no "..").
bool NamesAFile(std::string_view number) {
  return number.size() == kNumberLength && std::all_of(number.begin(), number.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_';
         });
}

// New record numbers one after the other, as each would follow the record
// appended before it: the first from the table's last record, the next from
// the one before.
class NumberChain {
 public:
  explicit NumberChain(std::function<std::string()> first) : first_(std::move(first)) {}
  std::string Next() {
    last_ = last_ ? NextNumber(*last_) : first_();
    return *last_;
  }

 private:
  std::function<std::string()> first_;
  std::optional<std::string> last_;
};

// What an import adds, with every number already given, so that nothing is
// written before all of it is known to fit.
struct ImportPlan {
  std::vector<PlayerEntry> newPlayers;
  std::vector<CompDayItem> days;
  std::vector<GameRecord> games;
};

// Positions of the games by a number they refer to; a number is taken out
// once its games were given the new one.
using GamesByNumber = std::map<std::string, std::vector<std::size_t>, std::less<>>;

// Throws RecordNumberError when a month's numbers run out.
ImportPlan PlanImport(const TransferContents& contents, PlayerTable& players, CompDayTable& compDays,
                      GameTable& games) {
  ImportPlan plan;
  plan.games = contents.games;
  GamesByNumber byPlayer, byDay;
  for (std::size_t g = 0; g < plan.games.size(); ++g) {
    byPlayer[plan.games[g].PlayerNumber()].push_back(g);
    byDay[plan.games[g].CompDayNumber()].push_back(g);
  }

  // Players are matched by display name; of several here, the last in
  // number order.
  std::map<std::string, std::string, std::less<>> numberByName;
  for (const PlayerEntry& player : players.Entries()) numberByName[player.DisplayName()] = player.number;
  NumberChain playerNumbers([&] { return players.NewPlayerNumber(); });
  for (const auto& entry : contents.players) {
    if (!entry) continue;  // an empty entry has no name to match
    const std::string name = entry->DisplayName();
    auto known = numberByName.find(name);
    if (known == numberByName.end()) {
      PlayerEntry added = *entry;
      added.number = playerNumbers.Next();
      plan.newPlayers.push_back(added);
      known = numberByName.emplace(name, added.number).first;
    }
    if (auto it = byPlayer.find(entry->number); it != byPlayer.end()) {
      for (std::size_t g : it->second) plan.games[g].SetPlayerNumber(known->second);
      byPlayer.erase(it);
    }
  }

  NumberChain dayNumbers([&] { return compDays.NewCompDayNumber(); });
  for (CompDayItem day : contents.days) {
    const std::string original = day.Number();
    day.SetNumber(dayNumbers.Next());
    if (auto it = byDay.find(original); it != byDay.end()) {
      for (std::size_t g : it->second) plan.games[g].SetCompDayNumber(day.Number());
      byDay.erase(it);
    }
    plan.days.push_back(day);
  }

  // A game whose player or day the file does not hold would otherwise point
  // at whatever has that number here: it keeps the reference empty.
  for (const auto& [number, left] : byPlayer)
    for (std::size_t g : left) plan.games[g].SetPlayerNumber("");
  for (const auto& [number, left] : byDay)
    for (std::size_t g : left) plan.games[g].SetCompDayNumber("");

  NumberChain gameNumbers([&] { return games.NewGameNumber(); });
  for (GameRecord& game : plan.games) game.SetGameNumber(gameNumbers.Next());
  return plan;
}

// Writes the plan in one transaction, after a backup when one is asked for.
void WriteImport(const ImportPlan& plan, const std::string& command, PlayerTable& players, CompDayTable& compDays,
                 GameTable& games, const ImportOptions& options) {
  if (!options.backupFolder.empty()) MakeBackup(options.backupFolder, command);
  TableTransaction transaction(command, {&players.Table(), &compDays, &games});
  try {
    for (const PlayerEntry& player : plan.newPlayers) players.AddPlayer(player);
    for (const CompDayItem& day : plan.days) compDays.AppendRecord(day.bytes);
    for (const GameRecord& game : plan.games) games.AppendRecord(game.RecordOf());
    transaction.Commit();
  } catch (const TableError&) {
    transaction.RollBack();  // throws RollBackError when even that fails
    players.ReloadPlayers();
    throw;
  }
}

// The import of a file as read: its values made readable, then what the user
// chose about the days that are here already.
TransferOutcome Import(const TransferContents& read, const std::string& shown, PlayerTable& players,
                       CompDayTable& compDays, GameTable& games, const ImportOptions& options) {
  TransferContents contents = read;
  std::optional<int> changedValues = SanitiseTransferContents(contents);
  if (!changedValues) return Failure(Kind::DataError, kImportErrorText);
  if (options.duplicates) {
    if (const DuplicateDays duplicates = FindDuplicateDays(contents, players, compDays, games); duplicates.Any()) {
      switch (options.duplicates(duplicates)) {
        case DuplicateChoice::ImportAgain: break;
        case DuplicateChoice::ImportOthers: {
          contents = WithoutDays(contents, duplicates.days);
          // The values counted are those of the days imported.
          TransferContents kept = WithoutDays(read, duplicates.days);
          changedValues = SanitiseTransferContents(kept);
          break;
        }
        case DuplicateChoice::ImportNothing:
          return Failure(Kind::Error, "Nothing was imported: " + duplicates.Description() + ".");
      }
    }
  }
  const ImportPlan plan = PlanImport(contents, players, compDays, games);
  for (const DbfTable* table : {&players.Table(), static_cast<DbfTable*>(&compDays), static_cast<DbfTable*>(&games)}) {
    if (!table->Problem().empty())
      return Failure(Kind::Error, "Nothing was imported: " + table->FileName() + " cannot be written.");
  }
  if (!plan.newPlayers.empty() || !plan.days.empty() || !plan.games.empty())
    WriteImport(plan, "import " + shown, players, compDays, games, options);
  const TransferCounts counts{static_cast<int>(plan.newPlayers.size()), static_cast<int>(plan.days.size()),
                              static_cast<int>(plan.games.size()), changedValues.value_or(0)};
  return {Kind::Info, ImportedMessage(shown, counts), shown, counts};
}

}  // namespace

std::string ExportedMessage(std::string_view fileName, const TransferCounts& counts) {
  return "Exported -> " + std::string(fileName) + CountLines(counts);
}

std::string ImportedMessage(std::string_view fileName, const TransferCounts& counts) {
  return "Imported <- " + std::string(fileName) + CountLines(counts);
}

TransferOutcome ExportCommand(std::vector<std::string> dayNumbers, const std::filesystem::path& directory,
                              const PlayerTable& players, CompDayTable& compDays, GameTable& games) {
  std::sort(dayNumbers.begin(), dayNumbers.end());
  dayNumbers.erase(std::unique(dayNumbers.begin(), dayNumbers.end()), dayNumbers.end());
  if (dayNumbers.empty()) return Failure(Kind::Error, "No competition day was chosen.");
  if (!NamesAFile(dayNumbers.front()))
    return Failure(Kind::Error, "The competition day number \"" + dayNumbers.front() +
                                    "\" cannot name a file: it must be 8 letters or digits.");

  TransferContents contents;
  {
    const TableOpening opened(compDays);
    CompDayItem day;
    char deleted = ' ';
    for (const std::string& number : dayNumbers) {
      std::int32_t index = 0;
      if (compDays.FindFirst("Number", number, index) && compDays.ReadRecord(index, day.bytes, deleted))
        contents.days.push_back(day);
    }
  }
  std::set<std::string> playerNumbers;
  {
    const TableOpening opened(games);
    for (const std::string& number : dayNumbers) {
      for (const GameRecord& game : games.GamesWhere("CDay Nr", number)) {
        contents.games.push_back(game);
        playerNumbers.insert(game.PlayerNumber());
      }
    }
  }
  for (const std::string& number : playerNumbers) contents.players.push_back(players.FindPlayerEntry(number));
  if (contents.games.size() > kTransferMaxEntries || contents.players.size() > kTransferMaxEntries ||
      contents.days.size() > kTransferMaxEntries)
    return Failure(Kind::Error,
                   "A transfer file holds at most 32760 days, players or games: choose fewer competition days.");

  const std::string fileName = dayNumbers.front() + ".kvf";
  if (!WriteTransferFile(directory / fileName, contents)) return Failure(Kind::Error, kExportErrorText);
  const TransferCounts counts{static_cast<int>(contents.players.size()), static_cast<int>(contents.days.size()),
                              static_cast<int>(contents.games.size())};
  return {Kind::Info, ExportedMessage(fileName, counts), fileName, counts};
}

TransferOutcome ImportCommand(const std::filesystem::path& file, PlayerTable& players, CompDayTable& compDays,
                              GameTable& games, const ImportOptions& options) {
  const std::optional<TransferContents> contents = ReadTransferFile(file);
  if (!contents) return Failure(Kind::DataError, kImportErrorText);
  return ImportContents(*contents, file.stem().string() + ".kvf", players, compDays, games, options);
}

TransferOutcome ImportContents(const TransferContents& contents, std::string_view fileName, PlayerTable& players,
                               CompDayTable& compDays, GameTable& games, const ImportOptions& options) {
  try {
    return Import(contents, std::string(fileName), players, compDays, games, options);
  } catch (const RollBackError&) {
    throw;
  } catch (const RecordNumberError& error) {
    return Failure(Kind::Error, std::string("Nothing was imported. ") + error.what());
  } catch (const std::runtime_error& error) {  // TableError, BackupError
    return Failure(Kind::Error, std::string("Nothing was imported: ") + error.what());
  }
}

}  // namespace kelvaro
