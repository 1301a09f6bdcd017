/*
 * Computes the competition-day chart in two stages. BuildDayChart reads the tables once and sums
 * up each player's games of the day and of earlier days; LayOutDayChartPage then turns one
 * player's two sums into bar lengths, pie angles, positions and texts, without drawing. The two
 * lists of sums run in parallel, so a page number is the index of the same player in both.
 */
#include "charts/day_chart.h"

#include <cmath>
#include <map>

#include "charts/round_half_even.h"
#include "records/conventions.h"
#include "stats/day_dates.h"
#include "stats/player_stats.h"
#include "storage/dbf_format.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

// The full circle as the chart has always measured it.
constexpr double kFullCircle = 6.2831852;

bool IsWhole(double value) { return std::floor(value) == value; }

PixelPoint OnCircle(PixelPoint centre, double angle, double dx, double dy) {
  // Angle 0 is the point dy above the centre, and growing angles turn anticlockwise: a quarter
  // turn lies dx to the left.
  return {centre.x - RoundHalfEven(dx * std::sin(angle)), centre.y - RoundHalfEven(dy * std::cos(angle))};
}

}  // namespace

DayChartData BuildDayChart(GameTable& games, CompDayTable& days, std::string_view dayNumber,
                           std::string_view dayDate, const WalkProgress& progress) {
  DayChartData data;
  const TableOpening gamesOpened(games);
  const TableOpening daysOpened(days);
  GameRecord game;
  char deleted = ' ';
  // The search continues from index, so the step past each hit is needed to keep the same game
  // from being found again.
  for (std::int32_t index = 0; games.FindNext("CDay Nr", dayNumber, index); ++index) {
    if (!games.ReadGame(index, game, deleted)) continue;
    // The summary is looked up afresh for each game, because push_back may move the elements and
    // leave an older pointer dangling. New players are appended, so the pages follow the order in
    // which players first turn up among the day's games.
    DayPlayerSummary* summary = FindSummary(data.dayTotals, game.PlayerNumber());
    if (summary == nullptr) {
      data.dayTotals.push_back(DayPlayerSummary{.playerNumber = game.PlayerNumber()});
      summary = &data.dayTotals.back();
    }
    AddGameToDaySummary(*summary, game);
  }

  // Each player's earlier games; the player is looked at before the date,
  // so that only the day's players' games cost a date lookup.
  std::map<std::string, std::size_t, std::less<>> priorOf;
  for (const DayPlayerSummary& summary : data.dayTotals) {
    // The size before push_back is the index the new element gets. Every player of the day gets an
    // entry, even without earlier games, which keeps the two lists parallel.
    priorOf[summary.playerNumber] = data.priorTotals.size();
    data.priorTotals.push_back(DayPlayerSummary{.playerNumber = summary.playerNumber});
  }
  DayDates dates(days);
  // A day without games leaves priorOf empty, and the walk over the whole game table is skipped.
  for (std::int32_t index = 0; !priorOf.empty() && index < games.RecordCount(); ++index) {
    ReportWalk(progress, index, games.RecordCount());
    if (!games.ReadGame(index, game, deleted) || deleted == kDbfDeletedFlag) continue;
    const auto it = priorOf.find(game.PlayerNumber());
    // Only -1, a date before dayDate, lets a game in, so the day's own games are not counted as
    // earlier ones.
    if (it == priorOf.end() || CompareDates(dates.DateOf(game.CompDayNumber()), dayDate) != -1) continue;
    AddGameToDaySummary(data.priorTotals[it->second], game);
  }
  return data;
}

std::size_t TurnPage(std::size_t page, int direction, std::size_t pageCount) {
  // Returning here keeps pageCount - 1 from wrapping around below.
  if (pageCount == 0) return 0;
  // Turning wraps at both ends: of three pages, 0 goes back to 2 and 2 goes on to 0. A direction
  // of 0 counts as forwards.
  if (direction < 0) return page == 0 ? pageCount - 1 : page - 1;
  return page + 1 >= pageCount ? 0 : page + 1;
}

ScoreBars MakeScoreBars(int y, double prior, double day) {
  ScoreBars bars;
  bars.y = y;
  bars.prior = prior;
  bars.day = day;
  // Both texts get the same number of decimals: 180 beside 175.5 is written as 180.00 and 175.50,
  // while 180 beside 175 stays without any.
  bars.decimals = IsWhole(prior) && IsWhole(day) ? 0 : 2;
  // kNoMinimum marks a minimum that no game has set; it must be caught here, or it would be drawn
  // and written as a score.
  bars.priorMissing = prior == DayPlayerSummary::kNoMinimum;
  bars.priorBaseLine = bars.priorMissing || prior == 0.0;
  // Bars are one pixel long for each pin, with halves going to the even number: 180.5 gives 180
  // and 181.5 gives 182.
  bars.priorLength = bars.priorMissing ? 0 : RoundHalfEven(prior);
  bars.priorText = bars.priorMissing ? "0" : RealText(prior, bars.decimals);
  bars.dayLength = RoundHalfEven(day);
  bars.dayText = RealText(day, bars.decimals);
  return bars;
}

// A slice whose end rounds onto its start would be drawn as the whole
// circle; below half a turn it is too thin to show at all.
SliceCover CoverOf(double angle, PixelPoint start, PixelPoint end) {
  if (angle <= 0.0) return SliceCover::None;
  if (angle >= kFullCircle) return SliceCover::Whole;
  // This also catches a full circle whose angle came out a trace under kFullCircle through
  // floating-point rounding.
  if (end == start) return angle < kFullCircle / 2 ? SliceCover::None : SliceCover::Whole;
  return SliceCover::Part;
}

RatePie MakeRatePie(PixelPoint centre, const DayPlayerSummary& s) {
  RatePie pie;
  pie.centre = centre;
  // 5 strikes in 20 chances give 5 * 6.2831852 / 20 = 1.5707963, a quarter turn. Without chances
  // the angle is 0, which avoids a division by zero.
  pie.strikeAngle = s.strikeChances == 0 ? 0.0 : s.strikes * kFullCircle / s.strikeChances;
  pie.spareAngle = s.spareChances == 0 ? 0.0 : s.spares * kFullCircle / s.spareChances;
  pie.strikeEnd = OnCircle(centre, pie.strikeAngle, kPieRadius, kPieRadius);
  pie.spareEnd = OnCircle(centre, pie.spareAngle, kSparePieRadius, kSparePieRadius);
  // The start point must be what OnCircle gives for angle 0 with the same radius, or CoverOf could
  // not tell that the two ends coincide.
  pie.strikeCover = CoverOf(pie.strikeAngle, {centre.x, centre.y - kPieRadius}, pie.strikeEnd);
  pie.spareCover = CoverOf(pie.spareAngle, {centre.x, centre.y - kSparePieRadius}, pie.spareEnd);
  // The product is formed in 64 bits, and the undivided pair goes to RealText, so no rounded
  // percentage is passed on.
  pie.strikeText = RealText(Quotient{std::int64_t{s.strikes} * 100, s.strikeChances}, 2);
  pie.spareText = RealText(Quotient{std::int64_t{s.spares} * 100, s.spareChances}, 2);
  pie.strikeTextAt = {centre.x, centre.y - kPieRadius - 3};
  pie.spareTextAt = {centre.x, centre.y + kPieRadius + 16};
  return pie;
}

PinBars MakePinBars(int x, double prior, double day) {
  // 25 pixels stand for one pin: an average of 7.5 gives 187.5, drawn as 188.
  return {x, prior, day, RoundHalfEven(25 * prior), RoundHalfEven(25 * day), RealText(prior, 2), RealText(day, 2)};
}

DayChartPage LayOutDayChartPage(const DayChartData& data, std::size_t page, const PlayerTable& players) {
  // The page is not checked here: it must be a valid index into both lists, so data without
  // players has no page to lay out.
  const DayPlayerSummary& p = data.priorTotals[page];
  const DayPlayerSummary& d = data.dayTotals[page];
  DayChartPage chart;
  // Pages are counted from 0 inside and from 1 in the text.
  chart.pageText = "Page " + TwoDigits(static_cast<int>(page + 1)) + "/" + TwoDigits(static_cast<int>(data.PageCount()));
  chart.titleText = "Statistics for " + players.PlayerDisplayName(d.playerNumber);
  chart.scores = {MakeScoreBars(80, p.maxScore, d.maxScore), MakeScoreBars(130, p.average, d.average),
                  MakeScoreBars(180, p.minScore, d.minScore)};
  // The spare chances decide about the whole pie, its strike part included; an unset pie means
  // there is nothing to draw on that side.
  if (p.spareChances > 0) chart.priorPie = MakeRatePie({120, 345}, p);
  if (d.spareChances > 0) chart.dayPie = MakeRatePie({320, 345}, d);
  // Without earlier games the first-shot bars move 10 pixels to the left.
  chart.firstShotPins = p.strikeChances > 0
                            ? MakePinBars(470, StatRatio(p.firstShotPins, p.strikeChances),
                                          StatRatio(d.firstShotPins, d.strikeChances))
                            : MakePinBars(460, 0.0, StatRatio(d.firstShotPins, d.strikeChances));
  chart.framePins = MakePinBars(540, StatRatio(p.framePins, p.frames), StatRatio(d.framePins, d.frames));
  return chart;
}

}  // namespace kelvaro
