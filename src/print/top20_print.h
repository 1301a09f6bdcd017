#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "print/line_pages.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "stats/game_lists.h"

namespace kelvaro {

// The Top 20 print: the twenty best games on one line page, then how many
// of them each player has, with the best and the average score of those.

inline constexpr const char* kTop20PrintTitle = "Top 20";

// One player's share of the Top 20.
struct Top20Tally {
  static constexpr std::size_t kMaxName = 40;

  std::string name;  // the games' player text, at most 40 characters
  int count = 0;
  std::int32_t total = 0;
  int best = 0;

  bool operator==(const Top20Tally&) const = default;
};

// The players of the list in order of their first game there, matched by
// their player text exactly (case counts) on its first 40 characters.
// Games without a player text are not tallied.
std::vector<Top20Tally> TallyTop20(const GameItemList& top20);

// The page: the bold title in row 1, game i (from 0) in row i + 3 — bold at
// positions 1, 5, 10, 15 and 20 —, the bold column heads two rows below the
// last game (row 5 without games), and one tally row per player after them.
LinePage Top20Page(const GameItemList& top20, const PageFormat& format);

// The page of SelectTop20 over the tables.
LinePage Top20Page(GameTable& games, const PlayerTable& players, CompDayTable& days, const PageFormat& format);

}  // namespace kelvaro
