#include "ranking/ranking.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "ranking/round_points.h"
#include "records/conventions.h"
#include "records/rounds.h"

namespace kelvaro {
namespace {

// Slots of a games record.
constexpr std::size_t kCompDaySlot = 9, kRoundSlot = 18, kPlayerSlot = 21, kScoreSlot = 62;

// Reports progress while the games are collected every this many records.
constexpr std::int32_t kProgressStep = 10;

// A slot's text, up to its zero byte (a short loop: this runs four times
// for every game of the table).
std::string_view SlotView(const char* record, std::size_t offset, std::size_t size) {
  const char* text = record + offset;
  return {text, static_cast<std::size_t>(std::find(text, text + size, '\0') - text)};
}

// Sums are kept in 64 bits; what is stored and compared is that value held
// to the 32-bit range of the points.
std::int32_t Clamped(std::int64_t points) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(points, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// A game of a ranked day: what the pair points need of it.
struct DayGame {
  std::int32_t entry;  // index of its player's entry, or -1 when no player has its number
  std::int16_t score;
  std::uint8_t round;
};

// The best twelve day results of one entry so far, and their sum.
class TwelveBest {
 public:
  void Add(std::int32_t points) {
    if (count_ < points_.size()) {
      points_[count_++] = points;
      sum_ += points;
      return;
    }
    auto lowest = std::min_element(points_.begin(), points_.end());
    if (points > *lowest) {
      sum_ += static_cast<std::int64_t>(points) - *lowest;
      *lowest = points;
    }
  }
  std::int32_t Total() const { return Clamped(sum_); }

 private:
  std::array<std::int32_t, Ranking::kCountedDays> points_{};
  std::size_t count_ = 0;
  std::int64_t sum_ = 0;
};

// Day numbers of the active competition days dated after the same day one
// year ago (future days included), in text order, each once.
std::vector<std::string> CountedDays(CompDayTable& compDays) {
  const std::string limit = YearBefore(TodayText());
  std::vector<std::string> days;
  CompDayItem item;
  char deleted = ' ';
  for (std::int32_t index = 0; index < compDays.RecordCount(); ++index) {
    if (!compDays.ReadRecord(index, item.bytes, deleted) || deleted == kDbfDeletedFlag) continue;
    const std::string date = StoredToDate(SlotView(item.bytes.data(), CompDayItem::kDate, 9));
    if (CompareDates(date, limit) == 1) days.push_back(item.Number());
  }
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  return days;
}

// One entry per player, in the player list's (number) order, all starting
// at a third of the number of players.
std::vector<RankEntry> StartingEntries(const PlayerTable& players) {
  std::vector<RankEntry> entries;
  entries.reserve(players.Count());
  const auto rank = static_cast<std::int32_t>(players.Count() / 3);
  for (const PlayerEntry& player : players.Entries()) entries.push_back({player.number, player.DisplayName(), {}, rank});
  return entries;
}

// Works through the ranked days one after the other.
class DayRanker {
 public:
  explicit DayRanker(std::vector<RankEntry>& entries)
      : entries_(entries), accumulators_(entries.size(), 0), best_(entries.size()) {}

  void RankDay(std::vector<DayGame>& games, std::size_t day, std::string_view dayDate) {
    AddRounds(games);
    DayResult result;
    result.day = static_cast<std::uint32_t>(day);
    std::copy_n(dayDate.begin(), std::min(dayDate.size(), result.date.size() - 1), result.date.begin());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      result.points = Clamped(accumulators_[i]);
      entries_[i].results.push_back(result);
      best_[i].Add(result.points);
      accumulators_[i] = 0;
    }
    Rerank();
  }

 private:
  // The rank that beating a player of this entry stands for. A rank below 1
  // (the starting rank with fewer than three players) and a game of no
  // player count as rank 1.
  std::int32_t Divisor(std::int32_t entry) const {
    return entry >= 0 && entries_[entry].rank >= 1 ? entries_[entry].rank : 1;
  }

  void AddRounds(std::vector<DayGame>& games) {
    std::sort(games.begin(), games.end(), [](const DayGame& a, const DayGame& b) { return a.round < b.round; });
    std::vector<RoundGame> round;
    for (std::size_t first = 0; first < games.size();) {
      std::size_t end = first;
      round.clear();
      for (; end < games.size() && games[end].round == games[first].round; ++end)
        round.push_back({games[end].score, Divisor(games[end].entry)});
      const std::vector<std::int64_t> points = RoundPoints(round, pairPoints_);
      for (std::size_t g = first; g < end; ++g) {
        if (games[g].entry >= 0) accumulators_[games[g].entry] += points[g - first];
      }
      first = end;
    }
  }

  // Rank = 1 + the number of entries with a greater total.
  void Rerank() {
    std::vector<std::int32_t> totals(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) totals[i] = best_[i].Total();
    std::vector<std::int32_t> sorted = totals;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const auto above = std::lower_bound(sorted.begin(), sorted.end(), totals[i], std::greater<>()) - sorted.begin();
      entries_[i].rank = static_cast<std::int32_t>(above) + 1;
    }
  }

  std::vector<RankEntry>& entries_;
  std::vector<std::int64_t> accumulators_;
  std::vector<TwelveBest> best_;
  PairPointsTable pairPoints_;
};

// Positions of texts in a list, by the text.
std::unordered_map<std::string_view, std::int32_t> PositionsOf(const std::vector<std::string>& texts) {
  std::unordered_map<std::string_view, std::int32_t> positions;
  positions.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) positions.emplace(texts[i], static_cast<std::int32_t>(i));
  return positions;
}

// The games of every ranked day that take part in a round, from one walk
// over the games table.
std::vector<std::vector<DayGame>> CollectGames(GameTable& games, const std::vector<std::string>& days,
                                               const std::vector<RankEntry>& entries, const RankingProgress& progress) {
  std::vector<std::string> numbers;
  numbers.reserve(entries.size());
  for (const RankEntry& entry : entries) numbers.push_back(entry.number);
  const auto dayPositions = PositionsOf(days);
  const auto entryPositions = PositionsOf(numbers);

  std::vector<std::vector<DayGame>> perDay(days.size());
  std::array<char, GameRecord::kRecordSize> record{};
  char deleted = ' ';
  const std::int32_t count = games.RecordCount();
  for (std::int32_t j = 0; j < count; ++j) {
    if (progress && j % kProgressStep == 0) progress(j + 1, count, std::string());
    if (!games.ReadRecord(j, record, deleted) || deleted == kDbfDeletedFlag) continue;
    const auto day = dayPositions.find(SlotView(record.data(), kCompDaySlot, 9));
    if (day == dayPositions.end()) continue;
    // A game whose "RNr" names no round (RoundNumber 0) takes part in none.
    const auto round = static_cast<std::uint8_t>(RoundNumber(SlotView(record.data(), kRoundSlot, 3)));
    if (round == 0) continue;
    const auto entry = entryPositions.find(SlotView(record.data(), kPlayerSlot, 9));
    perDay[static_cast<std::size_t>(day->second)].push_back(
        {entry != entryPositions.end() ? entry->second : -1, TextToInt(SlotView(record.data(), kScoreSlot, 4)), round});
  }
  return perDay;
}

}  // namespace

std::string ResultPointsText(const DayResult& result) { return RealText(result.points / 100.0, 1); }

std::int32_t RankTotal(const RankEntry& entry) {
  const std::size_t counted = std::min(entry.results.size(), Ranking::kCountedDays);
  std::int64_t sum = 0;
  for (std::size_t k = 0; k < counted; ++k) sum += entry.results[k].points;
  return Clamped(sum);
}

Ranking::Ranking(GameTable& games, CompDayTable& compDays, const PlayerTable& players, RankingProgress progress)
    : gamesOpen_(games), compDaysOpen_(compDays), days_(CountedDays(compDays)), entries_(StartingEntries(players)) {
  std::vector<std::vector<DayGame>> perDay = CollectGames(games, days_, entries_, progress);
  DayRanker ranker(entries_);
  for (std::size_t k = 0; k < days_.size(); ++k) {
    const std::string date = compDays.CompDayDate(days_[k]);
    if (progress) progress(static_cast<std::int32_t>(k + 1), static_cast<std::int32_t>(days_.size()), date);
    ranker.RankDay(perDay[k], k, date);
    perDay[k] = {};
  }

  // Results were appended day by day; put them highest first, the later of
  // equal points in front.
  for (RankEntry& entry : entries_) {
    std::reverse(entry.results.begin(), entry.results.end());
    std::stable_sort(entry.results.begin(), entry.results.end(),
                     [](const DayResult& a, const DayResult& b) { return a.points > b.points; });
  }
  byRank_.resize(entries_.size());
  for (std::size_t i = 0; i < byRank_.size(); ++i) byRank_[i] = i;
  std::sort(byRank_.begin(), byRank_.end(), [this](std::size_t a, std::size_t b) {
    return entries_[a].rank != entries_[b].rank ? entries_[a].rank < entries_[b].rank : a > b;
  });
}

std::string Ranking::RankLine(std::size_t i) const {
  if (i >= entries_.size()) return {};
  const RankEntry& entry = entries_[i];
  const std::string total = std::to_string(RankTotal(entry) / 100);
  std::string line = TwoDigits(entry.rank) + ".    " + total;
  if (total.size() < 7) line.append(2 * (7 - total.size()), ' ');
  return line + "\t" + entry.name;
}

std::string Ranking::RankingLine(std::size_t i, std::size_t width) const {
  if (i >= byRank_.size()) return {};
  const RankEntry& entry = EntryByRank(i);
  std::string name = entry.name + " ";
  if (name.size() < width) name.append(width - name.size(), '.');
  return TwoDigits(entry.rank) + ".    " + name + FormatReal(RankTotal(entry) / 100, 6, 0);
}

const RankEntry* Ranking::Named(std::string_view name) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const RankEntry& e) { return e.name == name; });
  return it != entries_.end() ? &*it : nullptr;
}

std::string Ranking::ResultDate(std::string_view name, std::size_t k) const {
  const RankEntry* entry = Named(name);
  return entry != nullptr && k < entry->results.size() ? entry->results[k].DayText() : std::string();
}

std::string Ranking::ResultPoints(std::string_view name, std::size_t k) const {
  const RankEntry* entry = Named(name);
  return ResultPointsText(entry != nullptr && k < entry->results.size() ? entry->results[k] : DayResult{});
}

}  // namespace kelvaro
