#pragma once

#include <cstdint>

#include "records/game_table.h"

namespace kelvaro {

// Recomputes the score of every active game from its frames and writes
// every active game back with it, in file order; deleted games are left as
// they are. Returns how many stored scores were different from the
// computed ones. Does nothing when the table cannot be opened for writing.
std::int32_t ValidateDatabase(GameTable& games);

}  // namespace kelvaro
