/*
 * Turns a PlayerStats into the ordered rows that the dialog writes into its fields. Figures are
 * taken from the statistics or derived from them, made into text here and paired with the number
 * of the control that shows them, so a caller only has to walk the rows. A fixed set comes first;
 * a loop then adds the chances, one row per pin count.
 */
#include "stats/player_stats_view.h"

#include "records/conventions.h"
#include "stats/player_stats_dialog_controls.h"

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
  using namespace player_stats_dialog;
  // An empty second text goes together with a second number of 0, which tells ShowStats to leave
  // the second field alone; a row with a rate needs both.
  std::vector<StatsRow> rows = {
      {"Games", GroupedNumber(s.games), "", kGames, 0},
      {"Shots", GroupedNumber(s.shots), "", kShots, 0},
      {"Max Points", GroupedNumber(s.maxScore), "", kMaxPoints, 0},
      {"Avg Points", Ratio(AveragePoints(s)), "", kAvgPoints, 0},
      {"Min Points", GroupedNumber(ShownMinScore(s.minScore)), "", kMinPoints, 0},
      {"1st Shot Pins", Ratio(FirstShotPinsPerChance(s)), "", kFirstShotPins, 0},
      {"Pins per Frame", Ratio(PinsPerFrame(s)), "", kPinsPerFrame, 0},
      {"Gutterballs", GroupedNumber(s.gutterballs), Rate(GutterballRate(s)), kGutterballs, kGutterballRate},
      {"with 1st Shot", GroupedNumber(s.gutterFirst), Rate(GutterFirstRate(s)), kGutterFirst, kGutterFirstRate},
      {"with 2nd Shot", GroupedNumber(s.gutterSecond), Rate(GutterSecondRate(s)), kGutterSecond, kGutterSecondRate},
      {"Strikes", GroupedNumber(s.strikes), Rate(StrikeRate(s)), kStrikes, kStrikeRate},
      {"Spares", GroupedNumber(s.spares), Rate(SpareRate(s)), kSpares, kSpareRate},
      {"HCP 's", GroupedNumber(s.thirdBalls), Rate(HcpRate(s)), kHcps, kHcpRate},
      {"Pins for Spare", Ratio(PinsForSpare(s)), "", kPinsForSpare, 0},
  };
  for (int pins = 0; pins < kChanceFields; ++pins) {
    // Both columns have consecutive control numbers, so the pin count serves as the offset: 3 pins
    // go to kFirstShotChances + 3 and kSecondShotChances + 3.
    rows.push_back({std::to_string(pins), Chance(s, FirstShotChance(s, pins)), Chance(s, SecondShotChance(s, pins)),
                    kFirstShotChances + pins, kSecondShotChances + pins});
  }
  return rows;
}

}  // namespace kelvaro
