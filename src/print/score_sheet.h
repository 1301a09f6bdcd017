#pragma once

#include <string_view>

#include "print/coarse_page.h"
#include "records/game_record.h"

namespace kelvaro {

// A printed bowling score sheet in coarse units, 541 wide: a box for the
// position in the round, the player's names, ten frames with their two ball
// cells (shaded in yellow with hatching, else white) and running scores,
// the third-ball cell and the total.

// The header over the first sheet of a round, 11 high at (x, y): the frame
// numbers, "Name", "Score" and the round's ordinal on the page.
void AddRoundHeader(CoarsePage& page, int x, int y, int roundOrdinal);

// The sheet, 30 high at (x, y); the next one starts 29 lower and shares
// its bottom line.
void AddScoreSheet(CoarsePage& page, int x, int y, const GameRecord& game, int position,
                   std::string_view firstname, std::string_view name, bool hatching);

inline constexpr int kSheetHeight = 30;

}  // namespace kelvaro
