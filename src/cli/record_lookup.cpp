/*
 * Converts a number typed on the command line to the core's character set, looks it up and returns
 * it, or refuses it with an error that quotes the typed text.
 */
#include "cli/record_lookup.h"

#include "cli/cli_context.h"
#include "cli/terminal_text.h"
#include "records/comp_day_table.h"
#include "records/player_table.h"
#include "storage/table_opening.h"

namespace kelvaro {

std::string ExistingCompDay(CompDayTable& days, std::string_view typed) {
  const std::string number = FromTerminal(typed);
  const TableOpening opened(days);
  std::int32_t index = 0;
  // An empty number is refused without a search. The position stored in `index` is not used
  // further.
  if (number.empty() || !days.FindFirst("Number", number, index))
    throw CliError("There is no competition day with the number " + std::string(typed) + ".");
  return number;
}

std::string ExistingPlayer(const PlayerTable& players, std::string_view typed) {
  const std::string number = FromTerminal(typed);
  if (number.empty() || !players.FindPlayerEntry(number)) throw CliError("There is no player with the number " + std::string(typed) + ".");
  return number;
}

}  // namespace kelvaro
