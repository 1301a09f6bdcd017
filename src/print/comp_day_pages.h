#pragma once

#include <cstddef>
#include <vector>

#include "print/page_format.h"
#include "stats/game_lists.h"

namespace kelvaro {

// One planned page of the competition-day results print.
struct CompDayPage {
  int pageNumber = 1;
  int pageCount = 0;
  // Only page 1 carries the two heading lines.
  bool hasHeading = false;
  // The games of the page, in a list of their own (so equal games of a
  // round come in the reverse of their order in the day's list).
  GameRecordList games{GameRecordOrder::ByRoundScore, 20};
  // The day's statistics may be drawn below the page's last round (they
  // are drawn on the last page only).
  bool showStatistics = true;
  // How many games of the page's first round went on the pages before:
  // a round too long for a page goes on over several, and its sheets are
  // numbered on from one page to the next.
  int earlierGamesOfFirstRound = 0;
};

// Plans the pages of a day in millimetres from the top of the printable
// area, down to B = (length − down) ÷ 10. Page 1 starts at up ÷ 10 + 29
// below the heading, the others at up ÷ 10 + 9. A round (9 mm per game and
// 8 mm after it) goes on the current page when it fits, else on the next;
// a round too long for any page fills the current page and goes on over
// the next ones. The statistics (5 mm per player and 21 mm) need room
// below the last round: with statisticsAlways they get a page of their own
// when they do not fit; without it they are printed on the last page when
// they fit there, and left out otherwise (whatever the pages before had
// room for). A day without games has no page.
std::vector<CompDayPage> PlanCompDayPages(const GameRecordList& games, std::size_t summaryCount,
                                          const PageFormat& format, bool statisticsAlways);

}  // namespace kelvaro
