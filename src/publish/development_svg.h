#pragma once

#include <string>

namespace kelvaro {

struct DevelopmentChart;

// A player's development chart as inline SVG, laid out as the window draws
// it: the box, the axes with their arrowheads and tick labels, the title,
// the legend and the four curves. Each curve has a line pattern of its own
// besides its colour, and the legend shows the pattern beside the name.
std::string DevelopmentSvg(const DevelopmentChart& chart);

}  // namespace kelvaro
