#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// The core's texts are Windows-1252; the terminal and the command line
// speak UTF-8.
std::string ForTerminal(std::string_view ansi);
// Characters that Windows-1252 cannot hold become '?'.
std::string FromTerminal(std::string_view utf8);

}  // namespace kelvaro
