#pragma once

#include <string_view>

namespace kelvaro {

struct CommandContext;

// Sends the refresh notice: the games of the competition day with this
// number changed. The notice carries the number as an integer; a number
// that is not one reaches no window and is not sent.
void NotifyGamesChanged(const CommandContext& context, std::string_view compDayNumber);

}  // namespace kelvaro
