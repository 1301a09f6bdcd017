/*
 * Checks the geometry of the development chart as plain numbers, without drawing.
 * LayOutDevelopmentChart turns DevelopmentData into axis texts and pixel positions, with maxv as
 * the vertical scale. ValueY maps a score to a y between 300 for zero and 100 for maxv.
 * PointAtClick goes the other way along x, using the pointStep the layout produced.
 */
#include <gtest/gtest.h>

#include "charts/development_chart.h"

namespace kelvaro {
namespace {

// Every point has two games, one at the given maximum and one at 100, so its average is (maximum +
// 100) / 2, for example 140 for 180. The dates are 01.01.1980, 02.01.1981 and so on; i % 9 keeps
// the day to one digit after the "0".
DevelopmentData DataWithScores(const std::vector<int>& maxima) {
  std::vector<DevelopmentPoint> points;
  for (std::size_t i = 0; i < maxima.size(); ++i) {
    DevelopmentPoint point{"0" + std::to_string(1 + i % 9) + ".01." + std::to_string(1980 + i), {}};
    point.stats.games = 2;
    point.stats.points = maxima[i] + 100;
    point.stats.maxScore = static_cast<std::int16_t>(maxima[i]);
    point.stats.minScore = 100;
    points.push_back(point);
  }
  return DevelopmentData("p", std::move(points));
}

TEST(LayOutDevelopmentChart, FewerThanTwoPointsDrawNothing) {
  EXPECT_FALSE(LayOutDevelopmentChart(DataWithScores({})));
  EXPECT_FALSE(LayOutDevelopmentChart(DataWithScores({180})));
  EXPECT_TRUE(LayOutDevelopmentChart(DataWithScores({180, 190})));
}

TEST(LayOutDevelopmentChart, MaxvIsTheNextMultipleOfTwentyAboveTheHighestScore) {
  struct Case {
    int highest, maxv;
    std::array<std::string, 4> texts;
  };
  for (const Case& c : std::vector<Case>{{187, 200, {"200", "150", "100", "50"}},
                                         {200, 220, {"220", "165", "110", "55"}},
                                         {300, 320, {"320", "240", "160", "80"}},
                                         {0, 20, {"20", "15", "10", "5"}}}) {
    // The second point scores 0, so maxv has to come from the highest point. A score already on a
    // multiple goes one further: 200 gives 220. The axis texts are maxv and its three lower
    // quarters.
    const auto chart = LayOutDevelopmentChart(DataWithScores({c.highest, 0}));
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->maxv, c.maxv) << c.highest;
    EXPECT_EQ(chart->axisTexts, c.texts) << c.highest;
  }
}

TEST(LayOutDevelopmentChart, XPositionsRoundHalfToEven) {
  // Nine points: 67.5 pixels apart.
  const auto chart = LayOutDevelopmentChart(DataWithScores(std::vector<int>(9, 150)));
  ASSERT_TRUE(chart);
  EXPECT_DOUBLE_EQ(chart->step, 67.5);
  EXPECT_EQ(chart->pointStep, 68);
  std::vector<int> xs;
  for (const auto& point : chart->points) xs.push_back(point.x);
  // Positions are 40 + i * 67.5: 107.5 becomes 108 and 242.5 becomes 242. They are rounded from
  // the exact step, as adding the rounded 68 would drift.
  EXPECT_EQ(xs, (std::vector<int>{40, 108, 175, 242, 310, 378, 445, 512, 580}));
  EXPECT_EQ(chart->points[1].label, "02.01.81");
}

TEST(LayOutDevelopmentChart, CurvesAreScaledToMaxv) {
  // maxv 200: one pixel per point above the axis at y 300.
  auto chart = LayOutDevelopmentChart(DataWithScores({180, 150}));
  ASSERT_TRUE(chart);
  // In order: x, then the y of maximum, minimum, average and up-to-date average. 180 gives 300 -
  // 180 = 120, and the average 140 gives 160.
  EXPECT_EQ(chart->points[0], (DevelopmentChart::Point{40, 120, 200, 160, 160, "01.01.80"}));
  EXPECT_EQ(chart->points[1].upToDateAverage, 168) << "300 - (280 + 250) / 4 = 167.5 goes to the even 168";
  // maxv 300: 200 pixels for 300 points.
  chart = LayOutDevelopmentChart(DataWithScores({290, 150}));
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->maxv, 300);
  EXPECT_EQ(chart->points[0].maximum, 300 - 193) << "290 * 2 / 3 = 193.3";
  EXPECT_EQ(chart->points[0].minimum, 300 - 67);
}

TEST(ValueY, HalfPixelsGoToTheEvenNeighbour) {
  EXPECT_EQ(ValueY(132.5, 200), 168);
  EXPECT_EQ(ValueY(133.5, 200), 166);
  EXPECT_EQ(ValueY(0, 200), 300);
  EXPECT_EQ(ValueY(200, 200), 100);
}

TEST(PointAtClick, PicksThePointAtOrRightOfTheClick) {
  // Eleven points: pointStep 54.
  const auto chart = LayOutDevelopmentChart(DataWithScores(std::vector<int>(11, 150)));
  ASSERT_TRUE(chart);
  ASSERT_EQ(chart->pointStep, 54);
  constexpr int left = DevelopmentChart::kLeft;
  struct Case {
    int x;
    std::optional<std::size_t> point;
  };
  // The index is one more than the whole steps between left and the click: 539 holds nine steps of
  // 54 and gives 10, while 540 holds ten and would give 11, past the last point.
  for (const Case& c : std::vector<Case>{{left + 100, 2},
                                         {left + 10, 1},
                                         {left, 1},
                                         {left - 1, 0},
                                         {left - 53, 0},
                                         {left - 54, std::nullopt},
                                         {left + 539, 10},
                                         {left + 540, std::nullopt}}) {
    EXPECT_EQ(PointAtClick(c.x, chart->pointStep, 11), c.point) << c.x - left;
  }
  // A step of 0 must yield no point instead of a division by zero.
  EXPECT_EQ(PointAtClick(left + 100, 0, 11), std::nullopt) << "before the first paint";
}

}  // namespace
}  // namespace kelvaro
