#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// The names of the files of a results website. Pages are named after
// record numbers, never after names: "day-95030001.html",
// "player-95010001.html". A number with a character other than a digit
// (from a damaged or foreign table) has that character written as "x" and
// two hexadecimal digits, so that no number can reach outside the folder.
inline constexpr const char* kIndexPage = "index.html";
inline constexpr const char* kStyleSheet = "kelvaro.css";

std::string DayPageName(std::string_view dayNumber);
std::string PlayerPageName(std::string_view playerNumber);

// Whether the name is one Kelvaro gives a file of a site.
bool IsSiteFileName(std::string_view name);

}  // namespace kelvaro
