/*
 * Walks the games table once and hands each active game to the player or day it belongs to. Both
 * gatherings first map numbers to positions in the result, so a game finds its place by one hash
 * lookup and the result keeps the caller's order. The tables stay open only for the walk; the
 * final assembly works on memory alone.
 */
#include "export/league_figures.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "storage/dbf_format.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

// Positions of texts by the text (of equal texts the first).
template <typename Texts, typename TextOf>
std::unordered_map<std::string_view, std::size_t> FirstPositions(const Texts& texts, TextOf textOf) {
  // The keys are views into the texts, so the container must outlive the map unchanged, and textOf
  // must not return a view of a temporary.
  std::unordered_map<std::string_view, std::size_t> positions;
  positions.reserve(texts.size());
  // emplace leaves an existing key alone, which is what makes the first of equal texts win.
  for (std::size_t i = 0; i < texts.size(); ++i) positions.emplace(textOf(texts[i]), i);
  return positions;
}

// The days the games name, each looked up once.
class DayIndex {
 public:
  explicit DayIndex(CompDayTable& days) : table_(days) {}

  std::uint32_t IndexOf(const std::string& number) {
    const auto found = index_.find(number);
    if (found != index_.end()) return found->second;
    const auto index = static_cast<std::uint32_t>(days_.size());
    // The date is kept even when it is empty, so an unknown day is not looked up again for its
    // next game.
    days_.push_back({number, table_.CompDayDate(number)});
    index_.emplace(number, index);
    return index;
  }
  // The reference holds only until the next IndexOf, which may move the vector's elements.
  const std::string& Date(std::uint32_t index) const { return days_[index].date; }
  std::vector<NamedDay> Days() && { return std::move(days_); }

 private:
  CompDayTable& table_;
  std::vector<NamedDay> days_;
  std::unordered_map<std::string, std::uint32_t> index_;
};

PlayedGame PlayedGameOf(const GameRecord& game, std::uint32_t day) {
  PlayedGame played{day, game.ScoreValue(), {}};
  const std::string round = game.Round();
  // Copies at most two characters, so the third stays zero and ends the text that
  // PlayedGame::Round reads: "12" is held as '1', '2', '\0'.
  std::copy_n(round.begin(), std::min(round.size(), played.round.size() - 1), played.round.begin());
  return played;
}

}  // namespace

std::vector<CompDayEntry> ActiveCompDays(CompDayTable& days) {
  const TableOpening opened(days);
  std::vector<CompDayEntry> active;
  CompDayEntry day;
  char deleted = ' ';
  for (std::int32_t index = 0; index < days.RecordCount(); ++index) {
    if (days.ReadCompDay(index, day, deleted) && deleted != kDbfDeletedFlag) active.push_back(day);
  }
  return active;
}

LeaguePlayers GatherPlayers(GameTable& games, CompDayTable& days, const PlayerTable& players, PlayerGathering what) {
  const std::vector<PlayerEntry>& entries = players.Entries();
  // The list holds each number once.
  const auto slots = FirstPositions(entries, [](const PlayerEntry& e) { return std::string_view(e.number); });
  LeaguePlayers league;
  // Sized before the walk, so a player without games still has an entry, and slot numbers match
  // the player list.
  league.players.resize(entries.size());
  {
    const TableOpening gamesOpened(games);
    // Opened here because DayIndex reads dates from this table in the middle of the games walk.
    const TableOpening daysOpened(days);
    DayIndex dayIndex(days);
    GameRecord game;
    char deleted = ' ';
    for (std::int32_t index = 0; index < games.RecordCount(); ++index) {
      if (!games.ReadGame(index, game, deleted) || deleted == kDbfDeletedFlag) continue;
      const auto slot = slots.find(game.PlayerNumber());
      // Games of players who are not in the list count for nobody.
      if (slot == slots.end()) continue;
      PlayerFigures& figures = league.players[slot->second];
      AddGameToStats(figures.stats, game);
      // For statistics alone, the development points, the games and the league's days all stay
      // empty.
      if (what == PlayerGathering::Statistics) continue;
      const std::uint32_t day = dayIndex.IndexOf(game.CompDayNumber());
      AddGameToPoints(figures.development, dayIndex.Date(day), game);
      figures.games.push_back(PlayedGameOf(game, day));
    }
    // Moved only after the last game; the order is kept, so the day indexes in the games stay
    // valid.
    league.days = std::move(dayIndex).Days();
  }
  return league;
}

std::vector<DayGames> LoadDaysGames(GameTable& games, const std::vector<std::string>& dayNumbers) {
  const auto positions = FirstPositions(dayNumbers, [](const std::string& n) { return std::string_view(n); });
  // Each list starts as a copy of the one a default DayGames holds.
  std::vector<GameRecordList> lists(dayNumbers.size(), DayGames().games);
  {
    const TableOpening opened(games);
    GameRecord game;
    char deleted = ' ';
    for (std::int32_t index = 0; index < games.RecordCount(); ++index) {
      if (!games.ReadGame(index, game, deleted) || deleted == kDbfDeletedFlag) continue;
      const auto position = positions.find(game.CompDayNumber());
      if (position != positions.end()) lists[position->second].Insert(game);
    }
  }
  std::vector<DayGames> result;
  result.reserve(lists.size());
  for (GameRecordList& list : lists) result.push_back(DayGamesOf(std::move(list)));
  return result;
}

}  // namespace kelvaro
