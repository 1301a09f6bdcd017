#include "stats/player_stats_view.h"

#include "records/conventions.h"

namespace kelvaro {
namespace {

std::string Ratio(Quotient r) { return RealText(r, 2); }
std::string Rate(Quotient r) { return PercentText(r, 2); }

// A chance of a player without games reads "0 %"; one whose shots were
// never tallied (a second shot of a player who only threw strikes) reads
// 0.00 like every ratio over nothing.
std::string Chance(const PlayerStats& s, Quotient chance) {
  return s.games == 0 ? PercentText(0, 0) : RealText(chance, 2);
}

}  // namespace

std::vector<StatsRow> PlayerStatsRows(const PlayerStats& s) {
  std::vector<StatsRow> rows = {
      {"Games", GroupedNumber(s.games), "", 381, 0},
      {"Shots", GroupedNumber(s.shots), "", 384, 0},
      {"Max Points", GroupedNumber(s.maxScore), "", 382, 0},
      {"Avg Points", Ratio(AveragePoints(s)), "", 383, 0},
      {"Min Points", GroupedNumber(ShownMinScore(s.minScore)), "", 380, 0},
      {"1st Shot Pins", Ratio(FirstShotPinsPerChance(s)), "", 390, 0},
      {"Pins per Frame", Ratio(PinsPerFrame(s)), "", 391, 0},
      {"Gutterballs", GroupedNumber(s.gutterballs), Rate(GutterballRate(s)), 396, 422},
      {"with 1st Shot", GroupedNumber(s.gutterFirst), Rate(GutterFirstRate(s)), 392, 423},
      {"with 2nd Shot", GroupedNumber(s.gutterSecond), Rate(GutterSecondRate(s)), 393, 424},
      {"Strikes", GroupedNumber(s.strikes), Rate(StrikeRate(s)), 385, 386},
      {"Spares", GroupedNumber(s.spares), Rate(SpareRate(s)), 387, 388},
      {"HCP 's", GroupedNumber(s.thirdBalls), Rate(HcpRate(s)), 394, 395},
      {"Pins for Spare", Ratio(PinsForSpare(s)), "", 389, 0},
  };
  for (int k = 0; k <= 10; ++k) {
    rows.push_back({std::to_string(k), Chance(s, FirstShotChance(s, k)), Chance(s, SecondShotChance(s, k)), 400 + k,
                    411 + k});
  }
  return rows;
}

}  // namespace kelvaro
