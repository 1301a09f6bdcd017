/*
 * Turns a player's points into pixel positions inside a fixed box, and a click's x back into the
 * index of a point. The vertical scale is chosen first, from the highest score, because the tick
 * labels and the curves all depend on it.
 */
#include "charts/development_chart.h"

#include <algorithm>

#include "charts/round_half_even.h"
#include "records/conventions.h"

namespace kelvaro {

// Window y grows downwards, so the value is subtracted from the bottom: with maxv 200, 0 lies at y
// 300 and 150 at y 150.
int ValueY(double value, int maxv) {
  using C = DevelopmentChart;
  return RoundHalfEven(C::kTop + C::kHeight - value * C::kHeight / maxv);
}

std::optional<DevelopmentChart> LayOutDevelopmentChart(const DevelopmentData& data) {
  const std::size_t n = data.Count();
  // One point alone would make the division by n - 1 below a division by zero.
  if (n < 2) return std::nullopt;
  DevelopmentChart chart;
  int highest = 0;
  for (const DevelopmentPoint& point : data.Points()) highest = std::max<int>(highest, point.stats.maxScore);
  // The integer division puts maxv strictly above the highest score: 199 gives 200, but 200 gives
  // 220. It is at least 20, so ValueY never divides by zero here.
  chart.maxv = (highest / 20 + 1) * 20;
  for (int k = 1; k <= 4; ++k) {
    // maxv is a multiple of 20, so the quarter is exact: 220 gives 220, 165, 110 and 55.
    chart.axisValues[k - 1] = (5 - k) * (chart.maxv / 4);
    chart.axisTexts[k - 1] = GroupedNumber(chart.axisValues[k - 1]);
  }
  chart.step = static_cast<double>(DevelopmentChart::kWidth) / static_cast<double>(n - 1);
  chart.pointStep = RoundHalfEven(chart.step);
  for (std::size_t i = 0; i < n; ++i) {
    // Multiplying the unrounded step keeps rounding errors from adding up: with 8 points the last
    // lies at 40 + 540 = 580, while seven steps of 77 would end at 579.
    chart.points.push_back({DevelopmentChart::kLeft + RoundHalfEven(static_cast<double>(i) * chart.step),
                            ValueY(data.Maximum(i), chart.maxv), ValueY(data.Minimum(i), chart.maxv),
                            ValueY(data.Average(i), chart.maxv), ValueY(data.UpToDateAverage(i), chart.maxv),
                            data.Label(i)});
  }
  return chart;
}

int CurveY(const DevelopmentChart::Point& point, DevelopmentCurve curve) {
  switch (curve) {
    case DevelopmentCurve::Maximum: return point.maximum;
    case DevelopmentCurve::Minimum: return point.minimum;
    case DevelopmentCurve::Average: return point.average;
    case DevelopmentCurve::UpToDateAverage: break;
  }
  return point.upToDateAverage;
}

std::optional<std::size_t> PointAtClick(int x, int pointStep, std::size_t pointCount) {
  if (pointStep <= 0) return std::nullopt;
  const double offset = x - DevelopmentChart::kLeft - pointStep / 2.0;
  const int index = RoundHalfEven(offset / pointStep) + 1;
  // With 10 points 60 pixels apart, a click at x 630 gives index 10, past the last point, and so
  // no result.
  if (index < 0 || static_cast<std::size_t>(index) >= pointCount) return std::nullopt;
  return static_cast<std::size_t>(index);
}

}  // namespace kelvaro
