#pragma once

#include <string_view>

namespace kelvaro {

// The one style sheet of a results website (kelvaro.css): readable on a
// phone 390 pixels wide, on a desktop and on paper. Nothing in it is
// needed to read a page.
std::string_view SiteStyleSheet();

}  // namespace kelvaro
