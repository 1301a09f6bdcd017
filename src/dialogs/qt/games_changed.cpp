/*
 * Parses the day number's text and passes it to the context's gamesChanged callback, if one is
 * set.
 */
#include "dialogs/qt/games_changed.h"

#include <charconv>
#include <cstdint>

#include "base/qt/command_context.h"

namespace kelvaro {

void NotifyGamesChanged(const CommandContext& context, std::string_view compDayNumber) {
  std::int32_t day = 0;
  const char* end = compDayNumber.data() + compDayNumber.size();
  const auto [last, error] = std::from_chars(compDayNumber.data(), end, day);
  // Parsing stops at the first character that does not fit: "12a" yields 12 with last before end,
  // so nothing is sent.
  if (context.gamesChanged && error == std::errc() && last == end) context.gamesChanged(day);
}

}  // namespace kelvaro
