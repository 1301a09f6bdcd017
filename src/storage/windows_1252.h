#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// The core's text is Windows-1252; what leaves the program for other
// software (widgets, the terminal, CSV files, web pages) is Unicode.

// The character of a Windows-1252 byte. The five codes the code page leaves
// unassigned keep their C1 control value, so that every byte survives the
// way to Unicode and back.
char32_t AnsiToUnicode(char c);
// The Windows-1252 byte of a character, or -1 when the code page has none.
int UnicodeToAnsi(char32_t u);
// The text in UTF-8.
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace kelvaro
