#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kelvaro {

// The core holds text in Windows-1252; widgets hold QStrings. The two meet
// only here, at the widget boundary.
QString FromAnsi(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string ToAnsi(const QString& text);
// Whether Windows-1252 holds every character of the text.
bool FitsAnsi(const QString& text);

}  // namespace kelvaro
