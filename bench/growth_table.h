#pragma once

namespace kelvaro {

// The growth table: the time per game of SelectTop20, the ranking, one
// player's statistics and Validate Database (one game in a hundred wrong)
// on club leagues of 10,000, 100,000 and 1,000,000 games, and the time per
// player of loading PLAYER.DBF of 1,000, 16,000 and 100,000 players in a
// shuffled record order and in number order; each beside the smallest size's
// figure, with the goal that none grows by more than 30 %. Returns false when
// one does.
bool PrintGrowthTable();

}  // namespace kelvaro
