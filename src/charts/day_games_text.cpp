/*
 * Puts a day's games into words from two sources: the game records give the counts of games and
 * rounds, the ready-made summaries give the players' lines. The players keep the order of the
 * summaries; nothing is sorted here.
 */
#include "charts/day_games_text.h"

#include <set>

#include "records/conventions.h"
#include "records/rounds.h"

namespace kelvaro {
namespace {

// Only exactly 1 takes the singular, so a player without strikes gets "0 strikes".
std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string DescribeDayGames(const DayGames& day, const PlayerTable& players) {
  if (day.games.Empty()) return "No games on this day.";
  // " 1" and "1" are one round (CompareRounds).
  const auto earlier = [](const std::string& a, const std::string& b) { return CompareRounds(a, b) < 0; };
  // The set's size is the number of rounds, since equal rounds collapse into one entry.
  std::set<std::string, decltype(earlier)> rounds(earlier);
  for (const GameRecord& game : day.games) rounds.insert(game.Round());
  std::string text = Counted(day.games.Count(), "game", "games") + " in " + Counted(rounds.size(), "round", "rounds") +
                     ". Players by average:";
  for (const DayPlayerSummary& summary : day.summaries) {
    // The line break comes before each player, so the text doesn't end with one.
    text += "\n" + players.PlayerDisplayName(summary.playerNumber) + ": " + Counted(summary.games, "game", "games") +
            ", " + GroupedNumber(summary.points) + " pins, average " + RealText(DayAverage(summary), 2) +
            ", best game " + std::to_string(summary.maxScore) + ", worst game " + std::to_string(summary.minScore) +
            ", " + Counted(summary.strikes, "strike", "strikes") + ", " + Counted(summary.spares, "spare", "spares") +
            ".";
  }
  return text;
}

}  // namespace kelvaro
