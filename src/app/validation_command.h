#pragma once

namespace kelvaro {

struct CommandContext;

// "&Validate Database" (2016): recomputes the score of every active game
// under the wait cursor, then tells how many stored scores were corrected.
void ValidateDatabaseCommand(CommandContext& context);

}  // namespace kelvaro
