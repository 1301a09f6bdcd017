#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "charts/development_data.h"

namespace kelvaro {

// Where everything of a development chart goes, in pixels of the window:
// the box's top-left corner at (kLeft, kTop), kWidth by kHeight.
struct DevelopmentChart {
  static constexpr int kLeft = 40;  // the x of the y axis
  static constexpr int kTop = 100;
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 200;
  static constexpr int kBottom = kTop + kHeight;  // the x axis

  // One point's x and the y of each curve through it.
  struct Point {
    int x = 0;
    int maximum = 0, minimum = 0, average = 0, upToDateAverage = 0;
    std::string label;  // DD.MM.YY under the tick

    bool operator==(const Point&) const = default;
  };

  // The next multiple of 20 above the highest score.
  int maxv = 20;
  // Ticks 0, 50, 100 and 150 pixels below the top of the box, labelled
  // maxv, 3/4, 1/2 and 1/4 of it.
  std::array<int, 4> axisValues{};
  std::array<std::string, 4> axisTexts{};
  double step = 0.0;   // between two points
  int pointStep = 0;   // step rounded
  std::vector<Point> points;
};

inline constexpr const char* kDevelopmentTitle = "Skilldevelopment of player";

// The legend above the box: the curves in the order the legend names them,
// each with the x of its name from the y axis.
enum class DevelopmentCurve { Maximum, Minimum, Average, UpToDateAverage };
struct CurveLegend {
  DevelopmentCurve curve;
  int x;
  const char* text;
};
inline constexpr std::array<CurveLegend, 4> kDevelopmentLegend = {{{DevelopmentCurve::Maximum, 0, "Maximum"},
                                                                    {DevelopmentCurve::Minimum, 100, "Minimum"},
                                                                    {DevelopmentCurve::Average, 200, "Average"},
                                                                    {DevelopmentCurve::UpToDateAverage, 300, "Up to date average"}}};

// The order the curves are drawn in: the up-to-date average last, on top.
inline constexpr std::array<DevelopmentCurve, 4> kCurveOrder = {DevelopmentCurve::Maximum, DevelopmentCurve::Average,
                                                                DevelopmentCurve::Minimum,
                                                                DevelopmentCurve::UpToDateAverage};

// The y of a point on a curve.
int CurveY(const DevelopmentChart::Point& point, DevelopmentCurve curve);

// The layout of the chart; nullopt when there are fewer than two points
// (nothing is drawn then).
std::optional<DevelopmentChart> LayOutDevelopmentChart(const DevelopmentData& data);

// The y of a value: the curves are scaled so that maxv is the top of the
// box and the tick labels tell the truth.
int ValueY(double value, int maxv);

// The point a double-click at window x shows: the one at or to the right
// of the click; nullopt when there is none (also before the first layout,
// pointStep 0).
std::optional<std::size_t> PointAtClick(int x, int pointStep, std::size_t pointCount);

}  // namespace kelvaro
