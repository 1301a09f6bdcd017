#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

class CompDayTable;
class PlayerTable;

// The numbers a command line names, checked against the tables before a
// command uses them: each returns the number in the core's character set,
// or throws CliError when no active record has it.
std::string ExistingCompDay(CompDayTable& days, std::string_view typed);
std::string ExistingPlayer(const PlayerTable& players, std::string_view typed);

}  // namespace kelvaro
