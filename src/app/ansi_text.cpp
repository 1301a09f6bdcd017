#include "app/ansi_text.h"

#include <array>

#include "storage/code_page.h"

namespace kelvaro {
namespace {

// 0x80 to 0x9F of Windows-1252; the five unassigned codes keep their C1
// control value so that every byte survives the way to a widget and back.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The Windows-1252 byte of a character, or -1 when there is none.
int AnsiByte(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u < 0x100)) return u;
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == u) return static_cast<int>(0x80 + i);
  }
  return -1;
}

}  // namespace

QString FromAnsi(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    result += QChar(byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char16_t{byte});
  }
  return result;
}

std::string ToAnsi(const QString& text) {
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    const int byte = AnsiByte(ch.unicode());
    result += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return result;
}

bool IsStorable(QChar character) {
  const int byte = AnsiByte(character.unicode());
  return byte >= 0 && InBothCodePages(static_cast<char>(byte));
}

}  // namespace kelvaro
