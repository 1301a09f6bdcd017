/*
 * Converts text between Windows-1252 bytes and QStrings, one character at a time.
 */
#include "app/ansi_text.h"

#include <algorithm>

#include "storage/windows_1252.h"

namespace kelvaro {

QString FromAnsi(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) result += QChar(static_cast<char16_t>(AnsiToUnicode(c)));
  return result;
}

std::string ToAnsi(const QString& text) {
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    const int byte = UnicodeToAnsi(ch.unicode());
    result += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return result;
}

bool FitsAnsi(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar ch) { return UnicodeToAnsi(ch.unicode()) >= 0; });
}

}  // namespace kelvaro
