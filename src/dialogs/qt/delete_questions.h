#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace kelvaro {

// The questions before a player or a competition day is deleted. Their
// games stay in the games table (nothing is ever removed from a file), so
// each question says how many games will show without a name or a day.

// "<name> has <n> games. They stay, without a name. Delete the player?"
QString DeletePlayerQuestion(const std::string& displayName, std::int32_t games);
// "<n> games were played on <date>. They stay, without a day. Delete the
// competition day?"
QString DeleteCompDayQuestion(const std::string& date, std::int32_t games);

}  // namespace kelvaro
