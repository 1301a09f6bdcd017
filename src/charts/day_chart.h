#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/walk_progress.h"
#include "stats/day_summary.h"

namespace kelvaro {

// Each player of one competition day with his or her sums of that day and
// of all earlier days, in the order of the players' first games of the day.
struct DayChartData {
  std::vector<DayPlayerSummary> dayTotals;
  std::vector<DayPlayerSummary> priorTotals;

  std::size_t PageCount() const { return dayTotals.size(); }
};

// dayDate (DD.MM.YYYY) is the day's date: games of days before it count
// as earlier, games of other days on the same date count nowhere. Opens
// the tables for the time of the walk when they are not open.
DayChartData BuildDayChart(GameTable& games, CompDayTable& days, std::string_view dayNumber,
                           std::string_view dayDate, const WalkProgress& progress = {});

// The page after Page Up (-1) or Page Down (+1), wrapping around; 0 when
// there are no pages.
std::size_t TurnPage(std::size_t page, int direction, std::size_t pageCount);

// A position in pixels of the window.
struct PixelPoint {
  int x = 0, y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// A pair of horizontal bars, one pixel per point: the earlier days' value
// (maroon) over this day's (blue), from x 60.
struct ScoreBars {
  int y = 0;
  double prior = 0.0, day = 0.0;
  int decimals = 0;  // 0 when both values are whole
  // The earlier days have no minimum (301): no bar, the text "0".
  bool priorMissing = false;
  // The line at the bars' start, drawn for a missing or 0 earlier value.
  bool priorBaseLine = false;
  int priorLength = 0, dayLength = 0;
  std::string priorText, dayText;
};

// How much of its circle a rate's slice covers.
enum class SliceCover { None, Part, Whole };

// Strike and spare rates, each a slice of its own circle from 12 o'clock
// counter-clockwise, the rest gray: the strikes blue on the outer ring, the
// spares bright green on the inner disc. Each slice shows its own rate of
// the full circle, whatever the other one's (they are rates of different
// counts and may add up to more than the whole); the strike rate is written
// above the pie, the spare rate below it.
struct RatePie {
  PixelPoint centre;
  double strikeAngle = 0.0, spareAngle = 0.0;  // radians
  SliceCover strikeCover = SliceCover::None, spareCover = SliceCover::None;
  PixelPoint strikeEnd;  // on the outer circle, where the strike slice ends
  PixelPoint spareEnd;   // on the inner circle
  std::string strikeText, spareText;
  PixelPoint strikeTextAt, spareTextAt;
};

// A pair of vertical bars, 25 pixels per pin, standing on y 390.
struct PinBars {
  int x = 0;
  double prior = 0.0, day = 0.0;
  int priorHeight = 0, dayHeight = 0;
  std::string priorText, dayText;
};

// What one page of the day chart draws.
struct DayChartPage {
  std::string pageText;   // "Page 02/05"
  std::string titleText;  // "Statistics for " and the player's name
  std::array<ScoreBars, 3> scores;  // maximum, average, minimum
  // Each pie only when its sums hold a spare chance.
  std::optional<RatePie> priorPie, dayPie;
  PinBars firstShotPins, framePins;
};

inline constexpr int kScoreBarsX = 60;
inline constexpr int kPieRadius = 50;
inline constexpr int kSparePieRadius = 30;
inline constexpr int kPinBarsBottom = 390;

DayChartPage LayOutDayChartPage(const DayChartData& data, std::size_t page, const PlayerTable& players);

ScoreBars MakeScoreBars(int y, double prior, double day);
RatePie MakeRatePie(PixelPoint centre, const DayPlayerSummary& summary);
PinBars MakePinBars(int x, double prior, double day);

}  // namespace kelvaro
