/*
 * Finds which competition days of a transfer file the tables hold already, and strips chosen days
 * out of its contents. Days are matched by place first and then by their games, each turned into a
 * text key that leaves out record numbers, as these differ between installations. The keys of a
 * day are sorted on both sides, so two lists are equal only when they hold the same games, repeats
 * included. FindDuplicateDays reports positions in the day list, and WithoutDays takes such
 * positions.
 */
#include "transfer/duplicate_days.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "records/conventions.h"
#include "records/slot_text.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

// What makes two days the same place and time: the stored date, the alley
// and the lane.
using Place = std::tuple<std::string, std::string, std::string>;

Place PlaceOf(const CompDayItem& day) {
  return {SlotText(day.bytes, CompDayItem::kDate, 9), SlotText(day.bytes, CompDayItem::kFacility, 31),
          SlotText(day.bytes, CompDayItem::kLane, 7)};
}

// Strips leading blanks only. For text of nothing but blanks the search gives npos, and erase then
// empties the string.
std::string Trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// A game as the comparison sees it: player name, round, the 21 ball cells.
std::string GameKey(const GameRecord& game, const std::string& playerName) {
  // Zero bytes become blanks below, so an empty cell compares equal whichever of the two it is
  // stored as.
  std::string cells;
  for (int frame = 1; frame <= 10; ++frame) {
    cells += game.First(frame);
    cells += game.Second(frame);
  }
  cells += game.Third();
  std::replace(cells.begin(), cells.end(), '\0', ' ');
  return playerName + '\n' + Trimmed(game.Round()) + '\n' + cells;
}

using Games = std::vector<std::string>;  // sorted keys

}  // namespace

std::string DuplicateDays::Description() const {
  std::string list;
  for (const std::string& date : dates) list += (list.empty() ? "" : ", ") + date;
  return std::to_string(days.size()) + " of the " + std::to_string(fileDays) +
         " competition days in this file are already here (" + list + ")";
}

std::string DuplicateDays::Question() const { return Description() + ". Import them again?"; }

DuplicateDays FindDuplicateDays(const TransferContents& contents, const PlayerTable& players, CompDayTable& compDays,
                                GameTable& games) {
  DuplicateDays found;
  found.fileDays = contents.days.size();
  if (contents.days.empty()) return found;

  // The file's games by day, each with its player's name from the file.
  std::map<std::string, std::string> fileNames;
  for (const auto& player : contents.players) {
    if (player) fileNames[player->number] = player->DisplayName();
  }
  std::map<std::string, Games> fileGames;
  for (const GameRecord& game : contents.games) {
    // A game whose player the file lacks gets an empty name in its key.
    const auto name = fileNames.find(game.PlayerNumber());
    fileGames[game.CompDayNumber()].push_back(GameKey(game, name == fileNames.end() ? "" : name->second));
  }
  std::set<Place> wanted;
  // Collected first so that games are looked up only for days here whose place occurs in the file.
  for (const CompDayItem& day : contents.days) wanted.insert(PlaceOf(day));

  // The active days here at those places, with their games.
  std::map<Place, std::vector<Games>> here;
  {
    const TableOpening daysOpen(compDays);
    const TableOpening gamesOpen(games);
    CompDayItem day;
    char deleted = ' ';
    for (std::int32_t index = 0; index < compDays.RecordCount(); ++index) {
      if (!compDays.ReadRecord(index, day.bytes, deleted) || deleted == kDbfDeletedFlag ||
          !wanted.contains(PlaceOf(day)))
        continue;
      Games keys;
      for (const GameRecord& game : games.GamesWhere("CDay Nr", day.Number()))
        keys.push_back(GameKey(game, players.PlayerDisplayName(game.PlayerNumber())));
      std::sort(keys.begin(), keys.end());
      // Several active days may share a place, so each keeps its own list of games.
      here[PlaceOf(day)].push_back(std::move(keys));
    }
  }

  for (std::size_t i = 0; i < contents.days.size(); ++i) {
    const CompDayItem& day = contents.days[i];
    const auto candidates = here.find(PlaceOf(day));
    if (candidates == here.end()) continue;
    // The index operator gives an empty list for a day without games, which matches a day here
    // that has none either.
    Games keys = fileGames[day.Number()];
    std::sort(keys.begin(), keys.end());
    // One day here with exactly these games is enough.
    if (std::find(candidates->second.begin(), candidates->second.end(), keys) == candidates->second.end()) continue;
    found.days.push_back(i);
    found.dates.push_back(StoredToDate(std::get<0>(PlaceOf(day))));
  }
  return found;
}

TransferContents WithoutDays(const TransferContents& contents, const std::vector<std::size_t>& days) {
  TransferContents kept;
  kept.players = contents.players;
  std::set<std::string> dropped;
  for (std::size_t i = 0; i < contents.days.size(); ++i) {
    if (std::find(days.begin(), days.end(), i) != days.end()) {
      // Games refer to their day by number, not position, so the numbers are gathered before the
      // games are filtered.
      dropped.insert(contents.days[i].Number());
    } else {
      kept.days.push_back(contents.days[i]);
    }
  }
  for (const GameRecord& game : contents.games) {
    if (!dropped.contains(game.CompDayNumber())) kept.games.push_back(game);
  }
  return kept;
}

}  // namespace kelvaro
