#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ranking/best_days.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "storage/table_opening.h"

namespace kelvaro {

// How far a ranking is: the current and the total count, and the day being
// ranked (empty while the games are collected). The ranking dialog shows it
// in its progress window.
using RankingProgress = std::function<void(std::int32_t current, std::int32_t total, const std::string& dayText)>;

// One player's points on one ranked competition day.
struct DayResult {
  std::int32_t points = 0;      // hundredths of a ranking point
  std::array<char, 11> date{};  // the day's date, DD.MM.YYYY
  std::uint32_t day = 0;        // the day's position in Ranking::Days()

  // "DD.MM.", the start of the date: what the ranking dialog shows.
  std::string DayText() const { return std::string(date.data()).substr(0, 6); }
  std::string Date() const { return date.data(); }
};

// One ranked player.
struct RankEntry {
  std::string number;
  std::string name;  // display name
  // The twelve best day results (every ranked day gives each player one,
  // 0 points without a game), highest points first; of equal points the
  // later day comes first. Fewer while fewer days were ranked.
  std::vector<DayResult> results;
  std::int32_t rank = 0;  // 1 = best
};

// The points of a day result as the ranking shows them, with one decimal
// ("12.5").
std::string ResultPointsText(const DayResult& result);
// What ResultPointsText gives for a result the ranking dialog leaves empty.
inline constexpr const char* kNoPointsText = "0.0";

// The sum of an entry's twelve best day results.
std::int32_t RankTotal(const RankEntry& entry);
// That sum in whole points, as the ranking's lists show it.
inline std::int32_t RankPoints(const RankEntry& entry) { return RankTotal(entry) / 100; }

// The ranking of all players over the competition days of the last twelve
// months, computed in one go when it is built. Within every round of a day
// each game earns points for every lower game, in proportion to the score
// difference and weighted by the beaten player's rank; ranks follow each
// day. The games and competition-day tables stay open while it lives.
class Ranking {
 public:
  static constexpr std::size_t kCountedDays = BestDays::kCounted;

  Ranking(GameTable& games, CompDayTable& compDays, const PlayerTable& players, RankingProgress progress = {});

  Ranking(const Ranking&) = delete;
  Ranking& operator=(const Ranking&) = delete;

  std::size_t RankedCount() const { return entries_.size(); }
  // Entry i in player-number order.
  const RankEntry& Entry(std::size_t i) const { return entries_[i]; }
  // Entry i in the order of the printed ranking (by rank).
  const RankEntry& EntryByRank(std::size_t i) const { return entries_[byRank_[i]]; }
  // The numbers of the ranked days, in text order.
  const std::vector<std::string>& Days() const { return days_; }

  // For the ranking dialog's list: "07.    123    \tAnna Berger" for entry i
  // in player-number order; empty out of range.
  std::string RankLine(std::size_t i) const;
  // For printed lists, entry i by rank: "07.    Anna Berger .......   123",
  // the name and its dots `width` characters long (a longer name is cut,
  // so that the points stay in their column); empty out of range.
  std::string RankingLine(std::size_t i, std::size_t width) const;
  // Date ("DD.MM.") and points ("12.5") of result k of the first entry
  // with that display name; empty and "0.0" when it has no result k.
  std::string ResultDate(std::string_view name, std::size_t k) const;
  std::string ResultPoints(std::string_view name, std::size_t k) const;

 private:
  const RankEntry* Named(std::string_view name) const;

  // One opening of each for the ranking's lifetime.
  TableOpening gamesOpen_;
  TableOpening compDaysOpen_;
  std::vector<std::string> days_;
  std::vector<RankEntry> entries_;
  // Indexes into entries_ by rank, the later of equal ranks first.
  std::vector<std::size_t> byRank_;
};

}  // namespace kelvaro
