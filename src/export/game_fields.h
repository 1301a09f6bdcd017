#pragma once

#include <string>
#include <string_view>

#include "records/game_record.h"

namespace kelvaro {

// The texts of a game as lists outside the program show them.

// A frame (1..10) as stored: its balls up to the first empty one, without
// trailing blanks ("X", "9/", "-5", or empty).
std::string FrameField(const GameRecord& game, int frame);
// The third ball of frame 10, or empty.
std::string ThirdBallField(const GameRecord& game);

// A displayed date DD.MM.YYYY as YYYY-MM-DD; any other text (an empty date)
// unchanged.
std::string IsoDate(std::string_view displayed);

}  // namespace kelvaro
