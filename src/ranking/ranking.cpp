#include "ranking/ranking.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "ranking/best_days.h"
#include "ranking/rank_order.h"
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

// A game of a ranked day: what the pair points need of it.
struct DayGame {
  std::int32_t entry;  // index of its player's entry, or -1 when no player has its number
  std::int16_t score;
  std::uint8_t round;
};

// The ranked days: the numbers of the active competition days dated after
// the same day one year ago (future days included), in text order, each
// once, and the date of each as CompDayDate gives it (that of the first
// active record with the number), from one walk over the table.
struct CountedDays {
  std::vector<std::string> numbers;
  std::vector<std::string> dates;
};

CountedDays CountDays(CompDayTable& compDays) {
  const std::string limit = YearBefore(TodayText());
  CountedDays counted;
  std::unordered_map<std::string, std::string> firstDates;
  CompDayItem item;
  char deleted = ' ';
  for (std::int32_t index = 0; index < compDays.RecordCount(); ++index) {
    if (!compDays.ReadRecord(index, item.bytes, deleted) || deleted == kDbfDeletedFlag) continue;
    const std::string date = StoredToDate(SlotView(item.bytes.data(), CompDayItem::kDate, 9));
    firstDates.emplace(item.Number(), date);
    if (CompareDates(date, limit) == 1) counted.numbers.push_back(item.Number());
  }
  std::sort(counted.numbers.begin(), counted.numbers.end());
  counted.numbers.erase(std::unique(counted.numbers.begin(), counted.numbers.end()), counted.numbers.end());
  for (const std::string& number : counted.numbers) counted.dates.push_back(firstDates[number]);
  return counted;
}

// Every player's rank before the first ranked day: a third of the number
// of players.
std::int32_t StartingRank(const PlayerTable& players) { return static_cast<std::int32_t>(players.Count() / 3); }

// One entry per player, in the player list's (number) order.
std::vector<RankEntry> StartingEntries(const PlayerTable& players) {
  std::vector<RankEntry> entries;
  entries.reserve(players.Count());
  const std::int32_t rank = StartingRank(players);
  for (const PlayerEntry& player : players.Entries()) entries.push_back({player.number, player.DisplayName(), {}, rank});
  return entries;
}

// Works through the ranked days one after the other. A day changes the
// results of its players alone (and of the rare players holding a negative
// result): the days without points of the others are added to their best
// days when they play again, or at the end.
class DayRanker {
 public:
  DayRanker(std::size_t players, std::int32_t startingRank)
      : startingRank_(startingRank),
        accumulators_(players, 0),
        playedOn_(players, -1),
        holdsNegative_(players, false),
        best_(players),
        totals_(players, 0),
        order_(players) {}

  void RankDay(std::vector<DayGame>& games) {
    AddRounds(games);
    changed_.clear();
    for (const std::int32_t entry : played_) {
      const std::int32_t points = ClampedPoints(accumulators_[entry]);
      accumulators_[entry] = 0;
      if (points == 0) continue;
      best_[entry].Add(day_, points);
      changed_.push_back(entry);
      if (best_[entry].HoldsNegative() && !holdsNegative_[entry]) {
        holdsNegative_[entry] = true;
        negative_.push_back(entry);
      }
    }
    for (const std::int32_t entry : negative_) {
      best_[entry].AddZeroDaysBefore(day_ + 1);
      changed_.push_back(entry);
    }
    std::erase_if(negative_, [this](std::int32_t entry) {
      return !(holdsNegative_[entry] = best_[entry].HoldsNegative());
    });
    Rerank();
    ++day_;
  }

  // After the last day: the entries' twelve best results and final ranks.
  const BestDays& Finished(std::int32_t entry) {
    best_[entry].AddZeroDaysBefore(day_);
    return best_[entry];
  }
  std::int32_t Rank(std::int32_t entry) const { return day_ > 0 ? order_.RankOf(totals_[entry]) : startingRank_; }

 private:
  // The rank that beating a player of this entry stands for. A rank below 1
  // (the starting rank with fewer than three players) and a game of no
  // player count as rank 1.
  std::int32_t Divisor(std::int32_t entry) const {
    const std::int32_t rank = entry >= 0 ? Rank(entry) : 1;
    return rank >= 1 ? rank : 1;
  }

  void AddRounds(std::vector<DayGame>& games) {
    played_.clear();
    std::sort(games.begin(), games.end(), [](const DayGame& a, const DayGame& b) { return a.round < b.round; });
    std::vector<RoundGame> round;
    for (std::size_t first = 0; first < games.size();) {
      std::size_t end = first;
      round.clear();
      for (; end < games.size() && games[end].round == games[first].round; ++end)
        round.push_back({games[end].score, Divisor(games[end].entry)});
      const std::vector<std::int64_t> points = RoundPoints(round, pairPoints_);
      for (std::size_t g = first; g < end; ++g) {
        const std::int32_t entry = games[g].entry;
        if (entry < 0) continue;
        accumulators_[entry] += points[g - first];
        if (playedOn_[entry] != day_) played_.push_back(entry);
        playedOn_[entry] = day_;
      }
      first = end;
    }
  }

  // Rank = 1 + the number of entries with a greater total: only the totals
  // of the day's changed entries move.
  void Rerank() {
    changes_.clear();
    for (const std::int32_t entry : changed_) {
      const std::int32_t total = best_[entry].Total();
      if (total != totals_[entry]) changes_.emplace_back(totals_[entry], total);
      totals_[entry] = total;
    }
    order_.Replace(changes_);
  }

  std::int32_t startingRank_;
  std::int32_t day_ = 0;  // position of the day being ranked
  std::vector<std::int64_t> accumulators_;
  std::vector<std::int32_t> playedOn_;  // the last day with a game of the entry
  std::vector<bool> holdsNegative_;
  std::vector<BestDays> best_;
  std::vector<std::int32_t> totals_;  // as order_ holds them
  RankOrder order_;
  PairPointsTable pairPoints_;
  std::vector<std::int32_t> played_, changed_, negative_;
  std::vector<std::pair<std::int32_t, std::int32_t>> changes_;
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
  // Most games lie outside the ranked days: of those only the day number
  // is read.
  const std::optional<std::size_t> dayField = games.Layout().FindField("CDay Nr");
  std::string dayNumber;
  std::array<char, GameRecord::kRecordSize> record{};
  char deleted = ' ';
  const std::int32_t count = games.RecordCount();
  for (std::int32_t j = 0; j < count; ++j) {
    if (progress && j % kProgressStep == 0) progress(j + 1, count, std::string());
    if (dayField && (!games.ReadFieldAt(j, *dayField, dayNumber) || !dayPositions.contains(dayNumber))) continue;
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

std::string ResultPointsText(const DayResult& result) { return RealText(Quotient{result.points, 100}, 1); }

std::int32_t RankTotal(const RankEntry& entry) {
  const std::size_t counted = std::min(entry.results.size(), Ranking::kCountedDays);
  std::int64_t sum = 0;
  for (std::size_t k = 0; k < counted; ++k) sum += entry.results[k].points;
  return ClampedPoints(sum);
}

Ranking::Ranking(GameTable& games, CompDayTable& compDays, const PlayerTable& players, RankingProgress progress)
    : gamesOpen_(games), compDaysOpen_(compDays), entries_(StartingEntries(players)) {
  CountedDays counted = CountDays(compDays);
  days_ = std::move(counted.numbers);
  std::vector<std::vector<DayGame>> perDay = CollectGames(games, days_, entries_, progress);
  DayRanker ranker(entries_.size(), StartingRank(players));
  std::vector<decltype(DayResult::date)> dayDates(days_.size());
  for (std::size_t k = 0; k < days_.size(); ++k) {
    const std::string& date = counted.dates[k];
    if (progress) progress(static_cast<std::int32_t>(k + 1), static_cast<std::int32_t>(days_.size()), date);
    std::copy_n(date.begin(), std::min(date.size(), dayDates[k].size() - 1), dayDates[k].begin());
    ranker.RankDay(perDay[k]);
    perDay[k] = {};
  }

  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const auto entry = static_cast<std::int32_t>(i);
    for (const BestDays::Result& result : ranker.Finished(entry).Results())
      entries_[i].results.push_back(
          {result.points, dayDates[static_cast<std::size_t>(result.day)], static_cast<std::uint32_t>(result.day)});
    entries_[i].rank = ranker.Rank(entry);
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
  const std::string total = std::to_string(RankPoints(entry));
  std::string line = TwoDigits(entry.rank) + ".    " + total;
  if (total.size() < 7) line.append(2 * (7 - total.size()), ' ');
  return line + "\t" + entry.name;
}

std::string Ranking::RankingLine(std::size_t i, std::size_t width) const {
  if (i >= byRank_.size()) return {};
  const RankEntry& entry = EntryByRank(i);
  std::string name = entry.name.substr(0, width > 0 ? width - 1 : 0) + " ";
  if (name.size() < width) name.append(width - name.size(), '.');
  return TwoDigits(entry.rank) + ".    " + name + FormatReal(RankPoints(entry), 6, 0);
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
