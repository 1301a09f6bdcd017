#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelvaro {

// Text conversion between the two character sets of the system: the table
// files hold the DOS code page 850 ("OEM"), memory holds Windows-1252
// ("ANSI"). The two tables are inverse bijections, so text survives any
// number of round trips; every character that both code pages have maps
// onto itself, the rest are paired up in code order.

char OemToAnsi(char c);
// Whether code page 850 has the Windows-1252 character itself. The 31 codes
// of 1252 that 850 lacks (the euro sign, the typographic quotes and dashes,
// S and Z with caron and the like, and the five unassigned codes) are stored
// as box-drawing characters: Kelvaro reads them back, other readers do not.
bool InBothCodePages(char ansi);
char AnsiToOem(char c);

void OemToAnsiInPlace(std::span<char> text);
void AnsiToOemInPlace(std::span<char> text);

std::string OemToAnsi(std::string_view text);
std::string AnsiToOem(std::string_view text);

}  // namespace kelvaro
