#pragma once

#include "print/day_report.h"
#include "print/item_document.h"
#include "print/page_format.h"

namespace kelvaro {

// Composes the report's pages as positioned items in fine units (0.1 mm):
// on every page the page line and the heading (title, date, alley and
// lane, a double line), then the day's table, the all-games table, and the
// Top 20 beside the ranking, whose further places follow below.
//
// A row goes on a new page when it would start below length − down; a
// table's title goes on a new page unless its column heads and first row
// fit below it; a table's closing line stays on the page of its last row.
ItemDocument ComposeDayReport(const DayReport& report, const PlayerTable& players, const PageFormat& format);

}  // namespace kelvaro
