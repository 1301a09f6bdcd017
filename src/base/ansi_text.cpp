/*
 * Converts text between single-byte Windows-1252 and QString, one character at a time through
 * AnsiToUnicode and UnicodeToAnsi, so the length stays the same.
 */
#include "base/ansi_text.h"

#include "storage/code_page.h"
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

bool IsStorable(QChar character) {
  const int byte = UnicodeToAnsi(character.unicode());
  // The sign is tested first, as a negative result is no byte to look up.
  return byte >= 0 && InBothCodePages(static_cast<char>(byte));
}

}  // namespace kelvaro
