#pragma once

#include "records/walk_progress.h"
#include <cstdint>
#include <string>

#include "records/game_table.h"

namespace kelvaro {

// Recomputes the score of every active game from its frames and writes
// every active game back with it, in file order; deleted games are left as
// they are. Returns how many stored scores were different from the
// computed ones. Does nothing when the table cannot be opened for writing.
std::int32_t ValidateDatabase(GameTable& games, const WalkProgress& progress = {});

// "Database validated" and, on a line of its own, how many scores were
// corrected ("1.234 Score(s) corrected").
std::string ValidatedMessage(std::int32_t corrected);

}  // namespace kelvaro
