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
// Whether the tables hold the character as itself for every reader: it is
// one of Windows-1252 that code page 850 has too (see InBothCodePages).
bool IsStorable(QChar character);

}  // namespace kelvaro
