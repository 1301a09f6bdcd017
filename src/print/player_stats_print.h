#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "print/line_pages.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/walk_progress.h"
#include "stats/player_stats.h"

namespace kelvaro {

// The player statistics print: a block of eight fixed-width lines per
// player, paginated so that a block never splits, under a two-line header
// with the page number.

inline constexpr const char* kPlayerStatsTitle = "Player Statistics";

// The block of one player: the bold "Player   : " line with the number
// and the display name, six lines of figures and a blank line.
std::vector<PrintLine> PlayerStatsBlock(std::string_view number, std::string_view displayName,
                                        const PlayerStats& stats);

// "------------ Player Statistics from DD.MM.YYYY ------------" with today's
// date, and an empty line.
LineHeader PlayerStatsHeader();

// The pages for the players in the order given; a number that no player
// has prints with an empty name. The progress follows the one walk over
// the games that sums them all.
std::vector<LinePage> PlayerStatsPages(GameTable& games, const PlayerTable& players,
                                       const std::vector<std::string>& numbers, const PageFormat& format,
                                       const WalkProgress& progress = {});

}  // namespace kelvaro
