#pragma once

#include <string>

#include "charts/day_chart.h"
#include "charts/development_data.h"
#include "charts/player_comparison.h"

namespace kelvaro {

// What the charts show, in words for a screen reader, from the data they
// are drawn from.

// The comparison table: for each column its best and worst value with the
// players who hold it, then each player's row with the best and worst
// values told as such (the table marks them by colour).
std::string DescribeComparison(const ComparisonTable& table);

// A development chart: the dates it covers, the best and worst game with
// their dates, and the averages of the last date.
std::string DescribeDevelopment(const DevelopmentData& data);

// One page of the competition-day chart: the player, then this day's
// figures against the earlier days' for each part of the page.
std::string DescribeDayChartPage(const DayChartPage& page);

}  // namespace kelvaro
