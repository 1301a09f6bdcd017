#pragma once

namespace kelvaro {

struct CommandContext;

// "&Validate Database" (2016): backs up the tables, recomputes the score of
// every active game under the wait cursor, then tells how many stored
// scores were corrected. A backup that fails stops it before anything is
// written, with a message.
void ValidateDatabaseCommand(CommandContext& context);

}  // namespace kelvaro
