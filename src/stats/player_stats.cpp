/*
 * Adds up the counts of many games into the statistics of a player and derives the shown rates
 * from the sums. Each game goes through one adding function, whether one player is collected by
 * searching the table or many in a single pass. Beside the sums, two tallies record how many pins
 * first and second shots felled. Rates are formed only on request and kept as quotients, with a
 * fixed answer for each zero divisor.
 */
#include "stats/player_stats.h"

#include <unordered_map>

#include "records/scoring.h"
#include "stats/game_counts.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

// The pins a shot felled, as the tallies index it; -1 for a shot that is
// not tallied (blank, or a character of no meaning there).
int FirstShotIndex(char first) {
  if (first == '-' || first == '0') return 0;
  if (first >= '1' && first <= '9') return first - '0';
  return first == 'X' ? 10 : -1;
}

// A spare counts the pins that were left: 7 then '/' gives 3, and '-' then '/' gives 10. An X
// gives -1.
int SecondShotIndex(char first, char second) {
  if (second == '-' || second == '0') return 0;
  if (second >= '1' && second <= '9') return second - '0';
  return second == '/' ? 10 - Pins(first) : -1;
}

// The total grows only with a counted shot, so it equals the sum of the eleven entries and their
// percentages add up to 100 before rounding. The index must not exceed 10.
void Tally(std::array<std::int32_t, 11>& counts, std::int32_t& total, int index) {
  if (index < 0) return;
  counts[static_cast<std::size_t>(index)] += 1;
  total += 1;
}

// a * 100 / b for the shown percentages; the product is formed in 64 bits
// so that large leagues cannot overflow it.
Quotient Percent(std::int64_t a, std::int32_t b) { return Quotient{a * 100, b}; }

}  // namespace

void AddGameToStats(PlayerStats& stats, const GameRecord& game) {
  const GameCounts c = CountGame(game);
  stats.games += 1;
  stats.frames += c.frames;
  stats.strikes += c.strikes;
  stats.spares += c.spares;
  stats.shots += c.shots;
  stats.thirdBalls += c.thirdBall;
  stats.gutterballs += c.gutterballs;
  stats.gutterFirst += c.gutterFirst;
  stats.gutterSecond += c.gutterSecond;
  stats.strikeChances += c.strikeChances;
  stats.spareChances += c.spareChances;
  stats.sparePins += c.sparePins;
  stats.firstShotPins += c.firstShotPins;
  stats.framePins += c.framePins;

  stats.points += c.score;
  // The minimum starts at 301, so the first game replaces it even with a score of 300. Both tests
  // run for each game, as one game can be highest and lowest at once.
  if (c.score > stats.maxScore) stats.maxScore = c.score;
  if (c.score < stats.minScore) stats.minScore = c.score;

  // The bonus balls of the tenth frame are not tallied, nor its second
  // ball after a strike.
  for (int i = 1; i <= 10; ++i) Tally(stats.firstShotCounts, stats.firstShotTotal, FirstShotIndex(game.First(i)));
  for (int i = 1; i <= 9; ++i) {
    Tally(stats.secondShotCounts, stats.secondShotTotal, SecondShotIndex(game.First(i), game.Second(i)));
  }
  // After a strike the second ball meets a full rack. Tallying X then 7 would mix it with the
  // shots at pins left standing.
  if (game.First(10) != 'X') {
    Tally(stats.secondShotCounts, stats.secondShotTotal, SecondShotIndex(game.First(10), game.Second(10)));
  }
}

// With 12 games the progress calls are 0, 5, 10 and 12; with 10 games the last value comes twice.
PlayerStats CollectPlayerStats(GameTable& games, std::string_view playerNumber, const StatsProgress& progress) {
  PlayerStats stats;
  if (progress) progress(0);
  const TableOpening opened(games);
  GameRecord game;
  char deleted = ' ';
  for (std::int32_t index = 0; games.FindNext("Player Nr", playerNumber, index); ++index) {
    // A skipped record must not reach the progress test below, or a count such as 5 could be
    // reported again.
    if (!games.ReadGame(index, game, deleted)) continue;
    AddGameToStats(stats, game);
    if (progress && stats.games % 5 == 0) progress(stats.games);
  }
  if (progress) progress(stats.games);
  return stats;
}

std::vector<PlayerStats> CollectPlayersStats(GameTable& games, const std::vector<std::string>& playerNumbers,
                                             const WalkProgress& progress) {
  std::unordered_map<std::string_view, std::size_t> firstOf;
  // emplace keeps the first position of a repeated number: for A, B, A the games of A are summed
  // in slot 0 only. The keys are views into playerNumbers, which must stay unchanged while the map
  // is used.
  for (std::size_t i = 0; i < playerNumbers.size(); ++i) firstOf.emplace(playerNumbers[i], i);
  std::vector<PlayerStats> stats(playerNumbers.size());
  {
    const TableOpening opened(games);
    const auto playerField = games.Layout().FindField("Player Nr");
    const std::int32_t total = games.RecordCount();
    std::string player;
    GameRecord game;
    char deleted = ' ';
    // Without a player field the loop does not run, and every player keeps empty statistics.
    for (std::int32_t index = 0; playerField && index < total; ++index) {
      ReportWalk(progress, index, total);
      // The number first: only the games of these players are decoded.
      if (!games.ReadFieldAt(index, *playerField, player)) continue;
      const auto slot = firstOf.find(player);
      if (slot != firstOf.end() && games.ReadGame(index, game, deleted)) AddGameToStats(stats[slot->second], game);
    }
  }
  // Repeated numbers now get their copy. The first position is never after i, so a slot is
  // complete before it is copied, and a first slot just copies itself.
  for (std::size_t i = 0; i < playerNumbers.size(); ++i) stats[i] = stats[firstOf.at(playerNumbers[i])];
  return stats;
}

Quotient StatRatio(std::int32_t a, std::int32_t b) { return b == 0 ? Quotient{0, 1} : Quotient{a, b}; }

// No chances count as full success: a player who left no spare to try for shows 100, not 0.
Quotient StatPercent(std::int32_t a, std::int32_t b) { return b == 0 ? Quotient{100, 1} : Percent(a, b); }

Quotient AveragePoints(const PlayerStats& s) { return StatRatio(s.points, s.games); }
Quotient StrikeRate(const PlayerStats& s) { return StatPercent(s.strikes, s.strikeChances); }
Quotient SpareRate(const PlayerStats& s) { return StatPercent(s.spares, s.spareChances); }
// A game adds at most one third ball, so this is the share of games that had one.
Quotient HcpRate(const PlayerStats& s) { return StatPercent(s.thirdBalls, s.games); }
// Divided by full racks and not by frames, since the tenth frame can offer up to three of them.
Quotient FirstShotPinsPerChance(const PlayerStats& s) { return StatRatio(s.firstShotPins, s.strikeChances); }
Quotient PinsPerFrame(const PlayerStats& s) { return StatRatio(s.framePins, s.frames); }
// Only made spares enter both sums: 7 / and 9 / give 3 + 1 pins over 2 spares, so 2.
Quotient PinsForSpare(const PlayerStats& s) { return StatRatio(s.sparePins, s.spares); }
Quotient GutterballRate(const PlayerStats& s) { return StatPercent(s.gutterballs, s.strikeChances + s.spareChances); }
Quotient GutterFirstRate(const PlayerStats& s) { return StatPercent(s.gutterFirst, s.strikeChances); }
Quotient GutterSecondRate(const PlayerStats& s) { return StatPercent(s.gutterSecond, s.spareChances); }

std::int16_t ShownMinScore(std::int16_t minScore) { return minScore >= PlayerStats::kNoMinimum ? 0 : minScore; }

// With nothing tallied this gives 0, unlike StatPercent, which would give 100. k is used as an
// index unchecked and must be 0 to 10.
Quotient FirstShotChance(const PlayerStats& s, int k) {
  return s.firstShotTotal == 0 ? Quotient{0, 1} : Percent(s.firstShotCounts[static_cast<std::size_t>(k)], s.firstShotTotal);
}

// For a second shot, k = 10 means a spare made after a first ball that felled nothing.
Quotient SecondShotChance(const PlayerStats& s, int k) {
  return s.secondShotTotal == 0 ? Quotient{0, 1}
                                : Percent(s.secondShotCounts[static_cast<std::size_t>(k)], s.secondShotTotal);
}

}  // namespace kelvaro
