/*
 * Reads, orders and matches the round texts of games. A lenient reading accepts leading zeros, a
 * strict one built on it refuses them; ordering and searching combine both, so "01" sorts next to
 * "1" without being the same round.
 */
#include "records/rounds.h"

#include <algorithm>

#include "records/conventions.h"

namespace kelvaro {
namespace {

// For a text of blanks alone the search gives npos, which min turns into the size, so the result
// is empty and substr does not throw.
std::string_view WithoutLeadingBlanks(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// The value of one or two digits after leading blanks, leading zeros
// allowed ("03" is 3); nothing for any other text.
std::optional<int> DigitsValue(std::string_view text) {
  const std::string_view digits = WithoutLeadingBlanks(text);
  if (digits.size() > 2 || !IsDigitText(digits)) return std::nullopt;
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

int Sign(int order) { return order < 0 ? -1 : (order > 0 ? 1 : 0); }

}  // namespace

int RoundNumber(std::string_view stored) {
  const std::string_view digits = WithoutLeadingBlanks(stored);
  // A leading 0 rules the text out: "07" gives 0, " 7" gives 7.
  return !digits.empty() && digits.front() != '0' ? DigitsValue(digits).value_or(0) : 0;
}

int CompareRounds(std::string_view a, std::string_view b) {
  const std::optional<int> first = DigitsValue(a), second = DigitsValue(b);
  if (first && second) {
    if (*first != *second) return Sign(*first - *second);
    const bool firstIsRound = RoundNumber(a) != 0, secondIsRound = RoundNumber(b) != 0;
    if (firstIsRound && secondIsRound) return 0;
    if (firstIsRound != secondIsRound) return firstIsRound ? -1 : 1;
  } else if (first || second) {
    return first ? -1 : 1;
  }
  // Also reached by two texts of equal value that both name no round, such as "0" and "00".
  return Sign(a.compare(b));
}

std::string RoundText(std::string_view stored) {
  const int number = RoundNumber(stored);
  return number != 0 ? std::to_string(number) : std::string(stored);
}

bool RoundMatches(std::string_view stored, std::string_view typed) {
  if (typed.empty() || stored == typed) return true;
  const std::optional<int> wanted = DigitsValue(typed);
  // Without the test for 0, a typed "0" would match the stored texts that name no round.
  return wanted && *wanted != 0 && RoundNumber(stored) == *wanted;
}

std::optional<std::string> EnteredRound(std::string_view typed) {
  const std::optional<int> value = DigitsValue(typed);
  if (!value || *value == 0) return std::nullopt;
  return std::to_string(*value);
}

}  // namespace kelvaro
